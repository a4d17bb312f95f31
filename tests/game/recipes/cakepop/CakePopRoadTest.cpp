// A cake pop from the hall's order through the shop and every step by touches alone, on a
// 2:3 and a 9:16 window: batter, mould, oven, both sauce scenes, the dip, on to decorating.
#include "PopDecoratePlay.h"
#include "PopMakingPlay.h"

#include "foundation/GameSharedService.h"

#include <string>

namespace {

class CakePopRoadTest : public recipes_test::PopMakingMovesTest,
                        public recipes_test::PopDecorateMovesTest,
                        public ::testing::WithParamInterface<recipes_test::Window> {
protected:
    template <class Step>
    Step* arrive(const char* what) {
        Step* step = stepUntilRunning<Step>(3);
        EXPECT_NE(step, nullptr) << what << ": the step before did not lead here";
        return step;
    }
};

TEST_P(CakePopRoadTest, FromTheOrderToTheDecorateStepByHand) {
    setFrameSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(orderAndShop(2));
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 2);

    auto* batter = arrive<NCP_PrepareMakingScene>("batter");
    ASSERT_NE(batter, nullptr);
    ASSERT_NO_FATAL_FAILURE(playBatter(batter));
    auto* mould = arrive<NCP_FillMaterialScene>("mould");
    ASSERT_NE(mould, nullptr);
    ASSERT_NO_FATAL_FAILURE(playMould(mould));
    auto* oven = arrive<NCP_BakeMaterialScene>("oven");
    ASSERT_NE(oven, nullptr);
    ASSERT_NO_FATAL_FAILURE(playOven(oven));
    auto* sauce = arrive<NCP_PrepareMakingJamScene>("sauce");
    ASSERT_NE(sauce, nullptr);
    ASSERT_NO_FATAL_FAILURE(playSauceMixing(sauce));
    auto* cooking = arrive<NCP_MakingJamScene>("cooking");
    ASSERT_NE(cooking, nullptr);
    ASSERT_NO_FATAL_FAILURE(playCooking(cooking));
    auto* dip = arrive<NCP_DipSauceScene>("dip");
    ASSERT_NE(dip, nullptr);
    ASSERT_NO_FATAL_FAILURE(watchDip(dip));
    EXPECT_NE(arrive<NCP_DecorateScene>("decorate"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, CakePopRoadTest,
                         ::testing::ValuesIn(recipes_test::kWindows), recipes_test::windowName);

}  // namespace
