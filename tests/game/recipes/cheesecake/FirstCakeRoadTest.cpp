// The first cake from the hall's order to its display and back: the shop, every cheesecake
// step, decorating, the reward, a bite, a drawing, a saved picture and Done, with injected
// input only; then the purse, the made-cake key and the material counts in the store.
#include "CheesecakePlay.h"

#include "draw/DrawScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MenuItem.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_MaterialScrollView.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/DisplayScene.h"

#include <filesystem>
#include <map>
#include <string>

using testing_support::findByPicture;
using testing_support::findByTag;

namespace {

// Both map helpers walk the same material list of cake 0 with the same type filter, so their keys
// match and the last loop of the test can look one up by the other.
class FirstCakeRoadTest : public recipes_test::CheesecakePlayTest {
protected:
    // Owned units by material key, for the first cake's materials.
    std::map<std::string, int> ownedFirstCakeMaterials() {
        // A material listed twice collapses into one entry here, because the stored count belongs
        // to the key. A key the store has never seen reads as 0.
        std::map<std::string, int> owned;
        CH_CakeInfo* cake = QBUtilities::getCakeByIndex(0);
        for (const auto& item : cake->materials->snapshot())
            if (auto* m = dynamic_cast<CH_CakeMaterialInfo*>(item.get()))
                owned[m->getKeyName()] = store().getIntegerForKey(m->getKeyName().c_str(), 0);
        return owned;
    }
    // Counts list entries per key, so a material that the cake lists twice yields 2. This is the
    // amount the finished cake is expected to take from the store.
    std::map<std::string, int> usesOfFirstCakeMaterials() {
        std::map<std::string, int> uses;
        for (const auto& item : QBUtilities::getCakeByIndex(0)->materials->snapshot())
            if (auto* m = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[m->getKeyName()];
        return uses;
    }
    // Returns a cell only when exactly one is enabled. None and several both give null, so a
    // caller polling this waits until the choice is unambiguous.
    engine::MenuItem* offeredCell(CH_PrepareMaterialScene* shop) {
        engine::MenuItem* offered = nullptr;
        for (engine::MenuItem* cell : shop->getPicker()->cells())
            if (cell->isEnabled()) {
                if (offered) return nullptr;
                offered = cell;
            }
        return offered;
    }
};

TEST_F(FirstCakeRoadTest, FromTheOrderToTheDisplayAndBackToTheHall) {
    setPlayer(80, 1, false);
    runScene(CH_CakeHallScene::scene());
    auto* hall = running<CH_CakeHallScene>();
    ASSERT_NE(hall, nullptr);
    // Both conditions matter: the rest of the test reads prices, keys and materials of cake index
    // 0, so another order would make the final checks meaningless.
    ASSERT_TRUE(stepUntil([&] { return hall->getOrder() == 0 && hall->getToolBar()->getNextItem()->isVisible(); }, 3))
        << "hall: no order for the cheesecake";
    tapNode(hall->getToolBar()->getNextItem());

    auto* shop = stepUntilRunning<CH_PrepareMaterialScene>();
    ASSERT_NE(shop, nullptr) << "hall: Next did not open the shop";
    // The number of materials is not assumed; the loop ends when Next shows. With taps starting at
    // 0, ten cells may be tapped and the eleventh pass fails instead of looping forever.
    for (int taps = 0; !shop->getToolBar()->getNextItem()->isVisible(); ++taps) {
        ASSERT_LT(taps, 10) << "shop: the materials never became complete";
        engine::MenuItem* cell = nullptr;
        // The predicate stores the cell as it polls, so the cell tapped below is the one found on
        // the step that ended the wait.
        ASSERT_TRUE(stepUntil([&] { return (cell = offeredCell(shop)) != nullptr; }, 3)) << "shop: nothing offered";
        stepSeconds(0.5);
        tapNode(cell);
        stepSeconds(1.0);
    }
    // Purse and stock are read after the last purchase and before Next. Whatever the shop charged
    // or added is therefore already in the baseline, and later differences come from making the
    // cake.
    const int purseAfterShop = coins();
    const std::map<std::string, int> ownedBefore = ownedFirstCakeMaterials();
    tapNode(shop->getToolBar()->getNextItem());

    playMixing();
    playMould();
    playOven();

    auto* decorate = stepUntilRunning<CK_OrnamentCakeScene>(2);
    ASSERT_NE(decorate, nullptr) << "oven: Next did not lead to decorating";
    // A jam, rubbed in.
    tapNode(findByTag(decorate->getTabLayer(), 1001));
    stepSeconds(0.4);
    auto* jam = dynamic_cast<QBMenuLockItemImage*>(findByTag(runningScene(), 20001));
    ASSERT_NE(jam, nullptr) << "decorate: the jam picker did not open";
    tapNode(jam);
    stepSeconds(0.4);
    input().drag({110, 190}, {150, 190}, 10);
    // A topping, dragged onto the cake and left pending.
    tapNode(findByTag(decorate->getTabLayer(), 1002));
    stepSeconds(0.4);
    tapNode(findByTag(runningScene(), 30001));
    stepSeconds(0.4);
    ASSERT_NE(decorate->getPendingTopping(), nullptr) << "decorate: no topping";
    dropOn(decorate->getPendingTopping(), {200, 170});

    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(0);
    // A fatal assertion inside a helper only returns from that helper. The wrapper makes the test
    // stop here too, before it uses a scene that was never reached.
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate, 5));
    EXPECT_EQ(coins(), purseAfterShop + reward);
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));

    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display";
    input().tap({200, 170});  // a bite out of the topping
    // The surface is read at the same coordinates as the tap; alpha 0 there means the bite cut a
    // hole in the picture.
    EXPECT_EQ(display->getEatTexture()->getTexture()->getSurface().pixel(200, 170).a, 0);
    // Remembered so that the way back can be checked by identity: the same scene object must run
    // again, which also keeps the display pointer usable below.
    engine::Scene* own = runningScene();
    tapNode(display->getDrawItem());
    ASSERT_TRUE(stepUntil([&] { return runningScene() != own; }, 1)) << "display: no drawing scene";
    auto* drawing = stepUntilRunning<PimradDraw::DrawScene>(1);
    ASSERT_NE(drawing, nullptr) << "display: the draw button did not open the drawing scene";
    input().drag({60, 300}, {260, 300}, 20);  // a stroke across the cake
    tapNode(drawing->getDrawTopBar()->getBackButton());
    ASSERT_TRUE(stepUntil([&] { return runningScene() == own; }, 3)) << "drawing: back did not come back";
    step();
    // The doodle on the display scene: the canvas lies centred in it, 28 texels up.
    auto* doodle = dynamic_cast<engine::RenderTexture*>(display->getDoodleNode());
    ASSERT_NE(doodle, nullptr) << "drawing: no doodle came back";
    EXPECT_EQ(doodle->getParent(), display->getContentLayer());
    // The stroke ran from x 60 to 260 at y 300, which is row 328 in the canvas. Its middle is
    // opaque, while a point 100 lower and one 40 beyond its end stay clear.
    EXPECT_EQ(doodle->pixelAt(160, 300 + 28).a, 255);
    EXPECT_EQ(doodle->pixelAt(160, 200 + 28).a, 0);
    EXPECT_EQ(doodle->pixelAt(300, 300 + 28).a, 0);
    tapNode(display->getSaveItem());
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "0.png"));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";

    // The same sum as right after decorating: the display, the saved picture and the return to the
    // hall must neither pay the reward again nor charge for anything.
    EXPECT_EQ(coins(), purseAfterShop + reward);
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(0)->getMakeKeyName().c_str(), false));
    const std::map<std::string, int> uses = usesOfFirstCakeMaterials();
    for (const auto& [key, owned] : ownedFirstCakeMaterials()) {
        SCOPED_TRACE(key);
        // Stock stops at zero: 3 owned with 2 uses leaves 1, and 1 owned with 2 uses leaves 0, not
        // -1.
        EXPECT_EQ(owned, std::max(0, ownedBefore.at(key) - uses.at(key)));
    }
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
}

}  // namespace
