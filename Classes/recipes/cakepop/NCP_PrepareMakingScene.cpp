// PLACEHOLDER NCP_PrepareMakingScene: forwards to the stand-in step.
#include "recipes/cakepop/NCP_PrepareMakingScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* NCP_PrepareMakingScene::scene() { return StepStandInScene::sceneNamed("NCP_PrepareMakingScene"); }
