// The cheesecake from the shop's dispatch (its first step) through mixing, the mould and the
// oven to the decorate step, played with injected touches and tilts only.
#include "CheesecakePlay.h"

#include "foundation/GameSharedService.h"
#include "hall/RecipeDispatch.h"

namespace {

class CheesecakeRoadTest : public recipes_test::CheesecakePlayTest {};

TEST_F(CheesecakeRoadTest, FromTheFirstStepToTheDecorateStepByHand) {
    setPlayer(100, 1);
    GameSharedService::getGameInstance()->cakeType = 1;
    runScene(startRecipeLine(1));
    playMixing();
    playMould();
    playOven();
    ASSERT_NE(stepUntilRunning<CK_OrnamentCakeScene>(2), nullptr) << "oven: Next did not lead to decorating";
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);
    EXPECT_TRUE(sound().activeEffects().empty() ||
                sound().effectFile(sound().activeEffects().back()) == "sub_button.wav");
}

}  // namespace
