// installGameWiring: the hooks of the lower layers set to the game's screens.
#include "jni/GameWiring.h"

#include "foundation/GameApplication.h"
#include "foundation/QBIAPScene.h"
#include "hall/CK_StartScene.h"
#include "hall/RecipeDispatch.h"
#include "minigames/MiniGameMainPage.h"
#include "recipes/dispatch/RecipeLineStarts.h"

void installGameWiring() {
    GameApplication::setFirstSceneFactory(&CK_StartScene::scene);
    QBIAPScene::setMiniGameHubFactory(&MiniGameMainPage::scene);
    setRecipeLineStarts(recipeLineStarts());
}
