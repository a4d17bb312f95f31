// The road of the first cake from the hall through the shop into the cheesecake line, played
// with taps only: Next in the hall, each material the tutorial offers, Next in the shop.
#include "ShopTest.h"

#include "hall/CH_CakeHallScene.h"

namespace {

class ShopRoadTest : public shop_testing::ShopTest {
protected:
    // The one cell the tutorial leaves enabled, or null.
    engine::MenuItem* offeredCell() {
        engine::MenuItem* offered = nullptr;
        for (engine::MenuItem* cell : picker()->cells())
            if (cell->isEnabled()) {
                if (offered) return nullptr;
                offered = cell;
            }
        return offered;
    }
};

TEST_F(ShopRoadTest, TheFirstCakeIsBoughtInTheShopAndNextLeadsIntoTheCheesecakeLine) {
    setPlayer(80, 1, false);  // a first launch's purse, the tutorial on
    runScene(CH_CakeHallScene::scene());
    auto* hallScene = running<CH_CakeHallScene>();
    ASSERT_NE(hallScene, nullptr);
    ASSERT_TRUE(stepUntil([&] { return hallScene->getOrder() == 0 && hallScene->getToolBar()->getNextItem()->isVisible(); }, 3.0))
        << "hall: the customer orders the cheesecake";

    tapNode(hallScene->getToolBar()->getNextItem());
    ASSERT_NE(stepUntilRunning<CH_PrepareMaterialScene>(), nullptr) << "hall: Next opens the shop";

    int taps = 0;
    while (!nextShown()) {
        ASSERT_LT(taps, 10) << "shop: the materials never became complete";
        engine::MenuItem* cell = nullptr;
        ASSERT_TRUE(stepUntil([&] { return (cell = offeredCell()) != nullptr; }, 3.0))
            << "shop: no single material offered after " << taps << " purchases";
        stepSeconds(0.5);  // the picker's scroll to the offered cell settles
        tapNode(cell);
        ++taps;
        stepSeconds(1.0);
    }
    EXPECT_EQ(taps, 7);
    EXPECT_EQ(coins(), 80 - 21);
    EXPECT_EQ(owned(3), 2);

    tapNode(shop()->getToolBar()->getNextItem());
    ASSERT_TRUE(stepUntil([&] { return !inTransition() && shop_testing::holdsStep(runningScene(), "CK_ChargingHandleScene"); }, 3.0))
        << "shop: Next leads into the cheesecake line";
}

}  // namespace
