// PLACEHOLDER IC_OrnamentCakeScene: the stand-in step under the real factory name.
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* IC_OrnamentCakeScene::scene() { return StepStandInScene::sceneNamed("IC_OrnamentCakeScene"); }
