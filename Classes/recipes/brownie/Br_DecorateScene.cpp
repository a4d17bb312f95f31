// PLACEHOLDER Br_DecorateScene: forwards to the stand-in step.
#include "recipes/brownie/Br_DecorateScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* Br_DecorateScene::scene() { return StepStandInScene::sceneNamed("Br_DecorateScene"); }
