// The donut and ice-cream-cake decorate steps as differences from the decorate model: tab
// visibility and places, the locks of 8-cell pickers, the ice-cream tabs' kind-to-topping
// mapping, the two Undo variants, rubbing that never paints, and the hand-overs (the ice-cream
// cake's texture holding plate, cake and toppings, the pedestal as the cake node).
#include "../common/DecoratePlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/common/StepTextures.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <string>
#include <vector>

using testing_support::findAllByPicture;
using testing_support::findByPicture;
using testing_support::findByTag;

namespace {

// Runs the donut and ice-cream-cake decorating scenes through the CK_OrnamentCakeScene interface
// they share and checks where each departs from it. A fixture's SetUp calls open, which prepares
// the player and the game state, runs the scene and stores it in decorate; the helpers read that
// pointer, so nothing else may run first. Tests then pick cells, drop toppings and press Undo or
// OK, and judge the result by sprites found by picture and by the alpha of the cake and stamp
// textures. The hand-over tests follow OK into DisplayScene and read the texture that is eaten
// there.
class DecorateLookAlikeTest : public recipes_test::DecoratePlayTest<CK_OrnamentCakeScene> {
protected:
    // The player and cakeType are set before factory() runs, so the scene is built with them in
    // place. The ASSERT returns only from open, but a fatal failure during SetUp also keeps
    // GoogleTest from running the test body, so tests may use decorate unchecked.
    void open(int cakeType, engine::Scene* (*factory)()) {
        setPlayer(100, cakeType);
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(factory());
        decorate = running<CK_OrnamentCakeScene>();
        ASSERT_NE(decorate, nullptr);
    }
    void closePicker() {
        QBScrollView::removePopScrollView();
        stepSeconds(0.4);
    }
    // The tabs' centres, and which can be seen.
    std::vector<float> tabXs() {
        // Index i holds kind i + 1, so xs[1] and xs[2] are kinds 2 and 3, the middle pair. Hidden
        // tabs are measured as well.
        std::vector<float> xs;
        for (int kind = 1; kind <= 4; ++kind) xs.push_back(centreOf(tab(kind)).x);
        return xs;
    }
    // Alpha of the texture on a grid, to tell whether anything changed it.
    static std::vector<int> alphaGrid(engine::RenderTexture* texture) {
        // One sample every 8 pixels, row by row: a 320 by 480 surface gives 40 * 60 = 2400
        // entries. Only alpha is kept, so two grids are equal when coverage is the same at the
        // sampled points, whatever the colours.
        std::vector<int> grid;
        const engine::Surface& s = texture->getTexture()->getSurface();
        for (int y = 0; y < s.height(); y += 8)
            for (int x = 0; x < s.width(); x += 8) grid.push_back(s.pixel(x, y).a);
        return grid;
    }
    // Scene points serve directly as pixel coordinates and fractions are cut off: y = 0.34 * 480 =
    // 163.2 reads row 163.
    static int alphaAt(engine::RenderTexture* texture, engine::Point p) {
        return texture->getTexture()->getSurface().pixel(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
    // Each step is wrapped because an ASSERT inside a helper returns from that helper alone;
    // without the wrapper OK would be pressed after a failed finish. Callers notice a failure here
    // when the display scene does not come up.
    void finishAndPressOk() {
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }
};

// --- the donut ------------------------------------------------------------------------

class DonutDecorateTest : public DecorateLookAlikeTest {
protected:
    void SetUp() override {
        DecorateLookAlikeTest::SetUp();
        open(4, &DT_OrnamentDonutScene::scene);
    }
};

TEST_F(DonutDecorateTest, OnlyTheTwoToppingTabsShowPlacedAsTheThirdAndFourthOfFour) {
    // Kinds 1 and 2 stay in the menu but hidden, so kinds 3 and 4 keep their third and fourth
    // places.
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(tab(kind)->isVisible(), kind >= 3) << kind;
    const std::vector<float> xs = tabXs();
    const float itemWidth = tab(3)->getContentSize().width;
    // Four items leave five equal gaps. With a width of 60 the padding is (320 - 240) / 5 = 16 and
    // the centres are 76 apart; around x = 96 that puts the tabs at -18, 58, 134 and 210, the last
    // two being the visible ones.
    const float padding = (320 - 4 * itemWidth) / 5;
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], itemWidth + padding, 0.01) << i;
    EXPECT_NEAR((xs[1] + xs[2]) / 2, 0.3f * 320, 0.01);  // the row centred on its menu
    EXPECT_NEAR(centreOf(tab(3)).y, 0.71f * 480, 0.01);
    // The plain donut on its plate, over the donut background.
    EXPECT_EQ(decorate->getPlateSprite()->getPosition(), engine::Point(160, 0.34f * 480));
    EXPECT_NE(findByPicture(decorate->getMainLayer(), "Donut/dn_wct_pzt.png"), nullptr);
    auto* background = dynamic_cast<QBBgLayer*>(decorate->getMainLayer()->getChildren().front().get());
    ASSERT_NE(background, nullptr);
    EXPECT_NE(findByPicture(background, "Uicommon/zl_bgt_bgt_1.png"), nullptr);
    EXPECT_GT(alphaAt(decorate->getJamTexture(), {160 - 70, 0.34f * 480}), 0);  // on the donut ring
}

TEST_F(DonutDecorateTest, CellsThreeToEightOfBothPickersAreLockedWithoutTheToppingSet) {
    // The order matters: the purchase made in the second pass stays in force, so the locked state
    // has to be checked first.
    for (bool bought : {false, true}) {
        if (bought) buyToppingSet();
        for (int kind : {3, 4}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + (bought ? ", bought" : ", not bought"));
            openTab(kind);
            for (int i = 0; i < 8; ++i) {
                ASSERT_NE(cell(kind, i), nullptr) << i;
                // Indices 0 and 1 are free; 2 to 7, the third to eighth cells, are locked until
                // the set is bought.
                EXPECT_EQ(cell(kind, i)->isLocked, !bought && i >= 2) << i;
            }
            // No cell at index 8 means the picker ends at exactly eight.
            EXPECT_EQ(cell(kind, 8), nullptr);
            closePicker();
        }
    }
}

TEST_F(DonutDecorateTest, UndoShowsOnEveryCellPickAndBringsBackThePlainDonutRubbingNeverPaints) {
    // Taken before any pick, as the reference for showing that rubbing leaves the donut untouched.
    const std::vector<int> donut = alphaGrid(decorate->getJamTexture());
    // A tab tap alone does not show Undo; an open pick does.
    openTab(3);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    tapNode(cell(3, 0));
    stepSeconds(0.4);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    EXPECT_NE(findByPicture(decorate->getToppingLayer(), "Uicommon/zl_qkl_qkl_1.png"), nullptr);
    // A dropped topping stays pending and movable. The next pick takes its place, and by then the
    // first is stamped, which the alpha at (200, 170) confirms below.
    dropOn(decorate->getPendingTopping(), {200, 170});
    pick(4, 1);
    EXPECT_NE(findByPicture(decorate->getToppingLayer(), "Uicommon/zl_sg_sg_2.png"), nullptr);
    // Rubbing across the donut changes nothing of it.
    input().drag({100, 163}, {220, 163}, 12);
    EXPECT_FALSE(decorate->isJamPaintingOn());
    EXPECT_EQ(alphaGrid(decorate->getJamTexture()), donut);
    EXPECT_GT(alphaAt(decorate->getStampTexture(), {200, 170}), 0);

    // The menu's first child is the Undo item itself. One tap must hide Undo, drop the pending
    // topping and clear the stamped one.
    tapNode(decorate->getUndoMenu()->getChildren().front().get());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    EXPECT_EQ(alphaAt(decorate->getStampTexture(), {200, 170}), 0);
    // The plain donut lies under the cleared cake texture; the background is the donut's.
    EXPECT_NE(findByPicture(decorate->getCakeLayer(), "Donut/dn_wct_ttq_1.png"), nullptr);
    EXPECT_NE(findByPicture(decorate->getMainLayer(), "Uicommon/zl_bgt_bgt_1.png"), nullptr);

    // A locked pick shows Undo too (and offers the topping set).
    openTab(4);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // Index 5 is locked here, as the set has not been bought. Undo still appears although no
    // topping is made, unlike on the ice-cream cake.
    tapNode(cell(4, 5));
    stepSeconds(0.4);
    EXPECT_NE(running<CH_GetAllToppingDialog>(), nullptr);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
}

TEST_F(DonutDecorateTest, OkHandsTheBackgroundThePlateAndTheDonutToTheDisplayScene) {
    // The topping is never dragged, so finishing has to stamp it where it appeared; the check at
    // (160, 192), which is 0.4 of the height, looks for it there.
    pick(3, 1);
    finishAndPressOk();
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_NE(findByPicture(display->getContentNode(), "Donut/dn_wct_pzt.png"), nullptr);
    EXPECT_NE(findByPicture(runningRoot(), "Uicommon/zl_bgt_bgt_1.png"), nullptr);
    ASSERT_NE(display->getEatTexture(), nullptr);
    EXPECT_GT(alphaAt(display->getEatTexture(), {160, 192}), 0);  // the stamped topping
}

// --- the ice-cream cake ---------------------------------------------------------------

class IceCreamCakeDecorateTest : public DecorateLookAlikeTest {
protected:
    void SetUp() override {
        DecorateLookAlikeTest::SetUp();
        // Must be set before open, because the scene takes its taste while being set up. The index
        // counts from zero and the scene's taste number from one, so 2 is reported as 3.
        GameSharedService::getGameInstance()->iceCreamTasteIndex = 2;  // mango
        open(10, &IC_OrnamentCakeScene::scene);
        // A null decorate casts to null, so the check below also catches a scene that failed to
        // open.
        iceCream = dynamic_cast<IC_OrnamentCakeScene*>(decorate);
        ASSERT_NE(iceCream, nullptr);
    }
    IC_OrnamentCakeScene* iceCream = nullptr;
};

TEST_F(IceCreamCakeDecorateTest, FourTabsTheMangoCakeOnItsPlateInTheTextureThePedestalAndTheTable) {
    const std::vector<float> xs = tabXs();
    const float itemWidth = tab(1)->getContentSize().width;
    for (int kind = 1; kind <= 4; ++kind) EXPECT_TRUE(tab(kind)->isVisible()) << kind;
    // The donut's spacing less 5 points: with a width of 60 the centres are 60 + 16 - 5 = 71
    // apart. This row is centred on the screen, at x = 160.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], itemWidth + (320 - 4 * itemWidth) / 5 - 5, 0.01);
    EXPECT_NEAR((xs[1] + xs[2]) / 2, 160, 0.01);
    EXPECT_NE(findByPicture(tab(1), "IceCreamCake/ui_btl_ny.png"), nullptr);
    EXPECT_NE(findByPicture(tab(1), "IceCreamCake/ui_btl_1.png"), nullptr);

    EXPECT_EQ(iceCream->getTasteNumber(), 3);
    // Plate and cake were drawn into the texture and taken out: the cake layer holds only it.
    EXPECT_EQ(decorate->getCakeLayer()->getChildren().size(), 1u);
    EXPECT_GT(alphaAt(decorate->getJamTexture(), {60, 0.3f * 480}), 0);    // plate only
    EXPECT_GT(alphaAt(decorate->getJamTexture(), {160, 0.45f * 480}), 0);  // cake
    // A point outside plate and cake must be empty, otherwise a fully opaque texture would satisfy
    // the two checks above.
    EXPECT_EQ(alphaAt(decorate->getJamTexture(), {300, 450}), 0);
    engine::Sprite* pedestal = iceCream->getPedestalSprite();
    ASSERT_NE(pedestal, nullptr);
    EXPECT_EQ(pedestal->getParent(), decorate->getMainLayer());
    EXPECT_EQ(pedestal->getZOrder(), 0);
    EXPECT_EQ(pedestal->getPosition(), engine::Point(160, 0.28f * 480));
    engine::Sprite* table = findByPicture(decorate->getMainLayer(), "Uicommon/bj_bj_4.png");
    ASSERT_NE(table, nullptr);
    // Below the pedestal's z of 0, so the table is drawn behind it.
    EXPECT_EQ(table->getZOrder(), -1);
    EXPECT_EQ(findByPicture(decorate->getMainLayer(), "Uicommon/bj_bj_1.jpg"), nullptr);
    // The scene's own background first, at z 0.
    auto* background = dynamic_cast<QBBgLayer*>(runningScene()->getChildren().front().get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getZOrder(), 0);
    EXPECT_NE(findByPicture(background, "Uicommon/bj_bj_3.jpg"), nullptr);
    EXPECT_NE(findByPicture(decorate->getNextItem(), "IceCreamCake/ui_nx_btn.png"), nullptr);
}

TEST_F(IceCreamCakeDecorateTest, EveryTabsPickIsADraggableToppingOfItsKind) {
    // The loop also taps index 7, which is locked without the set and would open the dialog
    // instead of making a topping.
    buyToppingSet();
    const char* kinds[] = {"ny", "ls", "sg", "lz"};
    for (int kind = 1; kind <= 4; ++kind) {
        // First and last cell. File numbers are the index plus one: kind 2 with index 7 shows
        // sl_ls_8.png in the picker and makes zl_ls_8.png.
        for (int index : {0, 7}) {
            SCOPED_TRACE(std::string(kinds[kind - 1]) + " cell " + std::to_string(index));
            openTab(kind);
            ASSERT_NE(cell(kind, index), nullptr);
            const std::string shown = "IceCreamCake/sl_" + std::string(kinds[kind - 1]) + "_" + std::to_string(index + 1) + ".png";
            EXPECT_NE(findByPicture(cell(kind, index), shown), nullptr);
            tapNode(cell(kind, index));
            stepSeconds(0.4);
            KRTouchableSprite* topping = decorate->getPendingTopping();
            ASSERT_NE(topping, nullptr);
            const std::string made = "IceCreamCake/zl_" + std::string(kinds[kind - 1]) + "_" + std::to_string(index + 1) + ".png";
            // Compares pointers: the sprite with this picture in the topping layer must be the
            // pending topping itself, not one left from an earlier round.
            EXPECT_EQ(findByPicture(decorate->getToppingLayer(), made), topping);
            EXPECT_EQ(topping->getPosition(), engine::Point(160, 0.4f * 480));
            EXPECT_FALSE(decorate->isJamPaintingOn());
        }
    }
}

TEST_F(IceCreamCakeDecorateTest, UndoShowsOnlyOnAnOpenPickAndClearsTheToppingsAlone) {
    // Reference for the end of the test, where neither the rubbing nor Undo may have altered plate
    // or cake.
    const std::vector<int> cakeTexture = alphaGrid(decorate->getJamTexture());
    // A tab tap, then a locked pick: the set's dialog, Undo as it was.
    openTab(2);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    tapNode(cell(2, 4));
    stepSeconds(0.4);
    ASSERT_NE(running<CH_GetAllToppingDialog>(), nullptr);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    running<CH_GetAllToppingDialog>()->removeFromParent();

    pick(1, 1);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    // Together with the pick after it, this leaves one topping stamped and one pending, so Undo
    // has both kinds to remove.
    dropOn(decorate->getPendingTopping(), {250, 300});
    pick(2, 0);
    input().drag({100, 187}, {220, 187}, 12);  // rubbing over the cake does nothing
    tapNode(decorate->getUndoMenu()->getChildren().front().get());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    // Every sample must be zero. The expected grid borrows its length from the cake texture, so
    // the two textures must be of equal size.
    EXPECT_EQ(alphaGrid(decorate->getStampTexture()), std::vector<int>(cakeTexture.size(), 0));
    EXPECT_EQ(alphaGrid(decorate->getJamTexture()), cakeTexture);
    EXPECT_NE(findByPicture(decorate->getMainLayer(), "Uicommon/bj_bj_4.png"), nullptr);
}

TEST_F(IceCreamCakeDecorateTest, TheDisplaySceneGetsThePedestalAndATextureWithPlateCakeAndToppings) {
    pick(1, 0);
    dropOn(decorate->getPendingTopping(), {250, 300});
    pick(3, 1);  // left pending: the hand-over stamps it
    dropOn(decorate->getPendingTopping(), {60, 400});
    // Fetched while the decorating scene still runs; the parent check after OK then proves that
    // this very sprite moved to the display.
    engine::Sprite* pedestal = iceCream->getPedestalSprite();
    finishAndPressOk();
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(pedestal->getParent(), display->getContentNode());
    EXPECT_NE(findByPicture(display->getContentNode(), "IceCreamCake/ui_pz.png"), nullptr);
    engine::RenderTexture* eaten = display->getEatTexture();
    ASSERT_NE(eaten, nullptr);
    struct Point {
        const char* what;
        engine::Point at;
        bool opaque;
    };
    // Plate and cake are sampled at the same pixels as in the opening test, and the toppings where
    // they were dropped. All must be in the one texture, whereas the donut's plate reaches the
    // display as a sprite of its own.
    const Point points[] = {{"plate", {60, 144}, true},  {"cake", {160, 216}, true},
                            {"topping", {250, 300}, true}, {"pending topping", {60, 400}, true},
                            {"nothing", {300, 450}, false}};
    for (const Point& p : points) EXPECT_EQ(alphaAt(eaten, p.at) > 0, p.opaque) << p.what;
    EXPECT_NE(findByPicture(runningRoot(), "Uicommon/bj_bj_3.jpg"), nullptr);
}

}  // namespace
