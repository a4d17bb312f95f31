// PLACEHOLDER DT_RollingPinScene: forwards to the stand-in step.
#include "recipes/donut/DT_RollingPinScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* DT_RollingPinScene::scene() { return StepStandInScene::sceneNamed("DT_RollingPinScene"); }
