// The ice-cream cakes from the shop's dispatch, played with injected input only, each
// flavour with the presets the dispatch writes: the mixing, the mould, the oven, the filling,
// the freezer, into decorating.
#include "IceCreamPlay.h"

#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "hall/RecipeDispatch.h"

namespace {

class IceCreamRoadTest : public recipes_test::IceCreamPlayTest {};

TEST_F(IceCreamRoadTest, FromTheDispatchThroughOvenFillingAndFreezerToDecorating) {
    for (int cakeType : {8, 9, 10, 11}) {
        SCOPED_TRACE(cakeType);
        startOver();
        setPlayer(100, cakeType);
        GameSharedService* game = GameSharedService::getGameInstance();
        game->cakeType = cakeType;
        runScene(startRecipeLine(cakeType));
        ASSERT_NO_FATAL_FAILURE(playIceCreamMixing());
        ASSERT_NO_FATAL_FAILURE(playIceCreamMould());
        ASSERT_NO_FATAL_FAILURE(playIceCreamOven());
        ASSERT_NO_FATAL_FAILURE(playIceCreamFilling());
        EXPECT_EQ(game->iceCreamTasteIndex, recipeLineStartForCakeType(cakeType).presetTaste - 1);
        ASSERT_NO_FATAL_FAILURE(playIceCreamFreezer());
        ASSERT_TRUE(stepUntil([&] { return !inTransition() && running<IC_ColdstoreScene>() == nullptr; }, 2))
            << "freezer: Next did not lead on";
    }
}

}  // namespace
