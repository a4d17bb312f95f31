// The ice-cream cakes' batter from the shop's dispatch to the ice-cream mould and on to the
// ice-cream oven, with injected input only.
#include "../common/MixingPlay.h"

#include "foundation/GameSharedService.h"
#include "hall/RecipeDispatch.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

namespace {

// Plays two ice-cream cakes from the recipe dispatch through mixing and the mould to the oven,
// passing from scene to scene by Next alone. Each stage waits for its scene to run before acting
// on it, so a broken link fails at the step where it occurs.
class IceCreamBatterRoadTest : public recipes_test::MixingPlayTest {};

TEST_F(IceCreamBatterRoadTest, FromTheDispatchThroughTheMouldToTheOven) {
    for (int cakeType : {8, 11}) {
        SCOPED_TRACE(cakeType);
        startOver();
        setPlayer(100, cakeType);
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(startRecipeLine(cakeType));
        auto* mixing = stepUntilRunning<IC_ChargingHandleScene>(2);
        ASSERT_NE(mixing, nullptr) << "the dispatch did not open the ice-cream mixing";
        // A fatal assertion inside the helper returns only from the helper; this wrapper ends the
        // test as well, before it waits for a mould that cannot come.
        ASSERT_NO_FATAL_FAILURE(playMixing(mixing));

        auto* mould = stepUntilRunning<IC_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mixing: Next did not lead to the ice-cream mould";
        // Tilting has to wait until the bowl has arrived and the stage is Waiting.
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Waiting; }, 1))
            << "mould: the bowl never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Pouring; }, 2))
            << "mould: tilting did not pour";
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";

        EXPECT_NE(stepUntilRunning<IC_BakedCakeScene>(2), nullptr) << "mould: Next did not lead to the ice-cream oven";
    }
}

}  // namespace
