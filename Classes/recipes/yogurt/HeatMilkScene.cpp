// PLACEHOLDER HeatMilkScene: forwards to the stand-in step.
#include "recipes/yogurt/HeatMilkScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* HeatMilkScene::scene() { return StepStandInScene::sceneNamed("HeatMilkScene"); }
