// PLACEHOLDER DT_MakeDonutShapeScene: forwards to the stand-in step.
#include "recipes/donut/DT_MakeDonutShapeScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* DT_MakeDonutShapeScene::scene() { return StepStandInScene::sceneNamed("DT_MakeDonutShapeScene"); }
