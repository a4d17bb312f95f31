// PLACEHOLDER Choc_MakeMixtureScene: forwards to the stand-in step.
#include "recipes/chocolate/Choc_MakeMixtureScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* Choc_MakeMixtureScene::scene() { return StepStandInScene::sceneNamed("Choc_MakeMixtureScene"); }
