// PLACEHOLDER CUPC_ChargingHandleScene: forwards to the stand-in step.
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* CUPC_ChargingHandleScene::scene() { return StepStandInScene::sceneNamed("CUPC_ChargingHandleScene"); }
