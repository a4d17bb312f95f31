// The chocolate decorate step: the glazed cake taken over from the glaze step, the cells'
// locks before and after the topping set is bought, only the newest topping draggable, the
// tabs' tag blocks, Undo, Next with no topping and a reward under 30, and the hand-over to
// the chocolate display scene, whose bites take cake and toppings but leave the plate.
#include "../common/ToppingDecoratePlay.h"

#include "engine/base/Array.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/chocolate/Choc_DecorateScene.h"
#include "recipes/common/StepPictures.h"

#include <filesystem>
#include <string>

using testing_support::findByPicture;

namespace {

// Tag of the first tab. The shared pick and tab helpers take it as their base, and the step
// reports it as the selected tab once the tab at place 0 has been opened.
constexpr int kFirstTab = 1000000;

// Each test starts from a freshly opened decorate step for cake type 16 with 100 coins in the
// purse. The moves come from the shared base class; this class adds the chocolate tabs' first tag,
// the cake's record and the topping set's store key. The later tests carry on from the step into
// the display scene.
class ChocolateDecorateTest : public recipes_test::ToppingDecorateMovesTest {
protected:
    void SetUp() override {
        ToppingDecorateMovesTest::SetUp();
        // Runs after the base set-up, because it already writes to the player's store and starts a
        // scene. If the step does not come up, the fatal assertion in open() makes the test
        // framework skip the test body.
        open(16);
    }
    // The step for cake type `cakeType`, with the glaze step's three sprites handed in from
    // a stand-in parent.
    void open(int cakeType) {
        // The purse of 100 is the starting point of the coin checks: 100 less the price after a
        // purchase, 100 plus the reward after finishing.
        setPlayer(100, cakeType);
        GameSharedService::getGameInstance()->cakeType = cakeType;
        // The three sprites get a parent first, since in play they arrive while still hanging on
        // the glaze step's layer. The reference keeps that layer alive until open() returns, so it
        // is there while the scene is being built.
        engine::RefPtr<engine::Node> glazeLayer(engine::Node::create());
        engine::Sprite* cake = StepPictures::sprite("Chocolate/tj_dgp.png");
        engine::Sprite* plate = StepPictures::sprite("Chocolate/tj_pz.png");
        engine::Sprite* cover = StepPictures::sprite("Chocolate/tj_jam_cover_1.png");
        for (engine::Sprite* s : {cake, plate, cover}) glazeLayer->addChild(s);
        runScene(Choc_DecorateScene::scene(cake, plate, cover));
        decorate = running<Choc_DecorateScene>();
        ASSERT_NE(decorate, nullptr);
    }
    // The cake type counts from one and the list of cakes from zero, so type 16 reads the entry at
    // index 15. The reward lookups further down use that same 15.
    CH_CakeInfo* cake() { return QBUtilities::getCakeByIndex(GameSharedService::getGameInstance()->cakeType - 1); }
    // Writes the purchase straight into the store, with no dialog and no coins taken. A tab has to
    // be opened afterwards for the cells to be looked at without their locks.
    void buyToppingSet() {
        store().setBoolForKey(cake()->getDecorationKeyName().c_str(), true);
        store().flush();
    }
    void pick(int place, int index) { ASSERT_NO_FATAL_FAILURE(pickAt(decorate, place, index, kFirstTab)); }
    void openTab(int place) { ASSERT_NO_FATAL_FAILURE(openTabAt(decorate, place, kFirstTab)); }
    // Alpha of one pixel of the texture. Fractions of the point are cut off, so y = 124.8 reads
    // row 124.
    static int alphaAt(engine::RenderTexture* texture, engine::Point p) {
        return texture->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }

    Choc_DecorateScene* decorate = nullptr;
};

TEST_F(ChocolateDecorateTest, TheGlazedCakeStandsOnItsPlateUnderTheTabsAndTheTip) {
    engine::Layer* bottom = decorate->getBottomLayer();
    engine::Node* plate = bottom->getChildByTag(ToppingDecorateScene::kPlateTag);
    engine::Node* cakeSprite = bottom->getChildByTag(ToppingDecorateScene::kCakeTag);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(cakeSprite, nullptr);
    // The plate's centre is at 124.8 and the cake's at 153.6, both in the middle of the 320-wide
    // design.
    EXPECT_EQ(plate->getPosition(), engine::Point(160, 0.26f * 480));
    EXPECT_EQ(cakeSprite->getPosition(), engine::Point(160, 0.32f * 480));
    engine::Sprite* cover = decorate->getCoverSprite();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), bottom);
    EXPECT_EQ(cover->getZOrder(), 4);
    // The glaze sits a twentieth of the cake's height above the cake's centre; for a cake 200 high
    // that would be 10 units.
    EXPECT_FLOAT_EQ(cover->getPositionY(), 0.32f * 480 + 0.05f * cakeSprite->getContentSize().height);
    EXPECT_NE(findByPicture(bottom, "Uicommon/bj_bj_4.png"), nullptr);
    EXPECT_NE(findByPicture(runningRoot(), "Uicommon/bjt_bjt_3.jpg"), nullptr);

    // Four tabs in a row at 0.7 of the height, evenly spaced; Next already there, Undo not.
    const float width = tabAt(decorate, 0, kFirstTab)->getContentSize().width;
    // Four tabs leave five equal gaps: one before, one after and three between. With tabs 60 wide
    // the gap would be (320 - 240) / 5 = 16, and neighbouring centres would lie 76 apart.
    for (int place = 1; place < 4; ++place)
        EXPECT_NEAR(centreOf(tabAt(decorate, place, kFirstTab)).x - centreOf(tabAt(decorate, place - 1, kFirstTab)).x,
                    width + (320 - 4 * width) / 5, 0.01);
    EXPECT_NEAR(centreOf(tabAt(decorate, 0, kFirstTab)).y, 336, 0.01);
    EXPECT_TRUE(decorate->getNextItem()->isVisible());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());

    // The tip is shown until the first tab press, and then never again.
    KRMessageSprite* tip = decorate->getTipBubble();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->getOpacity(), 0);
    openTab(0);
    EXPECT_EQ(tip->getOpacity(), 0);
    EXPECT_EQ(decorate->getSelectedTabTag(), kFirstTab);
}

TEST_F(ChocolateDecorateTest, CellsThreeToEightOfEveryTabOfferTheToppingSetUntilItIsBought) {
    struct Tab {
        const char* firstCell;
        const char* thirdTopping;
    };
    // In tab order, the picture of the first cell and the one the third cell puts on the cake. The
    // fourth tab takes its pictures from the ice-cream cake's folder.
    const Tab tabs[] = {{"Chocolate/sl_td_td_1.png", "Chocolate/zl_td_td_3.png"},
                        {"Chocolate/sl_ny_ny_1.png", "Chocolate/zl_ny_ny_3.png"},
                        {"Chocolate/sl_sg_sg_1.png", "Chocolate/zl_sg_sg_3.png"},
                        {"IceCreamCake/sl_lz_1.png", "IceCreamCake/zl_lz_3.png"}};
    // Both rounds run in the same scene, so the locked round has to come first: the purchase stays
    // in the store once it is written.
    for (bool bought : {false, true}) {
        if (bought) buyToppingSet();
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(std::string("tab ") + std::to_string(place) + (bought ? ", bought" : ", not bought"));
            openTab(place);
            EXPECT_NE(findByPicture(openCell(place, 0), tabs[place].firstCell), nullptr);
            // Indexes 0 and 1 are free; 2 to 7 are locked until the purchase.
            for (int i = 0; i < 8; ++i) EXPECT_EQ(openCell(place, i)->isLocked, !bought && i >= 2) << i;
            // Toppings pile up over the tabs and both rounds, so each tab is measured against its
            // own starting count. The locked round adds one per tab and the bought round two,
            // which makes 4 and then 12 on the cake.
            const int before = toppingCount(decorate);
            tapNode(openCell(place, 2));
            stepSeconds(0.4);
            CH_GetAllToppingDialog* offer = running<CH_GetAllToppingDialog>();
            EXPECT_EQ(offer != nullptr, !bought);
            EXPECT_EQ(toppingCount(decorate), bought ? before + 1 : before);
            if (bought) {
                EXPECT_NE(findByPicture(decorate->getCoverSprite(), tabs[place].thirdTopping), nullptr);
            }
            // The offer is taken away by hand before the next pick. Left standing, the last one of
            // the locked round would still be found in the bought round, where no offer is
            // expected.
            if (offer) offer->removeFromParent();
            // The first two cells place toppings in both cases.
            pick(place, 1);
            // The count was taken before the third cell was tapped. After the purchase that tap
            // placed a topping too, hence two more instead of one.
            EXPECT_EQ(toppingCount(decorate), bought ? before + 2 : before + 1);
        }
    }
}

TEST_F(ChocolateDecorateTest, BuyingTheSetFromALockedCellUnlocksTheNextGrid) {
    // The price has to lie between 1 and 100: at 0 the coin check would prove nothing, and above
    // 100 the purse could not pay for the set.
    const int price = cake()->getDecorationCoinssNum();
    ASSERT_GT(price, 0);
    ASSERT_LE(price, 100);
    openTab(2);
    // Index 4 is the fifth cell, one of the locked ones. Nothing may be placed by this tap, and
    // the purchase itself must not place the topping later either; it takes a second tap below.
    tapNode(openCell(2, 4));
    stepSeconds(0.4);
    CH_GetAllToppingDialog* offer = running<CH_GetAllToppingDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(toppingCount(decorate), 0);
    engine::Sprite* buy = findByPicture(offer, "UiHall/ui_get_1.png");
    ASSERT_NE(buy, nullptr);
    tapNode(buy);
    stepSeconds(0.4);
    EXPECT_EQ(running<CH_GetAllToppingDialog>(), nullptr);
    EXPECT_EQ(coins(), 100 - price);
    EXPECT_TRUE(store().getBoolForKey(cake()->getDecorationKeyName().c_str(), false));
    // The grid opened next has no lock, and cell 5 now places its topping.
    openTab(2);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(openCell(2, i)->isLocked) << i;
    tapNode(openCell(2, 4));
    stepSeconds(0.4);
    EXPECT_NE(findByPicture(decorate->getCoverSprite(), "Chocolate/zl_sg_sg_5.png"), nullptr);
}

TEST_F(ChocolateDecorateTest, OnlyTheNewestToppingFollowsTheFinger) {
    pick(0, 0);
    KRTouchableSprite* first = decorate->getNewestTopping();
    ASSERT_NE(first, nullptr);
    // Placed at (0.5, 0.7) of the cover.
    const engine::Size cover = decorate->getCoverSprite()->getContentSize();
    EXPECT_EQ(first->getPosition(), engine::Point(0.5f * cover.width, 0.7f * cover.height));
    // Grabbed at its centre and moved by (-40, -10) on the screen, the topping must move by
    // exactly that much in the cover's own coordinates.
    dragNode(first, centreOf(first) + engine::Point(-40, -10));
    const engine::Point firstAt = first->getPosition();
    EXPECT_EQ(firstAt, engine::Point(0.5f * cover.width - 40, 0.7f * cover.height - 10));

    pick(1, 1);
    KRTouchableSprite* second = decorate->getNewestTopping();
    ASSERT_NE(second, first);
    // The finger goes down on the older topping, and neither may move. The first is checked right
    // here; the second is checked below, where its end position is counted from its untouched
    // starting place at (0.5, 0.7).
    dragNode(first, centreOf(first) + engine::Point(-20, 0));
    EXPECT_EQ(first->getPosition(), firstAt);
    dragNode(second, centreOf(second) + engine::Point(50, 0));
    EXPECT_EQ(second->getPosition(), engine::Point(0.5f * cover.width + 50, 0.7f * cover.height));

    // After Undo nothing is frozen: the next topping is again the only one to drag.
    pressUndo(decorate);
    pick(2, 0);
    KRTouchableSprite* third = decorate->getNewestTopping();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->getTouchEnabled());
    dragNode(third, centreOf(third) + engine::Point(0, 20));
    EXPECT_EQ(third->getPosition(), engine::Point(0.5f * cover.width, 0.7f * cover.height + 20));
}

TEST_F(ChocolateDecorateTest, AToppingHeldAcrossNextStaysWhereItWas) {
    pick(1, 0);
    KRTouchableSprite* topping = decorate->getNewestTopping();
    const engine::Point held = centreOf(topping);
    // Finger 1 holds the topping and stays down while finger 2 taps Next, so the step ends in the
    // middle of a drag.
    input().touchDown(held, 1);
    input().touchMove(held + engine::Point(10, 0), 1);
    // Read after the first short move. The place to be kept is where the drag had brought the
    // topping by then, not where it was put down at first.
    const engine::Point before = topping->getPosition();
    input().tap(centreOf(decorate->getNextItem()), 2);
    ASSERT_EQ(decorate->getStage(), CK_OrnamentCakeScene::Stage::Rewarding);
    // The held finger goes on moving after the stage has changed. Without the freeze this would
    // carry the topping 50 units further right and 30 up while the reward is being given.
    input().touchMove(held + engine::Point(60, 30), 1);
    input().touchUp(held + engine::Point(60, 30), 1);
    EXPECT_EQ(topping->getPosition(), before);
    EXPECT_FALSE(topping->getTouchEnabled());
}

TEST_F(ChocolateDecorateTest, ATabsFirstToppingJumpsToItsTagBlockLaterOnesRunOn) {
    struct Pick {
        int place;
        int tag;
    };
    // A tab's first topping gets (place + 1) * 3000000 + 1, so place 0 starts at 3000001 and place
    // 3 at 12000001. A later pick from a tab already used takes the last tag plus one, whichever
    // tab that came from: the second pick of place 0 follows 6000001 and gets 6000002, not
    // 3000002.
    for (const Pick& p : {Pick{0, 3000001}, Pick{1, 6000001}, Pick{0, 6000002}, Pick{3, 12000001}, Pick{1, 12000002}}) {
        SCOPED_TRACE(p.place);
        pick(p.place, 0);
        ASSERT_NE(decorate->getNewestTopping(), nullptr);
        EXPECT_EQ(decorate->getNewestTopping()->getTag(), p.tag);
        EXPECT_EQ(decorate->getLastToppingTag(), p.tag);
    }
}

TEST_F(ChocolateDecorateTest, UndoTakesEveryToppingOffAndHidesItselfUntilTheNextPlacement) {
    pick(0, 0);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    pick(2, 1);
    pick(3, 0);
    EXPECT_EQ(toppingCount(decorate), 3);
    pressUndo(decorate);
    EXPECT_EQ(toppingCount(decorate), 0);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // Undo clears the toppings but leaves the glaze they sit on in its layer.
    EXPECT_EQ(decorate->getCoverSprite()->getParent(), decorate->getBottomLayer());
    // A locked pick does not bring Undo back; an open one does, with the tags running on.
    openTab(1);
    tapNode(openCell(1, 5));
    stepSeconds(0.4);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    running<CH_GetAllToppingDialog>()->removeFromParent();
    pick(0, 1);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    // Undo does not set the tags back. The last topping before it came from place 3 with 12000001,
    // and place 0 had already had its first pick, so this one goes on with 12000002.
    EXPECT_EQ(decorate->getNewestTopping()->getTag(), 12000002);
}

// Next at once: the bare glazed cake, a reward under 30 that still ends, the display scene
// with the plate kept whole and the cake eaten.
TEST_F(ChocolateDecorateTest, NextWithNoToppingAndASmallRewardPaidOnceReachesTheDisplay) {
    // The cake is cut down to its first material so that the reward falls under 30. This has to
    // happen before the reward is looked up, as the assertions below check the shortened list's
    // sum.
    engine::RefPtr<engine::Array> kept(engine::Array::create());
    kept->addObject(cake()->materials->objectAtIndex(0));
    cake()->materials = kept;
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(15);
    ASSERT_GT(reward, 0);
    ASSERT_LT(reward, 30);
    // A second press in the same frame pays nothing more and opens no second dialog.
    const engine::Point next = centreOf(decorate->getNextItem());
    input().tap(next);
    // No frame runs between the two taps, so the second reaches Next before the scene has moved
    // on. Paid twice, the purse would hold 100 + 2 * reward.
    input().tap(next, 1);
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
    EXPECT_EQ(coins(), 100 + reward);
    int dialogs = 0;
    // The dialogs are counted among the scene's own children, because a plain lookup would find
    // one and say nothing of a second.
    for (const auto& child : runningScene()->getChildren())
        if (dynamic_cast<CH_FinishGetCoinsDialog*>(child.get())) ++dialogs;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(decorate->getFinishDialog()->panelSprite->getOpacity(), 255);
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_NE(findByPicture(display->getBackdrop(), "Uicommon/bjt_bjt_3.jpg"), nullptr);
    EXPECT_NE(alphaAt(display->getEatTexture(), {160, 160}), 0);
}

TEST_F(ChocolateDecorateTest, TheDisplaysBitesTakeCakeAndToppingsButNotThePlate) {
    pick(0, 0);
    // The place is noted while the topping still exists as a node. In the display scene it is part
    // of the eating texture, at the same spot on the screen.
    const engine::Point topping = centreOf(decorate->getNewestTopping());
    // A point on the cake to the lower left of its centre, away from the topping.
    const engine::Point cakeOnly(100, 115);
    // A point at the plate's height but left of the cake, where the eating texture must be empty.
    const engine::Point plateOnly(60, 0.26f * 480);
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    engine::Sprite* plate = findByPicture(display->getContentNode(), "Chocolate/tj_pz.png");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getZOrder(), 3);
    EXPECT_EQ(plate->getPosition(), engine::Point(160, 0.26f * 480));
    // Cake and toppings are only pictures in the eating texture now.
    EXPECT_EQ(findByPicture(display->getContentNode(), "Chocolate/tj_dgp.png"), nullptr);
    EXPECT_EQ(findByPicture(display->getContentNode(), "Chocolate/zl_td_td_1.png"), nullptr);
    engine::RenderTexture* eaten = display->getEatTexture();
    ASSERT_NE(eaten, nullptr);
    for (engine::Point bite : {topping, cakeOnly}) {
        // The spot has to be covered before the bite; otherwise the zero afterwards would also
        // come out for a point beside the cake.
        EXPECT_GT(alphaAt(eaten, bite), 0) << bite.x << ", " << bite.y;
        input().tap(bite);
        EXPECT_EQ(alphaAt(eaten, bite), 0) << bite.x << ", " << bite.y;
    }
    // The plate is not in the texture: a bite on it takes nothing of it.
    EXPECT_EQ(alphaAt(eaten, plateOnly), 0);
    input().tap(plateOnly);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_EQ(plate->getOpacity(), 255);
    EXPECT_TRUE(plate->isVisible());
}

TEST_F(ChocolateDecorateTest, TheChocolateDisplayDrawsSavesMailsAndGoesBackToTheHall) {
    // A taste other than zero, so that the zero expected back in the hall shows a real reset. The
    // cake type likewise goes from 16 to 1.
    GameSharedService::getGameInstance()->chocolateTaste = 5;
    pick(2, 1);
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    // Kept for comparing addresses only: after the stroke the display must hold another doodle
    // node, and the old one is not used again.
    engine::Node* emptyDoodle = display->getDoodleNode();
    ASSERT_TRUE(drawOneStroke(display->getDrawItem()));
    EXPECT_EQ(running<DisplayScene>(), display);
    EXPECT_NE(display->getDoodleNode(), emptyDoodle);
    EXPECT_EQ(display->getDoodleNode()->getParent(), display->getContentLayer());
    // The cake and its plate are back under the doodle.
    EXPECT_EQ(display->getContentNode()->getParent(), display->getContentLayer());
    EXPECT_NE(findByPicture(display->getContentNode(), "Chocolate/tj_pz.png"), nullptr);
    EXPECT_EQ(display->getEatTexture()->getParent(), display->getContentNode());

    // The picture number in the store names the saved file: 2 gives 2.png in the writable folder.
    store().setIntegerForKey("picture", 2);
    tapNode(display->getSaveItem());
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "2.png"));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
    tapNode(display->getMailItem());
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "screen.png"));
    EXPECT_EQ(bridgeCalls("shareByEmailWithFile"), 1);

    tapNode(display->getDoneItem());
    EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->chocolateTaste, 0);
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
}

}  // namespace
