// PLACEHOLDER Br_SliceBrowniesScene: forwards to the stand-in step.
#include "recipes/brownie/Br_SliceBrowniesScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* Br_SliceBrowniesScene::scene() { return StepStandInScene::sceneNamed("Br_SliceBrowniesScene"); }
