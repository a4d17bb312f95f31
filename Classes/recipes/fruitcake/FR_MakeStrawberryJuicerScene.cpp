// PLACEHOLDER FR_MakeStrawberryJuicerScene: forwards to the stand-in step.
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* FR_MakeStrawberryJuicerScene::scene() { return StepStandInScene::sceneNamed("FR_MakeStrawberryJuicerScene"); }
