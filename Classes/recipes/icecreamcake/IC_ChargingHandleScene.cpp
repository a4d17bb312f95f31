// PLACEHOLDER IC_ChargingHandleScene: forwards to the stand-in step.
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* IC_ChargingHandleScene::scene() { return StepStandInScene::sceneNamed("IC_ChargingHandleScene"); }
