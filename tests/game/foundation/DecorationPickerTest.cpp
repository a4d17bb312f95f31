// The pop-up decoration picker: grid layout, lock badges, taps and drags on the cells,
// the banner ad, and closing with the dimming kept until the picker goes.
#include "GameTest.h"
#include "InputInjector.h"

#include "engine/audio/SoundCall.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/QBMenu.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBScrollViewDelegate.h"
#include "foundation/QBUtilities.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Point;
using Log = std::vector<std::string>;

// Tag of the lock badge, under which addLockOnNode attaches it and the tests find it again among a
// cell's children.
constexpr int kLockTag = 4000;
// Side of a square cell in points. The scene reports it to the picker and the expected positions
// are computed from it, so both change together.
constexpr float kCell = 80;

// A decorate step's layer as far as the picker sees it: cells of 80 x 80 ("ui_start.png"),
// tagged kind x 10000 + index + 1, locked from the first quarter on.
class PickerScene : public engine::Layer, public QBScrollViewDelegate {
public:
    // The log is borrowed, not owned: it belongs to the test fixture and has to outlive the layer.
    // The fields are set before the picker asks for its cells, since the delegate methods answer
    // from them.
    static PickerScene* create(int cells, int columns, Log* log) {
        PickerScene* layer = engine::createObject<PickerScene>();
        layer->cells = cells;
        layer->columns = columns;
        layer->log = log;
        return layer;
    }

    int numberOfCellInScrollView(QBScrollView*) override { return cells; }
    int numberOfCellInARow(QBScrollView*) override { return columns; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return engine::Size(kCell, kCell); }
    // Called by the picker for a cell index counted from 0; the tag counts from 1, so index 0
    // gives 10001. The layer itself is the target of the tap.
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override {
        QBMenuLockItemImage* item = QBMenuLockItemImage::createLockItem(
            "Uicommon/ui_start.png", "Uicommon/ui_start1.png", nullptr, this,
            engine::menuSelector(&PickerScene::cellTapped));
        item->setTag(10000 + index + 1);
        // With 8 cells and a quarter free the first locked index is 2. The flag is what cellTapped
        // reads and the badge is what the player sees, so both are set. A locked cell is not
        // disabled and still reports its taps.
        if (index >= QBUtilities::getBeginAddLockIndex(this, view, 0.25f)) {
            item->isLocked = true;
            QBUtilities::addLockOnNode(item, kLockTag);
        }
        return item;
    }
    void clickCloseButtonScrollView() override {
        // Tells whether the closing had begun when the scene heard of it.
        bool cellsEnabled = firstCell && firstCell->isEnabled();
        log->push_back(cellsEnabled ? "close" : "close after closing began");
    }

    // The sender is cast without a check, which holds because this selector is given only to the
    // lock items created above.
    void cellTapped(engine::Ref* sender) {
        auto* item = static_cast<QBMenuLockItemImage*>(sender);
        log->push_back("cell " + std::to_string(item->getTag()) + (item->isLocked ? " locked" : ""));
    }

    int cells = 0;
    int columns = 1;
    Log* log = nullptr;
    // Set by the fixture once the picker is built. While it is null, a close is logged as "close
    // after closing began", because no enabled cell can be seen.
    engine::MenuItem* firstCell = nullptr;
};

// Opens the picker over a small scene layer and plays the player's part with injected touches. The
// layer answers the picker's questions about cells and writes taps and closes into the fixture's
// log, which the tests compare as a whole, so order and surplus entries count. Animations advance
// only through step and stepSeconds, so a test waits 0.35 seconds after opening before it touches
// a cell.
class DecorationPickerTest : public testing_support::GameTest {
protected:
    // A layer of the running scene opens a picker of `cells` cells in rows of `columns`.
    QBUI::QBPopLayer* open(int cells, int columns) {
        // Reuses a running scene, so a test may open several pickers one after another.
        engine::Scene* scene = director().getRunningScene();
        if (!scene) {
            scene = engine::Scene::create();
            director().runWithScene(scene);
        }
        owner = PickerScene::create(cells, columns, &log);
        scene->addChild(owner, 1);
        step();
        QBUI::QBPopLayer* pop = QBScrollView::showPopupScrollViewWithDelegate(owner);
        // The scroll view is expected as the pop-up layer's first child. If the layer is missing
        // or has no children, view keeps its previous value, so tests that loop check the returned
        // pointer first.
        if (pop && !pop->getChildren().empty()) {
            view = dynamic_cast<QBScrollView*>(pop->getChildren().front().get());
            if (view && !cellsOfView().empty()) owner->firstCell = cellsOfView().front();
        }
        return pop;
    }

    // Needs a view set by open. The order is that of the menu's children, which the tests use as
    // the cell index.
    std::vector<engine::MenuItem*> cellsOfView() const {
        std::vector<engine::MenuItem*> out;
        for (const auto& child : view->getItemsMenu()->getChildren()) {
            out.push_back(static_cast<engine::MenuItem*>(child.get()));
        }
        return out;
    }

    // The centre of a cell in world space.
    Point centreOf(engine::Node* cell) const {
        // Half the cell's size in its own space, (40, 40) for an 80 x 80 cell, then converted to
        // world space. The conversion follows scale and scrolling, so the point has to be computed
        // again after the cells have moved.
        const engine::Size size = cell->getContentSize();
        return cell->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    }

    // Asks for the menu and all its cells to be in the given state. A mixture fails for true and
    // for false alike, so one result is not the negation of the other.
    bool everyCellEnabled(bool enabled) const {
        const auto cells = cellsOfView();
        return view->getItemsMenu()->isEnabled() == enabled &&
               std::all_of(cells.begin(), cells.end(),
                           [&](engine::MenuItem* c) { return c->isEnabled() == enabled; });
    }

    std::vector<std::string> adCalls() {
        std::vector<std::string> out;
        for (const std::string& call : jni().described()) {
            // A prefix test: searching backwards from position 0 can match only at the start. The
            // argument stays in the text, so hiding and showing can be told apart.
            if (call.rfind("showAD(", 0) == 0) out.push_back(call);
        }
        return out;
    }

    Log log;
    PickerScene* owner = nullptr;
    QBScrollView* view = nullptr;
    testing_support::InputInjector input;
};

TEST_F(DecorationPickerTest, CellsFillRowsFromTheTopUnderTheTitleBar) {
    struct Case {
        int cells;
        int rows;
        int lastRow;
        bool scrolls;
    };
    // The view is 320 x 480: the content is (rows + 1) x 80 tall.
    const Case cases[] = {{8, 2, 4, false}, {9, 3, 1, false}, {24, 6, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        ASSERT_NE(open(c.cells, 4), nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewSize(), engine::Size(320, 480));
        EXPECT_EQ(view->getContentSize(), engine::Size(320, (c.rows + 1) * kCell));
        EXPECT_EQ(view->isScrollEnabled(), c.scrolls);
        const auto cells = cellsOfView();
        ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
        for (int index = 0; index < c.cells; ++index) {
            const int r = index / 4;
            const int i = index % 4;
            EXPECT_EQ(cells[index]->getTag(), 10000 + index + 1);
            // Cells hang from the middle of their top edge, so a position names the top of a row.
            EXPECT_EQ(cells[index]->getAnchorPoint(), Point(0.5f, 1));
            // For 9 cells, index 8 is row 2, column 0, and sits at (40, 80): the last row ends at
            // the bottom of the content, and the top 80 points stay free.
            EXPECT_EQ(cells[index]->getPosition(), Point(i * kCell + kCell / 2, (c.rows - r) * kCell));
        }
        EXPECT_EQ(cells.back()->getPositionX(), (c.lastRow - 1) * kCell + kCell / 2);
        // The first row is at the top of the view.
        EXPECT_EQ(view->getContentOffset(), Point(0, 480 - (c.rows + 1) * kCell));
        // Takes away the layer and its picker, so the next size starts on an empty scene; open
        // then sets owner and view again.
        director().getRunningScene()->removeAllChildren();
    }
}

TEST_F(DecorationPickerTest, OpensDimmedOverTheSceneWithTheAdHiddenAndLocksFromAQuarter) {
    QBUI::QBPopLayer* pop = open(8, 4);
    ASSERT_NE(pop, nullptr);
    engine::Scene* scene = director().getRunningScene();
    // The picker is the last child with order 10, above the scene's layer, which was added with
    // order 1.
    EXPECT_EQ(scene->getChildren().back().get(), pop);
    EXPECT_EQ(pop->getZOrder(), 10);
    EXPECT_FALSE(pop->getIsSelfDismiss());
    // The dimming starts invisible and fades to 150, while the cells grow from a tenth of their
    // size to full size.
    EXPECT_EQ(pop->getOpacity(), 0);
    EXPECT_EQ(pop->getColor(), engine::kBlack);
    EXPECT_EQ(adCalls(), std::vector<std::string>{"showAD(false)"});
    const auto cells = cellsOfView();
    EXPECT_FLOAT_EQ(cells.front()->getScale(), 0.1f);

    stepSeconds(0.35);
    EXPECT_EQ(pop->getOpacity(), 150);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(cells[index]->getScale(), 1.0f);
        // 8 cells x 0.25: the lock starts at cell 2.
        const bool locked = index >= 2;
        EXPECT_EQ(static_cast<QBMenuLockItemImage*>(cells[index])->isLocked, locked);
        engine::Node* badge = cells[index]->getChildByTag(kLockTag);
        // Checks both directions: a locked cell must have a badge and a free one must not.
        ASSERT_EQ(badge != nullptr, locked);
        if (badge) {
            EXPECT_EQ(badge->getPosition(), Point(40, 40));
        }
    }
}

TEST_F(DecorationPickerTest, ATapSelectsACellAndNothingBelowSeesIt) {
    open(8, 4);
    stepSeconds(0.35);
    const auto cells = cellsOfView();
    input.tap(centreOf(cells[0]));
    // Index 5 lies behind the lock limit of 2 and is still reported, with its lock state; refusing
    // it is left to the scene.
    input.tap(centreOf(cells[5]));
    // With every row in view a drag neither scrolls nor disables anything.
    const Point offset = view->getContentOffset();
    // The 60-point move ends outside the 80-point cell, whose edge is 40 points from its centre,
    // so the drag adds no third entry to the log.
    input.drag(centreOf(cells[1]), centreOf(cells[1]) + Point(0, 60), 3);
    EXPECT_EQ(view->getContentOffset(), offset);
    EXPECT_EQ(log, (Log{"cell 10001", "cell 10006 locked"}));
}

TEST_F(DecorationPickerTest, TwoRowsOnATallWindowDoNotScroll) {
    // Done before opening, so that the picker is laid out for the taller window: 800 x 320 / 480 =
    // 533.33 points. Two rows need 240 of them.
    setFrameSize(480, 800);  // 320 x 533.33
    open(8, 4);
    EXPECT_NEAR(view->getViewSize().height, 533.33f, 0.01f);
    EXPECT_EQ(view->getContentSize().height, 240);
    EXPECT_FALSE(view->isScrollEnabled());
    stepSeconds(0.35);
    const Point offset = view->getContentOffset();
    const Point start = centreOf(cellsOfView()[0]);
    input.touchDown(start);
    // Well past the drag limit of five points, yet the cells stay enabled, because that rule
    // applies to a view that can scroll.
    input.touchMove(start + Point(0, 60));
    EXPECT_EQ(view->getContentOffset(), offset);
    EXPECT_TRUE(everyCellEnabled(true));
    input.touchUp(start + Point(0, 60));
    EXPECT_TRUE(log.empty());  // the finger left the cell
}

TEST_F(DecorationPickerTest, ADragOfMoreThanFivePointsDisablesEveryCellUntilTheFingerLifts) {
    open(24, 4);  // 7 rows of 80 in a 480-point view
    stepSeconds(0.35);
    ASSERT_TRUE(view->isScrollEnabled());
    const Point start = centreOf(cellsOfView()[0]);

    input.touchDown(start);
    input.touchMove(start + Point(0, 4));  // within the rule
    EXPECT_TRUE(everyCellEnabled(true));
    // The finger jumps from 4 to 14 points, so the limit is crossed inside a single report. The
    // cell pressed at the start has to lose its selection as well.
    input.touchMove(start + Point(0, 14));  // 10 points in one report
    EXPECT_TRUE(everyCellEnabled(false));
    EXPECT_FALSE(cellsOfView()[0]->isSelected());
    // Lifting the finger enables the cells again but must not count as a tap on the one where the
    // drag began.
    input.touchUp(start + Point(0, 14));
    EXPECT_TRUE(everyCellEnabled(true));
    EXPECT_TRUE(log.empty());

    // Back inside its limits, a plain tap selects again.
    stepSeconds(0.3);
    // The centre is computed anew, since scrolling may have moved the cell away from the point
    // used before.
    input.tap(centreOf(cellsOfView()[0]));
    EXPECT_EQ(log, Log{"cell 10001"});
}

TEST_F(DecorationPickerTest, TheCloseButtonTellsTheSceneOnceThenThePickerLeavesWithTheDimming) {
    QBUI::QBPopLayer* pop = open(8, 4);
    stepSeconds(0.35);
    engine::Scene* scene = director().getRunningScene();
    // The close button is at the right of the title bar (the top 60 points).
    const Point close(280, 450);
    input.tap(close);
    input.tap(close);  // a second press during the closing does nothing
    // The plain "close" shows the order: the scene is told while the first cell is still enabled,
    // and the cells are disabled afterwards. One entry and one sound for two presses show that the
    // second was ignored.
    EXPECT_EQ(log, Log{"close"});
    EXPECT_EQ(sound().count(engine::SoundCall::Kind::PlayEffect), 1u);
    EXPECT_EQ(sound().callsOf(engine::SoundCall::Kind::PlayEffect).front().file, "sub_button.wav");
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"showAD(false)", "showAD(true)"}));
    const auto cells = cellsOfView();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(),
                             [](engine::MenuItem* c) { return c->isEnabled(); }));

    // Partway through the closing the picker is still in the scene at full dimming, with its cells
    // shrinking.
    stepSeconds(0.2);
    EXPECT_EQ(pop->getParent(), scene);
    EXPECT_EQ(pop->getOpacity(), 150);
    EXPECT_LT(cellsOfView()[0]->getScale(), 1.0f);
    stepSeconds(0.15);
    // Counts the scene's children instead of asking the picker, which may already be destroyed
    // once the scene lets go of it.
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only the scene's own layer is left
    step();
    // The first cell's centre was at 480 - 80 - 40 = 360 points.
    input.tap(Point(40, 360));  // where a cell was
    EXPECT_EQ(log, Log{"close"});
}

TEST_F(DecorationPickerTest, ClosingFromTheSceneShrinksTheCellsAndKeepsTheDimming) {
    QBUI::QBPopLayer* pop = open(6, 4);
    stepSeconds(0.35);
    // Keeps the layer alive after the scene drops it, so its parent and opacity can still be read
    // below.
    engine::RefPtr<QBUI::QBPopLayer> keep(pop);
    // Takes no argument: the picker finds the open pop-up itself. The cells are disabled at once,
    // before any frame has run.
    QBScrollView::removePopScrollView();
    const auto cells = cellsOfView();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(),
                             [](engine::MenuItem* c) { return c->isEnabled(); }));
    stepSeconds(0.25);
    EXPECT_EQ(pop->getOpacity(), 150);
    EXPECT_NE(pop->getParent(), nullptr);
    // 0.35 seconds in all; the layer leaves between the two checks, and its opacity never fades
    // back.
    stepSeconds(0.1);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(pop->getOpacity(), 150);
    EXPECT_TRUE(log.empty());  // the scene closed it: no close report
}

}  // namespace
