// The frozen yogurt from the customer's order in the hall through the shop and its four steps
// to the decorate step, played with injected touches and tilts only.
#include "YogurtPlay.h"

#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "recipes/common/StepStandInScene.h"
#include "recipes/yogurt/DecorateScene.h"

namespace {

class YogurtRoadTest : public recipes_test::YogurtPlayTest {};

TEST_F(YogurtRoadTest, FromTheOrderToTheDecorateStepByHand) {
    ASSERT_NO_FATAL_FAILURE(orderAndShop(7));
    EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, 0);
    ASSERT_NO_FATAL_FAILURE(playHeatMilk());
    ASSERT_NO_FATAL_FAILURE(playMixture());
    ASSERT_NO_FATAL_FAILURE(playMachine());
    ASSERT_NO_FATAL_FAILURE(playDispensing());

    auto* decorate = stepUntilRunning<StepStandInScene>(2);
    ASSERT_NE(decorate, nullptr) << "dispensing: Next did not lead to decorating";
    EXPECT_EQ(decorate->getStepName(), "DecorateScene");
    auto* cupFront = dynamic_cast<engine::Sprite*>(testing_support::findByTag(decorate, DecorateScene::kCupFrontTag));
    auto* spoon = dynamic_cast<engine::Sprite*>(testing_support::findByTag(decorate, DecorateScene::kSpoonTag));
    EXPECT_TRUE(shows(cupFront, "zl_zb_zb_32.png"));
    EXPECT_TRUE(shows(spoon, "zl_sz_sz_7.png"));
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // the line's first step only
    for (unsigned id : sound().activeEffects())
        EXPECT_EQ(sound().effectFile(id), "sub_button.wav") << "a step's sound outlived it";
}

}  // namespace
