// PLACEHOLDER CK_ChargingHandleScene: forwards to the stand-in step.
#include "recipes/cheesecake/CK_ChargingHandleScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* CK_ChargingHandleScene::scene() { return StepStandInScene::sceneNamed("CK_ChargingHandleScene"); }
