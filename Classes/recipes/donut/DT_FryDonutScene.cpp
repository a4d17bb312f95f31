// PLACEHOLDER DT_FryDonutScene: forwards to the stand-in step.
#include "recipes/donut/DT_FryDonutScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* DT_FryDonutScene::scene() { return StepStandInScene::sceneNamed("DT_FryDonutScene"); }
