// PLACEHOLDER FR_ChargingHandleScene: forwards to the stand-in step.
#include "recipes/fruitcake/FR_ChargingHandleScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* FR_ChargingHandleScene::scene() { return StepStandInScene::sceneNamed("FR_ChargingHandleScene"); }
