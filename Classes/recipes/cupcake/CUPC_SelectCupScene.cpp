// PLACEHOLDER CUPC_SelectCupScene: the stand-in step under the real factory name.
#include "recipes/cupcake/CUPC_SelectCupScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* CUPC_SelectCupScene::scene() { return StepStandInScene::sceneNamed("CUPC_SelectCupScene"); }
