// PLACEHOLDER CUPC_OrnamentCakeScene: the stand-in step under the real factory name.
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* CUPC_OrnamentCakeScene::scene() { return StepStandInScene::sceneNamed("CUPC_OrnamentCakeScene"); }
