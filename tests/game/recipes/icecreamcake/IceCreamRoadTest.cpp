// The ice-cream cakes played with injected input only, each flavour with the presets the
// shop's dispatch writes: the mould, the oven, the filling, the freezer, into decorating.
#include "IceCreamPlay.h"

#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "hall/RecipeDispatch.h"
#include "recipes/common/StepStandInScene.h"

namespace {

class IceCreamRoadTest : public recipes_test::IceCreamPlayTest {};

TEST_F(IceCreamRoadTest, FromTheMouldThroughOvenFillingAndFreezerToDecorating) {
    for (int cakeType : {8, 9, 10, 11}) {
        SCOPED_TRACE(cakeType);
        startOver();
        setPlayer(100, cakeType);
        GameSharedService* game = GameSharedService::getGameInstance();
        game->cakeType = cakeType;
        game->presetTaste = recipeLineStartForCakeType(cakeType).presetTaste;
        runScene(IC_FillingMoldScene::scene());
        playIceCreamMould();
        playIceCreamOven();
        playIceCreamFilling();
        playIceCreamFreezer();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(game->iceCreamTasteIndex, game->presetTaste - 1);
        ASSERT_TRUE(stepUntil([&] { return !inTransition() && running<IC_ColdstoreScene>() == nullptr; }, 2))
            << "freezer: Next did not lead on";
    }
}

}  // namespace
