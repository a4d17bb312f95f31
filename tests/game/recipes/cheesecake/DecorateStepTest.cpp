// The cheesecake's decorate step: locks per tab by the cake's decoration key, the topping
// set bought through its dialog, jam rubbed in (checked on the pixels), stamps that rubbing
// never erases, Undo back to the plain cake, the reward wait, and the hand-over.
#include "../common/DecoratePlay.h"

#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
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
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/common/StepTextures.h"

#include <cstdlib>
#include <string>
#include <vector>

using testing_support::findByTag;
using testing_support::findNode;

namespace {

using Stage = CK_OrnamentCakeScene::Stage;
using recipes_test::Rgb;

// Colours of the placeholder pictures.
constexpr Rgb kPlainCake{0xFF, 0xE0, 0xB2};  // "amx_yw.png"
// Picked as cell 3 of tab kind 2: cells count from 0, the pictures from 1.
constexpr Rgb kJam4{0xC2, 0x18, 0x5B};       // "dgys0_d4.png"
constexpr Rgb kJam2{0x7B, 0x1F, 0xA2};       // "dgys0_d2.png"
constexpr Rgb kChocolate{0x4E, 0x34, 0x2E};  // "zl_qkl_qkl_1.png"

// Each test starts with cake type 1 open and 100 coins. Tests that need another cake or purse call
// startOver(), open() or setPlayer() themselves.
class DecorateStepTest : public recipes_test::DecoratePlayTest<CK_OrnamentCakeScene> {
protected:
    // The base set-up comes first, then the purse, then the scene. A fatal failure inside open()
    // during set-up makes GoogleTest skip the test body, so the body can use `decorate` without a
    // null check.
    void SetUp() override {
        DecoratePlayTest::SetUp();
        setPlayer(100, 1);
        open();
    }
    void open(int cakeType = 1) {
        // Set before the scene is built, since the cake type decides which plain cake the scene
        // shows.
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(CK_OrnamentCakeScene::scene());
        decorate = running<CK_OrnamentCakeScene>();
        ASSERT_NE(decorate, nullptr);
    }

    // One stroke within a single frame, ending exactly at `to`. From (110, 190) to (140, 190) the
    // default 12 moves are 2.5 points apart; a shorter stroke can take fewer moves and keep that
    // spacing, as 10 points in 4 moves does.
    void rub(engine::Point from, engine::Point to, int moves = 12) {
        input().touchDown(from);
        // The cast matters: i / moves in integers would be 0 until the last move, and the finger
        // would jump in one go.
        for (int i = 1; i <= moves; ++i) input().touchMove(from + (to - from) * (static_cast<float>(i) / moves));
        input().touchUp(to);
    }
};

// A macro rather than a function, so a failure is reported at the line of the test that used it.
// `point` is evaluated several times, so pass a plain value without side effects.
#define EXPECT_SHOWS(point, colour)                                                              \
    do {                                                                                         \
        const Rgb got = shownAt(point);                                                          \
        EXPECT_TRUE(near(got, colour)) << "at (" << (point).x << ", " << (point).y << "): " << got.r \
                                       << "," << got.g << "," << got.b;                          \
    } while (0)

TEST_F(DecorateStepTest, SceneLayersTabsAndNextFromTheStart) {
    engine::Scene* scene = runningScene();
    EXPECT_EQ(decorate->getZOrder(), 1);
    EXPECT_EQ(decorate->getMainLayer()->getZOrder(), 1);
    EXPECT_EQ(decorate->getTabLayer()->getZOrder(), 2);
    EXPECT_EQ(decorate->getTopToolBar()->getZOrder(), 5);
    // Two Next items exist: the bar's stays hidden, while the step's own is visible from the start
    // because decorating is optional.
    EXPECT_FALSE(decorate->getTopToolBar()->getNextItem()->isVisible());
    EXPECT_EQ(decorate->getMainLayer()->getParent(), scene);
    ASSERT_NE(decorate->getNextItem(), nullptr);
    EXPECT_TRUE(decorate->getNextItem()->isVisible());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // The first tab is invisible but keeps its place: four evenly spaced slots.
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        engine::Node* tab = findByTag(decorate->getTabLayer(), 1000 + i);
        ASSERT_NE(tab, nullptr);
        // Tabs carry the tags 1000 to 1003; only 1000 is invisible.
        EXPECT_EQ(tab->isVisible(), i != 0);
        xs.push_back(centreOf(tab).x);
    }
    EXPECT_NEAR(xs[1] - xs[0], xs[3] - xs[2], 0.01);
    EXPECT_NEAR(xs[1] - xs[0], 76, 0.01);
    // The plain cake lies in the jam texture: the cake sprite itself is gone.
    EXPECT_SHOWS(engine::Point(110, 190), kPlainCake);
    // The jam texture can also be found by its tag in the cake layer, and must be the same object
    // that the getter returns.
    EXPECT_EQ(decorate->getCakeLayer()->getChildByTag(CK_OrnamentCakeScene::kJamTextureTag),
              decorate->getJamTexture());
}

TEST_F(DecorateStepTest, CellsFromTheThirdAreLockedUntilTheToppingSetIsBought) {
    struct Tab {
        int kind;
        int cells;
    };
    // Not bought comes first, because the purchase is not taken back. The scene stays open across
    // both rounds, so the locks must follow the store each time a picker opens.
    for (bool bought : {false, true}) {
        if (bought) buyToppingSet();
        for (const Tab& tab : {Tab{2, 6}, Tab{3, 8}, Tab{4, 8}}) {
            SCOPED_TRACE("kind " + std::to_string(tab.kind) + (bought ? ", bought" : ", not bought"));
            openTab(tab.kind);
            EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
            for (int i = 0; i < tab.cells; ++i) {
                QBMenuLockItemImage* c = cell(tab.kind, i);
                ASSERT_NE(c, nullptr) << i;
                // Cells 0 and 1 are free in each tab; from cell 2 on the lock depends on the
                // purchase.
                const bool locked = !bought && i >= 2;
                EXPECT_EQ(c->isLocked, locked) << i;
                EXPECT_EQ(c->getChildByTag(CK_OrnamentCakeScene::kLockBadgeTag) != nullptr, locked) << i;
            }
            // One past the last cell must be missing, which makes the cell counts in the table
            // exact and not just minimums.
            EXPECT_EQ(cell(tab.kind, tab.cells), nullptr);
            // The picker is closed and given time to leave before the next tab is opened.
            QBScrollView::removePopScrollView();
            stepSeconds(0.4);
        }
    }
}

TEST_F(DecorateStepTest, ALockedCellSellsTheSetAndTheNextPickerIsOpen) {
    const int price = cake()->getDecorationCoinssNum();
    // The purse holds exactly the price, so the 0 coins checked below show both that the exact sum
    // is enough and that all of it is charged.
    setPlayer(price, 1);
    pick(3, 5);
    auto* dialog = running<CH_GetAllToppingDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), 50);
    // Tapping a locked cell only opens the dialog; no topping may land on the cake.
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    dialog->clickGetCoins(nullptr);
    step();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(store().getBoolForKey(cake()->getDecorationKeyName().c_str(), false));
    EXPECT_EQ(running<CH_GetAllToppingDialog>(), nullptr);
    // The lock is read from a newly opened picker, the one a player would see after buying.
    openTab(3);
    EXPECT_FALSE(cell(3, 5)->isLocked);
}

TEST_F(DecorateStepTest, JamShowsWhereTheFingerPassedEarlierRubbingStaysAndStampsAreNeverErased) {
    // Jam 4 is cell 3, which is locked until the set is bought.
    buyToppingSet();
    pick(2, 3);  // jam 4
    EXPECT_TRUE(decorate->isJamPaintingOn());
    rub({110, 190}, {140, 190});
    // Three probes: the middle of the stroke, a point at the same height beyond its end, and one
    // 60 points below it. Jam must show at the first alone.
    EXPECT_SHOWS(engine::Point(125, 190), kJam4);
    EXPECT_SHOWS(engine::Point(210, 190), kPlainCake);
    EXPECT_SHOWS(engine::Point(125, 130), kPlainCake);

    // Jam 2: the jam-4 strip is now part of the cake top; new rubbing shows jam 2, there too.
    pick(2, 1);
    // Checked before any new rubbing: choosing another jam must not recolour what is already
    // there.
    EXPECT_SHOWS(engine::Point(125, 190), kJam4);
    rub({200, 130}, {220, 130});
    EXPECT_SHOWS(engine::Point(210, 130), kJam2);
    EXPECT_SHOWS(engine::Point(125, 190), kJam4);
    rub({120, 190}, {130, 190}, 4);
    EXPECT_SHOWS(engine::Point(125, 190), kJam2);

    // A topping dragged onto the cake and fixed by the next tab tap; rubbing over it keeps it.
    pick(3, 0);
    KRTouchableSprite* topping = decorate->getPendingTopping();
    ASSERT_NE(topping, nullptr);
    // A new topping waits at this fixed place until it is dragged; the hand-over test relies on
    // the same spot.
    EXPECT_EQ(topping->getPosition(), engine::Point(160, 192));
    dropOn(topping, {170, 150});
    pick(2, 0);  // the tab tap stamps it; jam 1 is being painted
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    EXPECT_TRUE(decorate->getStampTexture()->isVisible());
    // The stroke passes through (170, 150), where the topping was dropped, so jam 1 is rubbed
    // right across the stamp.
    rub({160, 150}, {180, 150});
    EXPECT_SHOWS(engine::Point(156, 136), kChocolate);  // off the picture's caption

    // Painting stops with a tab tap; rubbing then changes nothing.
    openTab(4);
    QBScrollView::removePopScrollView();
    stepSeconds(0.4);
    EXPECT_FALSE(decorate->isJamPaintingOn());
    // Compared with the colour seen just before, so the check needs no assumption about what lies
    // at this point.
    const Rgb before = shownAt({115, 130});
    rub({110, 130}, {120, 130});
    EXPECT_TRUE(near(shownAt({115, 130}), before));

    // Undo: the plain cake, no jam, no toppings, painting off, Undo hidden.
    tapNode(decorate->getUndoMenu()->getChildren().front().get());
    step();
    // One probe for each thing put on the cake: the strip rubbed twice, the separate jam 2 stroke
    // and the stamped topping.
    for (engine::Point p : {engine::Point(125, 190), engine::Point(210, 130), engine::Point(156, 136)})
        EXPECT_SHOWS(p, kPlainCake);
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    EXPECT_FALSE(decorate->isJamPaintingOn());

    // A jam after Undo rubs as on a fresh cake.
    pick(2, 3);
    rub({110, 190}, {140, 190});
    EXPECT_SHOWS(engine::Point(125, 190), kJam4);
    // The old jam 2 stroke must not come back together with the new jam.
    EXPECT_SHOWS(engine::Point(210, 130), kPlainCake);
}

TEST_F(DecorateStepTest, UndoShowsThePlainCakeOfTheCakeType) {
    struct Row {
        int cakeType;
        Rgb plain;
    };
    // Each type has its own plain colour, so an Undo that restored a fixed picture would fail on
    // at least two rows.
    for (const Row& row : {Row{14, {0xC5, 0xE1, 0xA5}}, Row{12, {0xF8, 0xBB, 0xD0}}, Row{1, kPlainCake}}) {
        SCOPED_TRACE(row.cakeType);
        startOver();
        open(row.cakeType);
        EXPECT_SHOWS(engine::Point(110, 190), row.plain);
        pick(2, 0);
        // The stroke runs over x = 110, the probed point, so the check after Undo looks at a place
        // that had been rubbed.
        rub({100, 190}, {130, 190});
        decorate->unDoToClearRenderTexture();
        EXPECT_SHOWS(engine::Point(110, 190), row.plain);
    }
}

TEST_F(DecorateStepTest, NextWaitsForThePurseThenPopsThePanelForAnyReward) {
    struct Row {
        const char* name;
        int materialsKept;  // -1: all of the catalogue's
    };
    for (const Row& row : {Row{"the catalogue's reward", -1}, Row{"a reward under 30", 1}, Row{"a reward of 0", 0}}) {
        SCOPED_TRACE(row.name);
        startOver();
        setPlayer(100, 1);
        // The catalogue is cut down before open(), so the scene and the reward calculation both
        // see the shorter list. Keeping 1 material gives a small reward and keeping 0 leaves an
        // empty list; -1 leaves the catalogue alone.
        if (row.materialsKept >= 0) {
            engine::RefPtr<engine::Array> kept(engine::Array::create());
            for (int i = 0; i < row.materialsKept; ++i) kept->addObject(cake()->materials->objectAtIndex(i));
            cake()->materials = kept;
        }
        open();
        const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(0);
        // Confirms that the cut lists really give the rewards the rows are named after; otherwise
        // the three rows could all test the same case.
        if (row.materialsKept == 0) {
            EXPECT_EQ(reward, 0);
        } else if (row.materialsKept == 1) {
            EXPECT_GT(reward, 0);
            EXPECT_LT(reward, 30);
        }
        tapNode(decorate->getNextItem());
        EXPECT_EQ(decorate->getStage(), Stage::Rewarding);
        // Next is disabled as soon as it is tapped, so the reward cannot be started twice.
        EXPECT_FALSE(decorate->getNextItem()->isEnabled());
        // The target is already fixed here, while the purse is still to reach it.
        EXPECT_EQ(decorate->getTargetCoins(), 100 + reward);
        CH_FinishGetCoinsDialog* dialog = decorate->getFinishDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getZOrder(), 50);
        // The dialog exists from the tap on, but its panel stays fully transparent until the stage
        // is Finished, when the opacity is 255.
        EXPECT_EQ(dialog->panelSprite->getOpacity(), 0);
        // The modal layer takes every touch: a tab does nothing now.
        tapNode(findByTag(decorate->getTabLayer(), 1001));
        step();
        EXPECT_EQ(findNode<QBScrollView>(runningScene()), nullptr);

        // The zero reward must get here too: the wait has to end even when the purse has nothing
        // to gain.
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == Stage::Finished; }, 4));
        EXPECT_EQ(coins(), 100 + reward);
        EXPECT_EQ(dialog->panelSprite->getOpacity(), 255);
        // Time for the pop-in to end, so the scale is read at rest.
        stepSeconds(0.35);
        EXPECT_EQ(dialog->panelSprite->getScale(), 1.0f);
        EXPECT_EQ(dialog->colorLayer->getOpacity(), 150);
        stepSeconds(1);
        EXPECT_EQ(coins(), 100 + reward);  // the bar's tick has ended
    }
}

TEST_F(DecorateStepTest, OkHandsTheBackgroundPlateAndFlattenedCakeToTheDisplayScene) {
    buyToppingSet();
    pick(2, 3);
    rub({110, 190}, {140, 190});
    pick(3, 0);  // left pending: OK stamps it
    tapNode(decorate->getNextItem());
    ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == Stage::Finished; }, 4));
    stepSeconds(0.3);
    // Taken before OK, because the same node, not a copy, must turn up under the display scene's
    // content node.
    engine::Node* plate = decorate->getPlateSprite();
    decorate->getFinishDialog()->clickOkCallBack(nullptr);
    // Checked before the display scene is waited for: OK itself must record the cake as made.
    EXPECT_TRUE(store().getBoolForKey(cake()->getMakeKeyName().c_str(), false));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_NE(display->getBackdrop(), nullptr);
    engine::RenderTexture* eaten = display->getEatTexture();
    ASSERT_NE(eaten, nullptr);
    // Reads the texture handed over rather than the screen, so the plate and backdrop cannot
    // colour the result. Comparing red alone is enough for these colours: 194 for jam 4, 78 for
    // chocolate and 255 for the plain cake.
    auto pixel = [&](int x, int y) { return eaten->getTexture()->getSurface().pixel(x, y); };
    EXPECT_EQ(pixel(125, 190).r, kJam4.r);
    // The topping was never dragged, so its centre is still at (160, 192). This point is 14 left
    // of and 14 below it, the same offset as (156, 136) from (170, 150) in the rubbing test.
    EXPECT_EQ(pixel(146, 178).r, kChocolate.r);  // the pending topping, stamped
    EXPECT_EQ(pixel(210, 130).r, kPlainCake.r);
    // Outside the cake the flattened texture must stay transparent, or it would cover the plate
    // and background behind it.
    EXPECT_EQ(pixel(10, 10).a, 0);
}

}  // namespace
