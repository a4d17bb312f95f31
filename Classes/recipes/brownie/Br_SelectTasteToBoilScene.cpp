// PLACEHOLDER Br_SelectTasteToBoilScene: forwards to the stand-in step.
#include "recipes/brownie/Br_SelectTasteToBoilScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* Br_SelectTasteToBoilScene::scene() { return StepStandInScene::sceneNamed("Br_SelectTasteToBoilScene"); }
