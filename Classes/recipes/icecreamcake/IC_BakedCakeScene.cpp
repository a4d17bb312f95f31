// PLACEHOLDER IC_BakedCakeScene: the stand-in step under the real factory name.
#include "recipes/icecreamcake/IC_BakedCakeScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* IC_BakedCakeScene::scene() { return StepStandInScene::sceneNamed("IC_BakedCakeScene"); }
