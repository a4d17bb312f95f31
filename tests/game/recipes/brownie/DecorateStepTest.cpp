// The brownie decorate step: the brownie, plate and tabs; painting a sauce out of the copy
// on pixels (nothing before a sauce, strokes keeping their sauce after another is picked,
// no paint for moves of a point or less); when painting is on; the cells' locks before and
// after the topping set is bought; the toppings' running tags; Undo; Next with nothing on
// and a reward under 30, once, to the brownie display scene.
#include "../common/ToppingDecoratePlay.h"

#include "engine/base/Array.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "recipes/brownie/Br_DecorateScene.h"
#include "recipes/brownie/Br_DisplayScene.h"

#include <string>

using testing_support::findByPicture;

namespace {

// Plays the decorate step with injected touches and reads the outcome from the scene's nodes and
// from the pixels of its paint texture. The layers explain most checks: the brownie lies at z 1,
// the sauce at 2, a copy of the brownie at 3 and toppings at 4, so a sauce shows only where the
// copy has been cut open or painted. The fixture opens the scene for a taste, and its helpers pick
// cells, draw strokes and read the copy. The tests go from the untouched scene through sauces,
// locks and toppings to the reward and the display scene.
constexpr int kFirstTab = Br_DecorateScene::kSauceTabTag;
const recipes_test::Rgb kBrownie1{0x4E, 0x34, 0x2E};
const recipes_test::Rgb kSauce1{0xE5, 0x39, 0x35};
const recipes_test::Rgb kSauce2{0xFF, 0xF1, 0x76};
// On the brownie and under the sauce, away from the pictures' captions.
const engine::Point kLeftStroke(90, 140);
// Strokes from here and from kLeftStroke run 40 points to the right. With a brush 24 wide they
// cover x 78 to 142 and 178 to 242, so neither can touch the other's pixels.
const engine::Point kRightStroke(190, 140);

class BrownieDecorateTest : public recipes_test::ToppingDecorateMovesTest {
protected:
    // Every test starts on taste 1; a test that needs another taste calls open again, which
    // replaces the running scene.
    void SetUp() override {
        ToppingDecorateMovesTest::SetUp();
        open(1);
    }
    // The cake type and the taste are set before the factory is called, so that the scene is built
    // with them. A first call runs the scene, a later one replaces it and steps twice to let the
    // change happen. The decorate pointer is fetched anew each time, as the old one belongs to the
    // replaced scene.
    void open(int taste) {
        setPlayer(100, 5);
        GameSharedService::getGameInstance()->cakeType = 5;
        GameSharedService::getGameInstance()->brownieTaste = taste;
        engine::Scene* scene = Br_DecorateScene::scene();
        ASSERT_NE(scene, nullptr);
        if (runningScene()) {
            director().replaceScene(scene);
            step(2);
        } else {
            runScene(scene);
        }
        decorate = running<Br_DecorateScene>();
        ASSERT_NE(decorate, nullptr);
    }
    // Index 4 belongs to cake type 5, as indexes count from zero.
    CH_CakeInfo* cake() { return QBUtilities::getCakeByIndex(4); }
    // Writes the purchase straight into the store, without going through the offer dialog. The
    // scene is not rebuilt, so a test opens a tab again before it looks at the locks.
    void buyToppingSet() {
        store().setBoolForKey(cake()->getDecorationKeyName().c_str(), true);
        store().flush();
    }
    // Both numbers count from zero: place is the tab from the left, index the cell in it.
    void pick(int place, int index) { ASSERT_NO_FATAL_FAILURE(pickAt(decorate, place, index, kFirstTab)); }
    // A finger put down at `from`, moved to `to` in moves of `stepLength`, lifted or not.
    void stroke(engine::Point from, engine::Point to, float stepLength = 4, bool lift = true) {
        input().touchDown(from);
        const float length = from.distance(to);
        // Stops short of the end, which gets a move of its own below, so the last move may be
        // shorter than stepLength. 40 points in moves of 4 give nine moves here, up to 36, and
        // then the one to 40.
        for (float done = stepLength; done < length; done += stepLength)
            input().touchMove(from + (to - from) * (done / length));
        input().touchMove(to);
        if (lift) input().touchUp(to);
    }
    // Reads the copy's texture, not the screen. Where the copy is cut open this does not give the
    // sauce underneath; use paintAlphaAt to see the hole.
    recipes_test::Rgb paintAt(engine::Point p) { return pixel(decorate->getPaintTexture(), p); }
    int paintAlphaAt(engine::Point p) {
        return decorate->getPaintTexture()->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }

    Br_DecorateScene* decorate = nullptr;
};

TEST_F(BrownieDecorateTest, TheCutBrownieLiesOnItsPlateUnderFourTabs) {
    engine::Sprite* holder = decorate->getDecorationHolder();
    engine::Layer* bottom = decorate->getBottomLayer();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getParent(), bottom);
    EXPECT_EQ(holder->getZOrder(), 4);
    EXPECT_EQ(holder->getPosition(), engine::Point(0, 0));
    engine::Sprite* plate = decorate->getPlateSprite();
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(findByPicture(bottom, "Brownie/ui_bg_3.png") == plate);
    EXPECT_EQ(plate->getZOrder(), 2);
    EXPECT_EQ(plate->getPosition(), engine::Point(160, 0));
    EXPECT_NE(findByPicture(bottom, "Uicommon/bj_bj_4.png"), nullptr);
    EXPECT_NE(findByPicture(runningRoot(), "Uicommon/bj_bj_1.jpg"), nullptr);

    engine::Sprite* brownie = decorate->getBrownieSprite();
    ASSERT_NE(brownie, nullptr);
    EXPECT_EQ(brownie->getParent(), holder);
    EXPECT_EQ(brownie->getZOrder(), 1);
    EXPECT_NEAR(brownie->getPositionY(), 149.28, 0.01);
    // Above the brownie at 1, with 2 left free for the sauce, which the copy therefore hides.
    EXPECT_EQ(decorate->getPaintTexture()->getZOrder(), 3);
    // The copy shows the brownie exactly.
    EXPECT_TRUE(near(paintAt(kLeftStroke), kBrownie1));
    // A point to the left of the brownie: the copy has to be transparent there, or it would cover
    // the plate and the backdrop.
    EXPECT_EQ(paintAlphaAt({20, 140}), 0);

    // The tabs share the width with five equal gaps, one at each end and three between. Tabs 60
    // wide would leave (320 - 240) / 5 = 16 for a gap and stand 76 apart.
    const float width = tabAt(decorate, 0, kFirstTab)->getContentSize().width;
    for (int place = 0; place < 4; ++place) {
        EXPECT_NEAR(centreOf(tabAt(decorate, place, kFirstTab)).y, 331.2, 0.01);
        if (place)
            EXPECT_NEAR(centreOf(tabAt(decorate, place, kFirstTab)).x - centreOf(tabAt(decorate, place - 1, kFirstTab)).x,
                        width + (320 - 4 * width) / 5, 0.01);
    }
    // The state before any pick: Next is open from the start, as a plain brownie may go on, while
    // Undo waits for something to take off.
    EXPECT_EQ(decorate->getTipBubble(), nullptr);
    EXPECT_TRUE(decorate->getNextItem()->isVisible());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    EXPECT_FALSE(decorate->isPainting());
}

TEST_F(BrownieDecorateTest, TheBrownieIsTheTastesOwnPicture) {
    // SetUp has already opened taste 1, so this also goes through the replacing of a running
    // scene.
    ASSERT_NO_FATAL_FAILURE(open(7));
    EXPECT_NE(findByPicture(decorate->getDecorationHolder(), "Brownie/zl_bln_bln_7.png"), nullptr);
}

TEST_F(BrownieDecorateTest, StrokesKeepTheirSauceWhenAnotherIsPicked) {
    // Before any sauce a touch paints nothing.
    stroke(kLeftStroke, kLeftStroke + engine::Point(40, 0));
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(20, 0)), kBrownie1));

    pick(0, 0);
    ASSERT_NE(decorate->getSauceSprite(), nullptr);
    EXPECT_EQ(decorate->getSauceSprite()->getZOrder(), 2);
    // The sauce sits 29.34 points above the brownie's position, at 178.62.
    EXPECT_NEAR(decorate->getSauceSprite()->getPositionY(), 149.28 + 0.163 * 180, 0.01);
    // Hidden by the copy until painted.
    EXPECT_TRUE(near(paintAt(kLeftStroke), kBrownie1));

    // While the finger is down the copy is cut open; lifted, the sauce is in the copy.
    stroke(kLeftStroke, kLeftStroke + engine::Point(40, 0), 4, false);
    // Alpha 0 is the hole through which the sauce below is seen during the stroke.
    EXPECT_EQ(paintAlphaAt(kLeftStroke + engine::Point(20, 0)), 0);
    input().touchUp(kLeftStroke + engine::Point(40, 0));
    // The lift fills the hole with the sauce's own pixels. This is what lets a stroke outlive its
    // sauce sprite when another sauce takes its place.
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(20, 0)), kSauce1));
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());

    pick(0, 1);
    stroke(kRightStroke, kRightStroke + engine::Point(40, 0));
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(20, 0)), kSauce1)) << "the old stroke changed its sauce";
    EXPECT_TRUE(near(paintAt(kRightStroke + engine::Point(20, 0)), kSauce2));
    EXPECT_TRUE(near(paintAt({160, 70}), kBrownie1)) << "unpainted brownie";
    // The second sauce is now the sprite under the copy, so the first colour checked above can
    // come only from the copy.
    EXPECT_TRUE(findByPicture(decorate->getDecorationHolder(), "Brownie/zl_jl_jl_2.png") == decorate->getSauceSprite());

    // Undo takes both sauces off; painting stays off until a sauce is picked again.
    pressUndo(decorate);
    EXPECT_EQ(decorate->getSauceSprite(), nullptr);
    EXPECT_FALSE(decorate->isPainting());
    // The copy must be whole again in both places, not just cut off from further painting.
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(20, 0)), kBrownie1));
    EXPECT_TRUE(near(paintAt(kRightStroke + engine::Point(20, 0)), kBrownie1));
    stroke(kLeftStroke, kLeftStroke + engine::Point(40, 0));
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(20, 0)), kBrownie1));
}

TEST_F(BrownieDecorateTest, MovesOfAPointOrLessPaintOnlyTheFirstPoint) {
    pick(0, 0);
    struct Case {
        float stepLength;
        engine::Point from;
        bool paintsFarEnd;
    };
    // The rows share one scene and one copy, so they lie at different heights. The closest two are
    // 20 points apart, more than the 12 points the brush reaches to either side of its centre.
    for (const Case& c : {Case{0.9f, {100, 120}, false}, Case{1.0f, {100, 195}, false}, Case{1.5f, {100, 215}, true}}) {
        SCOPED_TRACE(c.stepLength);
        const engine::Point to = c.from + engine::Point(30, 0);
        input().touchDown(c.from);
        // Steps of 0.9 end 29.7 points from the start and still must paint nothing more. The
        // distance that counts is therefore that of a single move, not the sum since the last
        // painted point.
        for (engine::Point p = c.from; p.x + c.stepLength <= to.x;) {
            p = p + engine::Point(c.stepLength, 0);
            input().touchMove(p);
        }
        input().touchUp(to);
        EXPECT_TRUE(near(paintAt(c.from), kSauce1)) << "the first point";
        // The brush is 24 points wide: 25 points on lies outside the first spot.
        EXPECT_EQ(near(paintAt(c.from + engine::Point(25, 0)), kSauce1), c.paintsFarEnd);
    }
}

TEST_F(BrownieDecorateTest, PaintingIsOnFromASaucePickUntilAToppingAClearOrALockedPick) {
    struct Move {
        const char* what;
        int place;   // -1: Undo
        int index;
        bool paintingAfter;
    };
    // Run in this order on one scene, as each row starts from the state the row before has left. A
    // sauce comes before each of the other moves, so that painting is on and the move has
    // something to turn off.
    const Move moves[] = {{"a sauce", 0, 0, true},   {"a candy", 1, 0, false}, {"a sauce", 0, 1, true},
                          {"Undo", -1, 0, false},    {"a sauce", 0, 0, true},  {"a locked fruit", 2, 4, false},
                          {"a sauce", 0, 1, true},   {"a locked sauce", 0, 6, false}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        if (m.place < 0) {
            pressUndo(decorate);
        } else {
            pick(m.place, m.index);
        }
        // A locked pick brings up the offer, which has to go before the next row taps a cell.
        if (auto* offer = running<CH_GetAllToppingDialog>()) offer->removeFromParent();
        EXPECT_EQ(decorate->isPainting(), m.paintingAfter);
    }
    // After the locked pick the last sauce does not paint.
    const engine::Point spot(100, 100);
    // The sauce picked in the row before the locked one must not be used in its place, so the
    // brownie stays bare here.
    stroke(spot, spot + engine::Point(10, 0));
    EXPECT_TRUE(near(paintAt(spot), kBrownie1));
}

TEST_F(BrownieDecorateTest, CellsThreeToEightOfEveryTabOfferTheToppingSetUntilItIsBought) {
    const char* thirdResult[] = {"Brownie/zl_jl_jl_3.png", "Brownie/zl_tg_tg_3.png", "Brownie/zl_sg_sg_3.png",
                                 "Brownie/zl_jg_jg_3.png"};
    const char* firstCell[] = {"Brownie/sl_jl_jl_1.png", "Brownie/sl_tg_tg_1.png", "Brownie/sl_sg_sg_1.png",
                               "Brownie/sl_jg_jg_1.png"};
    // The unbought pass has to come first, because the purchase is written to the store and stays
    // there for the second pass.
    for (bool bought : {false, true}) {
        if (bought) buyToppingSet();
        for (int place = 0; place < 4; ++place) {
            SCOPED_TRACE(std::string("tab ") + std::to_string(place) + (bought ? ", bought" : ", not bought"));
            ASSERT_NO_FATAL_FAILURE(openTabAt(decorate, place, kFirstTab));
            EXPECT_EQ(decorate->getSelectedTabTag(), kFirstTab + place);
            EXPECT_NE(findByPicture(openCell(place, 0), firstCell[place]), nullptr);
            // Index 2 is the third cell, so the first two are free in both passes.
            for (int i = 0; i < 8; ++i) EXPECT_EQ(openCell(place, i)->isLocked, !bought && i >= 2) << i;
            tapNode(openCell(place, 2));
            stepSeconds(0.4);
            CH_GetAllToppingDialog* offer = running<CH_GetAllToppingDialog>();
            EXPECT_EQ(offer != nullptr, !bought);
            // A locked cell must give the offer and no topping, an unlocked one the topping and no
            // offer; the picture and the dialog are checked as opposites.
            EXPECT_EQ(findByPicture(decorate->getDecorationHolder(), thirdResult[place]) != nullptr, bought);
            if (offer) offer->removeFromParent();
            // The first two cells work in both cases.
            pick(place, 1);
            // Assigns as well as compares: offer is looked up afresh, since the one found above
            // may have been removed.
            EXPECT_EQ(offer = running<CH_GetAllToppingDialog>(), nullptr);
        }
    }
}

TEST_F(BrownieDecorateTest, ToppingsCountOnFromOneTagAndOnlyTheNewestMoves) {
    struct Pick {
        int place;
        int tag;
    };
    KRTouchableSprite* previous = nullptr;
    // One count runs through candies, fruits and the fourth tab alike. The sauce in the middle
    // takes no number, so 3000002 stands twice and the next candy gets 3000003.
    for (const Pick& p : {Pick{1, 3000001}, Pick{3, 3000002}, Pick{0, 3000002}, Pick{1, 3000003}, Pick{2, 3000004}}) {
        SCOPED_TRACE(p.place);
        pick(p.place, 0);
        EXPECT_EQ(decorate->getLastToppingTag(), p.tag);
        KRTouchableSprite* newest = decorate->getNewestTopping();
        ASSERT_NE(newest, nullptr);
        EXPECT_EQ(newest->getTag(), p.tag);
        if (p.place == 0) continue;  // a sauce: nothing placed, the newest topping frozen
        // getLastTopping counts the tabs from 1, while place counts from 0.
        EXPECT_EQ(decorate->getLastTopping(p.place + 1), newest);
        EXPECT_EQ(newest->getZOrder(), 4);
        EXPECT_NEAR(newest->getPositionX(), 160, 0.01);
        // Toppings arrive at one fixed spot, 54 points above the brownie's position, at y 203.28.
        EXPECT_NEAR(newest->getPositionY(), 149.28 + 0.3 * 180, 0.01);
        EXPECT_TRUE(newest->getTouchEnabled());
        // Just one topping answers to the finger at a time, or a drag could take hold of an older
        // one lying at the same spot.
        if (previous) EXPECT_FALSE(previous->getTouchEnabled());
        previous = newest;
    }
    const engine::Point before = previous->getPosition();
    // The newest topping must follow the finger by exactly the distance dragged.
    dragNode(previous, centreOf(previous) + engine::Point(30, -20));
    EXPECT_EQ(previous->getPosition(), before + engine::Point(30, -20));

    // Undo takes every topping off, brings a fresh brownie and keeps the count.
    pressUndo(decorate);
    EXPECT_EQ(decorate->getNewestTopping(), nullptr);
    EXPECT_EQ(decorate->getLastTopping(2), nullptr);
    EXPECT_NE(decorate->getBrownieSprite(), nullptr);
    EXPECT_EQ(toppingCount(decorate), 2);  // the brownie and its copy
    pick(1, 1);
    // The count goes on from 3000004 rather than starting again, so a tag is not used twice within
    // the scene.
    EXPECT_EQ(decorate->getNewestTopping()->getTag(), 3000005);
}

// Next at once: the plain brownie, a reward under 30 that still ends, two presses paying
// once, and the display scene with the plate.
TEST_F(BrownieDecorateTest, NextWithNothingOnAndASmallRewardReachesTheDisplayOnce) {
    // With a single material left in the list the reward falls below 30, which the two assertions
    // below make sure of before the payment is tested.
    engine::RefPtr<engine::Array> kept(engine::Array::create());
    kept->addObject(cake()->materials->objectAtIndex(0));
    cake()->materials = kept;
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(4);
    ASSERT_GT(reward, 0);
    ASSERT_LT(reward, 30);
    // Taken before the first press, so that both taps hit the same point whatever the first one
    // does to the button.
    const engine::Point next = centreOf(decorate->getNextItem());
    input().tap(next);
    input().tap(next);
    ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished; }, 6))
        << "the reward never arrived";
    // Another second after the end gives a second payment time to show. The purse began at 100, so
    // 100 plus one reward proves that the two taps paid once.
    stepSeconds(1);
    EXPECT_EQ(coins(), 100 + reward);
    EXPECT_EQ(decorate->getFinishDialog()->panelSprite->getOpacity(), 255);
    // Fetched before OK is pressed, while the decorate scene is still there to ask. The display
    // scene takes over this same sprite instead of making another.
    engine::Sprite* plate = decorate->getPlateSprite();
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    auto* display = stepUntilRunning<Br_DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_GT(display->getEatTexture()->pixelAt(70, 130).a, 0) << "the brownie's picture";
    EXPECT_EQ(display->getEatTexture()->pixelAt(20, 60).a, 0) << "the plate is not in the picture";
}

TEST_F(BrownieDecorateTest, APaintingFingerHeldAcrossNextPaintsNoMore) {
    pick(0, 0);
    input().touchDown(kLeftStroke, 1);
    // A second finger presses Next while finger 1 is still down, so the painting touch sees no
    // lift before the stage changes.
    input().tap(centreOf(decorate->getNextItem()), 2);
    ASSERT_EQ(decorate->getStage(), CK_OrnamentCakeScene::Stage::Rewarding);
    input().touchMove(kLeftStroke + engine::Point(40, 0), 1);
    input().touchUp(kLeftStroke + engine::Point(40, 0), 1);
    // 30 points on lies well outside the first spot, which reaches 12, so sauce here could come
    // only from the move made after Next.
    EXPECT_TRUE(near(paintAt(kLeftStroke + engine::Point(30, 0)), kBrownie1));
}

}  // namespace
