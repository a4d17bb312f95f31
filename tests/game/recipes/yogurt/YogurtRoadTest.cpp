// The frozen yogurt from the customer's order in the hall through the shop, its four steps
// and decorating to its display scene and back to the hall, played with injected touches
// and tilts only; then the purse, the made key and the materials used up.
#include "YogurtPlay.h"
#include "../common/RandomRoad.h"

#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/DisplayScene.h"

namespace {

class YogurtRoadTest : public recipes_test::YogurtPlayTest, public recipes_test::RandomRoadTest {};

TEST_F(YogurtRoadTest, FromTheOrderToTheDisplayAndBackByHand) {
    ASSERT_NO_FATAL_FAILURE(orderAndShop(7));
    EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, 0);
    const int purse = coins();
    ASSERT_NO_FATAL_FAILURE(playHeatMilk());
    ASSERT_NO_FATAL_FAILURE(playMixture());
    ASSERT_NO_FATAL_FAILURE(playMachine());
    ASSERT_NO_FATAL_FAILURE(playDispensing());
    ASSERT_NO_FATAL_FAILURE(playDecorate());

    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display scene";
    engine::Node* cup = testing_support::findByTag(display->getContentNode(), DisplayScene::kCupTag);
    engine::Node* spoon = testing_support::findByTag(display->getContentNode(), DisplayScene::kSpoonTag);
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(cup), "zl_zb_zb_32.png"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(spoon), "zl_sz_sz_7.png"));
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // the line's first step only

    EXPECT_EQ(coins(), purse + QBUtilities::getMaterialsNeedCoinsByCakeIndex(6));
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(6)->getMakeKeyName().c_str(), false));
    // orderAndShop owns 9 of each; the cake uses material 18 twice and the others once.
    EXPECT_EQ(store().getIntegerForKey("Material_Count_18", -1), 7);
    for (const char* key : {"Material_Count_02", "Material_Count_04", "Material_Count_11", "Material_Count_19"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 8) << key;

    input().tap({160, 200});
    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, 0);
}

// The same road with two more fingers playing at random on every step after the first before
// it is played (see RandomRoad.h).
TEST_F(YogurtRoadTest, WithTwoFingersAtRandomOnEveryStepTheRoadStillLeadsOn) {
    ASSERT_NO_FATAL_FAILURE(orderAndShop(7));
    const std::vector<recipes_test::RoadStep> steps = {
        {[&] { return running<HeatMilkScene>() != nullptr; }, [&] { playHeatMilk(); }, false, false},
        {[&] { return running<MakeMixtureScene>() != nullptr; }, [&] { playMixture(); }},
        {[&] { return running<MakeYogurtMaterialScene>() != nullptr; }, [&] { playMachine(); }},
        {[&] { return running<MakeYogurtSolidScene>() != nullptr; }, [&] { playDispensing(); }},
        {[&] { return running<DecorateScene>() != nullptr; }, [&] { playDecorate(); }},
        {[&] { return running<DisplayScene>() != nullptr; }, nullptr},
    };
    walkWithRandomFingers(steps, 0x7060A700u);
    EXPECT_NE(running<DisplayScene>(), nullptr);
}

}  // namespace
