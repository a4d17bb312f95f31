// PLACEHOLDER CK_OrnamentCakeScene: the stand-in step under the real factory name.
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

#include "recipes/common/StepStandInScene.h"

engine::Scene* CK_OrnamentCakeScene::scene() { return StepStandInScene::sceneNamed("CK_OrnamentCakeScene"); }
