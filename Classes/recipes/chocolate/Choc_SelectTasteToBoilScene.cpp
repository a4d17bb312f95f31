// PLACEHOLDER Choc_SelectTasteToBoilScene: forwards to the stand-in step.
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* Choc_SelectTasteToBoilScene::scene() {
    return StepStandInScene::sceneNamed("Choc_SelectTasteToBoilScene");
}
