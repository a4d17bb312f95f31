// PLACEHOLDER DT_OrnamentDonutScene: forwards to the stand-in step.
#include "recipes/donut/DT_OrnamentDonutScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* DT_OrnamentDonutScene::scene() { return StepStandInScene::sceneNamed("DT_OrnamentDonutScene"); }
