// The material shop: the need list and board, buying with exactly enough and too few coins,
// the board's up and down moves, the first-cake tutorial, and Next into the recipe line.
#include "ShopTest.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/MenuItemSprite.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeNeedMaterialOb.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CoinsNotEnoughDialog.h"

#include <utility>
#include <vector>

namespace {

using shop_testing::findNode;

// The owned count's colour once it reaches the need, also when both are zero.
constexpr engine::Color3B kGreen{0, 255, 0};
// The owned count's colour while it is below the need.
constexpr engine::Color3B kRed{255, 0, 0};
// The tint of picker cells that the tutorial has switched off.
constexpr engine::Color3B kGrey{50, 50, 50};

bool sameColour(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Cheesecake (type 1) needs materials 1, 2, 4, 5, 6 once and 3 twice.
const std::vector<std::pair<int, int>> kCheesecakeNeeds = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}};
// A material the cheesecake does not need.
constexpr int kNotNeeded = 7;

class MaterialShopTest : public shop_testing::ShopTest {
protected:
    engine::Label* ownedLabelNode(int number) {
        return dynamic_cast<engine::Label*>(boardCell(number)->getChildByTag(CH_PrepareMaterialScene::kOwnedLabelTag));
    }
    // A board cell has an owned label, known by its tag, and a need label, found here as the first
    // label without that tag. If there is none, the returned text makes the comparison fail with a
    // readable message.
    std::string needLabel(int number) {
        for (const auto& child : boardCell(number)->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()))
                if (label->getTag() != CH_PrepareMaterialScene::kOwnedLabelTag) return label->getString();
        return "(none)";
    }
    // Counts the marks instead of looking for one, so that a second mark laid over the first by a
    // later purchase would show up as 2.
    int checkMarks(int number) {
        return static_cast<int>(testing_support::findAllByPicture(boardCell(number), "UiHall/ui_dgt.png").size());
    }
    // A tap on the part of the board that shows above the bottom of the screen.
    void tapBoard() {
        KRTouchableSprite* board = shop()->getMaterialBoard();
        const engine::Size size = board->getContentSize();
        // The point lies 10 points under the board's top edge and is converted at the moment of
        // the tap, so the same helper hits the board whether it is down, moving or up.
        input().tap(board->convertToWorldSpace(engine::Point(size.width / 2, size.height - 10)));
    }
    // A point of the tool bar's strip away from its buttons.
    engine::Point stripPoint() {
        // The point is taken from the strip's own size and converted to world points, so it
        // follows the strip wherever the tool bar puts it.
        engine::Sprite* strip = shop()->getToolBar()->getBackgroundSprite();
        const engine::Size size = strip->getContentSize();
        return strip->convertToWorldSpace(engine::Point(size.width * 0.5f, size.height * 0.5f));
    }
    bool cellEnabled(int number) { return pickerCell(number)->isEnabled(); }
    engine::Color3B cellColour(int number) {
        return static_cast<engine::MenuItemSprite*>(pickerCell(number))->getColor();
    }
    void buyAllOf(const std::vector<std::pair<int, int>>& needs) {
        for (const auto& [number, count] : needs)
            for (int i = 0; i < count; ++i) buy(number);
        stepSeconds(1.2);  // the last flight lands
    }
};

TEST_F(MaterialShopTest, AMaterialListedTwiceIsOneBoardCellAndNextWaitsForBothUnits) {
    setPlayer(200, 3);
    openShop(1);

    std::vector<std::pair<int, int>> needs;
    for (const auto& object : shop()->getNeedList()->items()) {
        auto* need = static_cast<CH_CakeNeedMaterialOb*>(object.get());
        needs.emplace_back(need->materialIndex, need->needNum);
    }
    // The two listings of material 3 come out as one entry with a need of 2, in the place of the
    // first, so six entries stand for seven units.
    EXPECT_EQ(needs, kCheesecakeNeeds);
    // The board has a cell for each of the 25 materials, needed or not, which is why material 7
    // can be asked for its labels below.
    EXPECT_EQ(shop()->getBoardCells()->count(), 25u);
    EXPECT_EQ(needLabel(3), "/2");
    EXPECT_EQ(needLabel(kNotNeeded), "/0");
    EXPECT_EQ(ownedLabel(3), "0");
    EXPECT_TRUE(sameColour(ownedLabelNode(3)->getColor(), kRed));
    // Owning 0 of a needed 0 already meets the need, so this count is green, while 0 of 2 for
    // material 3 is red.
    EXPECT_TRUE(sameColour(ownedLabelNode(kNotNeeded)->getColor(), kGreen));
    EXPECT_FALSE(nextShown());

    int spent = 0;
    // Material 3 comes last so that, after one unit of each, its second unit is the one thing that
    // still keeps Next hidden.
    for (int number : {1, 2, 4, 5, 6, 3}) {
        buy(number);
        spent += price(number);
    }
    stepSeconds(1.2);
    EXPECT_EQ(ownedLabel(3), "1");
    EXPECT_TRUE(sameColour(ownedLabelNode(3)->getColor(), kRed));
    EXPECT_EQ(checkMarks(3), 0);
    EXPECT_EQ(checkMarks(1), 1);
    EXPECT_FALSE(nextShown()) << "one unit of the twice-listed material is still missing";

    // No wait for the flight to land follows this purchase: the stored count, the label, the check
    // mark and Next have to change with the purchase itself.
    buy(3);
    spent += price(3);
    EXPECT_EQ(owned(3), 2);
    EXPECT_EQ(ownedLabel(3), "2");
    EXPECT_TRUE(sameColour(ownedLabelNode(3)->getColor(), kGreen));
    EXPECT_EQ(checkMarks(3), 1);
    EXPECT_TRUE(nextShown());

    // Past the need: still one check mark and a green count.
    buy(3);
    spent += price(3);
    stepSeconds(1.2);
    EXPECT_EQ(ownedLabel(3), "3");
    EXPECT_TRUE(sameColour(ownedLabelNode(3)->getColor(), kGreen));
    EXPECT_EQ(checkMarks(3), 1);
    EXPECT_EQ(coins(), 200 - spent);
}

TEST_F(MaterialShopTest, CountsLeftFromEarlierCakesCountAndNextShowsAtOnce) {
    setPlayer(0, 3);
    // One more than needed, for example 3 of material 3 where 2 are enough, so a test for equality
    // in place of "at least" would keep Next hidden.
    for (const auto& [number, count] : kCheesecakeNeeds) setOwned(number, count + 1);
    // The cake type is set and the scene run by hand here, because the first check has to come
    // before the drop-in is over. The type must be set before scene() builds the shop.
    GameSharedService::getGameInstance()->cakeType = 1;
    runScene(CH_PrepareMaterialScene::scene());
    EXPECT_TRUE(nextShown()) << "shown on entering, before the drop-in ends";
    stepSeconds(1.0);

    // The arrow points at Next: its top centre on the bottom centre of the item.
    engine::Sprite* arrow = shop()->getTipArrow();
    EXPECT_EQ(arrow->getParent(), shop()->getArrowLayer());
    engine::Node* next = shop()->getToolBar()->getNextItem();
    const engine::Point nextBottom = next->convertToWorldSpace(engine::Point(next->getContentSize().width / 2, 0));
    const engine::Point arrowTop = arrow->convertToWorldSpace(
        engine::Point(arrow->getContentSize().width / 2, arrow->getContentSize().height));
    EXPECT_NEAR(arrowTop.x, nextBottom.x, 0.5);
    EXPECT_GE(arrowTop.y, nextBottom.y - 0.5);
    // 25 d are 12.5 points. The arrow may be at any point of its bobbing when it is measured, so
    // its top may lie from Next's bottom edge up to 12.5 points above it, with half a point of
    // tolerance at each end.
    EXPECT_LE(arrowTop.y, nextBottom.y + 25 * 0.5 + 0.5) << "bobbing by 25 d from under Next";
}

TEST_F(MaterialShopTest, WithNothingNeededTheLineStandsAtTheTopAndNextShowsAtOnce) {
    setPlayer(0, 3);
    // Cake type 1 is index 0. The list has to be emptied before openShop, since the need list is
    // read from the cake when the shop opens.
    QBUtilities::getCakeByIndex(0)->materials = engine::Array::create();
    openShop(1);
    EXPECT_EQ(shop()->getNeedList()->count(), 0u);
    EXPECT_TRUE(nextShown());
    engine::Sprite* line = testing_support::findByPicture(shop()->getMaterialBoard(), "UiHall/hall_line.png");
    ASSERT_NE(line, nullptr);
    const float gq = engine::TextureCache::instance().addImage("UiHall/hall_gq.png")->getContentSize().height;
    // The 810 d are 405 points; the rest is 0.7 of the height of hall_gq.png, read from the
    // texture so that the check follows the picture's size.
    EXPECT_FLOAT_EQ(line->getPositionY(), 810 * 0.5f + 0.7f * gq);
}

// The two cases stand on either side of the limit. A purse equal to the price is emptied by the
// purchase; one coin less must leave the purse, the stored count and the label untouched and open
// the dialog.
TEST_F(MaterialShopTest, APurchaseWithExactlyEnoughCoinsPaysAndOneCoinShortOpensTheCoinDialog) {
    struct Case {
        const char* name;
        // Added to the price at run time, so the cases stay on the limit if the price of the
        // material changes.
        int coinsMore;  // coins beyond the price
        bool bought;
    };
    const Case cases[] = {{"exactly enough", 0, true}, {"one coin short", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        const int number = 2;
        setPlayer(price(number) + c.coinsMore, 3);
        setOwned(number, 0);
        openShop(1);
        buy(number);
        auto* dialog = findNode<CH_CoinsNotEnoughDialog>(runningScene());
        if (c.bought) {
            EXPECT_EQ(coins(), 0);
            EXPECT_EQ(owned(number), 1);
            EXPECT_EQ(ownedLabel(number), "1");
            EXPECT_EQ(dialog, nullptr);
        } else {
            EXPECT_EQ(coins(), price(number) - 1);
            EXPECT_EQ(owned(number), 0);
            EXPECT_EQ(ownedLabel(number), "0");
            // An ASSERT, because the two lines after it use the dialog.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getParent(), runningScene());
            EXPECT_EQ(dialog->getZOrder(), 51);
        }
    }
}

TEST_F(MaterialShopTest, TheBoardRisesOverAModalLayerIgnoresTapsWhileMovingAndFreezesThePicker) {
    setPlayer(200, 3);
    openShop(1);
    CH_MaterialScrollView* view = picker();
    KRTouchableSprite* board = shop()->getMaterialBoard();
    // Measured in world points, since the board changes its parent on the way up and back and its
    // own position would then be relative to a different node.
    const float downY = board->convertToWorldSpace(engine::Point()).y;

    tapBoard();
    EXPECT_TRUE(shop()->isBoardMoving());
    auto* modal = dynamic_cast<QBUI::QBPopLayer*>(shop()->getPopupHost()->getChildByTag(CH_PrepareMaterialScene::kModalLayerTag));
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(board->getParent(), modal);
    EXPECT_NEAR(board->convertToWorldSpace(engine::Point()).y, downY, 1.0) << "same screen place";
    step(3);
    // If this tap counted, it would turn the board round or start another move, and the checks for
    // a board at rest and up would fail.
    tapBoard();  // during the move: ignored
    stepSeconds(0.3);
    EXPECT_FALSE(shop()->isBoardMoving());
    EXPECT_TRUE(shop()->isBoardUp());
    EXPECT_FALSE(view->isMoveEnabled());
    // Its top edge 70 d below the top of the design area.
    EXPECT_NEAR(board->convertToWorldSpace(engine::Point(0, board->getContentSize().height)).y, 480 - 35, 1.0);

    // While up, the modal layer swallows a tap on a picker cell.
    const int coinsBefore = coins();
    tapNode(pickerCell(1));
    step();
    // The picker is still in its place below the modal layer, so a tap that got through would buy
    // material 1 and change both the purse and the stored count.
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(owned(1), 0);

    // The board itself still takes a tap (it re-registered ahead of the modal layer).
    tapBoard();
    EXPECT_TRUE(shop()->isBoardMoving());
    stepSeconds(0.3);
    EXPECT_FALSE(shop()->isBoardUp());
    EXPECT_EQ(board->getParent(), shop()->getBoardLayer());
    // An empty popup host shows that the modal layer went away with the move down. If it stayed,
    // it would go on swallowing touches meant for the picker.
    EXPECT_TRUE(shop()->getPopupHost()->getChildren().empty());
    EXPECT_TRUE(view->isMoveEnabled());
    EXPECT_NEAR(board->convertToWorldSpace(engine::Point()).y, downY, 1.0);
}

TEST_F(MaterialShopTest, AMaterialNotNeededIsBoughtFliesToTheLowerSectionAndTheBoardComesDownAfter) {
    setPlayer(200, 3);
    openShop(1);
    buy(kNotNeeded);
    EXPECT_EQ(owned(kNotNeeded), 1);
    EXPECT_EQ(coins(), 200 - price(kNotNeeded));
    EXPECT_EQ(ownedLabel(kNotNeeded), "1");
    EXPECT_TRUE(sameColour(ownedLabelNode(kNotNeeded)->getColor(), kGreen));
    // The purchase is already booked and the label already changed while the picture is still in
    // flight; the landing is not what counts the material.
    EXPECT_EQ(shop()->getFlyLayer()->getChildren().size(), 1u);
    stepSeconds(0.3);
    EXPECT_TRUE(shop()->isBoardUp()) << "raised to show where the material lands";
    stepSeconds(1.0);
    // After the landing nothing may be left over: the flying picture is gone, the board is down
    // and at rest, the modal layer is removed and the picker can move again.
    EXPECT_TRUE(shop()->getFlyLayer()->getChildren().empty());
    EXPECT_FALSE(shop()->isBoardUp());
    EXPECT_FALSE(shop()->isBoardMoving());
    EXPECT_TRUE(shop()->getPopupHost()->getChildren().empty());
    EXPECT_TRUE(picker()->isMoveEnabled());
}

TEST_F(MaterialShopTest, AHeldTouchOnTheBarStripFreezesThePickerAndReleasesItAfter) {
    setPlayer(200, 3);
    openShop(1);
    // Finger 0 stays down until the touchUp below, and the freeze lasts exactly as long. Both the
    // scrolling and the cells are switched off, since a tap on a cell needs no scrolling.
    input().touchDown(stripPoint(), 0);
    EXPECT_TRUE(shop()->isPickerFrozen());
    EXPECT_FALSE(picker()->isMoveEnabled());
    EXPECT_FALSE(cellEnabled(1));
    // A second finger on a cell buys nothing meanwhile.
    const engine::Point cell = testing_support::PlayTest::centreOf(pickerCell(1));
    input().touchDown(cell, 1);
    input().touchUp(cell, 1);
    step();
    // The second finger goes down and up while the cells are off, so its tap must neither buy now
    // nor be made up for when the strip is released.
    EXPECT_EQ(owned(1), 0);
    input().touchUp(stripPoint(), 0);
    EXPECT_FALSE(shop()->isPickerFrozen());
    EXPECT_TRUE(picker()->isMoveEnabled());
    EXPECT_TRUE(cellEnabled(1));
    buy(1);
    EXPECT_EQ(owned(1), 1);
}

TEST_F(MaterialShopTest, TheTutorialLeavesOnlyTheNextMissingMaterialTappable) {
    setPlayer(80, 1, false);
    openShop(1);
    EXPECT_FALSE(shop()->getToolBar()->getLevelPanel()->isVisible());

    // The tutorial goes through the needs in list order and stays on a material until its need is
    // met, so material 3 is offered twice in a row and the loop makes seven rounds.
    for (const auto& [number, count] : kCheesecakeNeeds) {
        for (int unit = 0; unit < count; ++unit) {
            SCOPED_TRACE("material " + std::to_string(number) + ", unit " + std::to_string(unit + 1));
            // Long enough for the picture of the purchase before to land and for the tutorial to
            // move on to the next cell.
            stepSeconds(1.2);
            for (int other = 1; other <= 25; ++other) {
                EXPECT_EQ(cellEnabled(other), other == number) << "cell " << other;
                EXPECT_TRUE(sameColour(cellColour(other), other == number ? engine::kWhite : kGrey)) << "cell " << other;
            }
            // The arrow stands in the picker under the cell.
            EXPECT_EQ(shop()->getTipArrow()->getParent(), picker()->getContainer());
            // A grey cell of the same shelf does nothing.
            const int otherCell = number % 4 == 0 ? number - 1 : number + 1;
            const int before = owned(otherCell);
            tapNode(pickerCell(otherCell));
            step();
            EXPECT_EQ(owned(otherCell), before);
            tapNode(pickerCell(number));
            step();
        }
    }
    stepSeconds(1.2);
    EXPECT_TRUE(nextShown());
    // With all needs met the tutorial leaves no cell on; Next is what remains to be tapped.
    for (int number = 1; number <= 25; ++number) {
        EXPECT_FALSE(cellEnabled(number));
        EXPECT_TRUE(sameColour(cellColour(number), kGrey));
    }

    // A touch on the strip enables the cells again when it ends; they stay grey.
    input().tap(stripPoint());
    for (int number = 1; number <= 25; ++number) {
        EXPECT_TRUE(cellEnabled(number));
        EXPECT_TRUE(sameColour(cellColour(number), kGrey));
    }
}

TEST_F(MaterialShopTest, NextDispatchesOnceAfterTheWaitWithASlideInFromTheRight) {
    setPlayer(0, 3);
    for (const auto& [number, count] : kCheesecakeNeeds) setOwned(number, count);
    openShop(1);
    ASSERT_TRUE(nextShown());
    engine::Node* next = shop()->getToolBar()->getNextItem();

    // Two fingers on Next in one frame, then one more tap during the wait.
    const engine::Point at = testing_support::PlayTest::centreOf(next);
    // Both fingers press and release Next in the same frame, which could give two clicks before
    // the first has any effect. With the direct call and the later tap, Next is pressed in three
    // ways and has to dispatch once.
    input().touchesDown({{0, at}, {1, at}});
    input().touchesUp({{0, at}, {1, at}});
    shop()->onToolBarClickNext();  // as a second press that reached the delegate
    stepSeconds(0.3);
    tapNode(next);
    stepSeconds(0.25);
    // The wait ends between this check, about 0.55 seconds after the press, and the next one a
    // tenth of a second later.
    EXPECT_FALSE(inTransition()) << "still waiting";
    stepSeconds(0.1);
    auto* slide = dynamic_cast<engine::TransitionSlideIn*>(runningScene());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getEdge(), engine::TransitionEdge::Right);
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.3f);
    // Taken from the transition while it is still running and held by a RefPtr. The scene
    // therefore stays alive, and no later scene can turn up at the same address and pass the
    // comparison below.
    engine::RefPtr<engine::Scene> line(slide->getInScene());
    stepSeconds(1.0);
    // The extra second gives a second dispatch time to happen; it would put another scene in place
    // of this one.
    EXPECT_EQ(runningScene(), line.get()) << "dispatched once";
    EXPECT_TRUE(shop_testing::holdsStep(runningScene(), "CK_ChargingHandleScene"));
}

TEST_F(MaterialShopTest, BackReturnsToTheHallFromTheLeft) {
    setPlayer(50, 3);
    openShop(1);
    tapNode(shop()->getToolBar()->getBackItem());
    step();
    // While the slide runs, the transition itself is the running scene, so its edge has to be read
    // before the hall takes over.
    auto* slide = dynamic_cast<engine::TransitionSlideIn*>(runningScene());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getEdge(), engine::TransitionEdge::Left);
    EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(), nullptr);
}

TEST_F(MaterialShopTest, NextAndBackExcludeEachOtherSoTheShopLeavesOneWay) {
    struct Case {
        const char* name;
        bool nextFirst;
        const char* arrives;  // the class the running scene ends with
    };
    for (const Case& c : {Case{"Back during Next's wait", true, "CK_ChargingHandleScene"},
                          Case{"Next during Back's slide", false, "CH_CakeHallScene"}}) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(0, 3);
        for (const auto& [number, count] : kCheesecakeNeeds) setOwned(number, count);
        openShop(1);
        ASSERT_TRUE(nextShown());
        engine::Node* next = shop()->getToolBar()->getNextItem();
        engine::Node* back = shop()->getToolBar()->getBackItem();
        // Finger 1 held on the second button while finger 0 taps the first.
        const engine::Point held = centreOf(c.nextFirst ? back : next);
        // This finger goes down before the first button is tapped, so its press has already begun
        // when the shop starts to leave. Its release then comes 0.1 seconds after the tap, when a
        // second way out must no longer be taken.
        input().touchDown(held, 1);
        tapNode(c.nextFirst ? next : back);
        stepSeconds(0.1);
        input().touchUp(held, 1);
        // Covers the wait after Next as well as the slide, so the check for a finished transition
        // holds for both cases.
        stepSeconds(2.0);
        ASSERT_FALSE(inTransition());
        EXPECT_TRUE(shop_testing::holdsStep(runningScene(), c.arrives));
        // One scene on the director means that the way out replaced the shop and left no other
        // scene stacked under the new one.
        EXPECT_EQ(director().getSceneCount(), 1u);
    }
}

}  // namespace
