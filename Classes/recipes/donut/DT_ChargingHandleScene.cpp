// PLACEHOLDER DT_ChargingHandleScene: forwards to the stand-in step.
#include "recipes/donut/DT_ChargingHandleScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* DT_ChargingHandleScene::scene() { return StepStandInScene::sceneNamed("DT_ChargingHandleScene"); }
