// The pens and stamps menus and their widgets: the grid layout rule, the width mapping,
// selection by disabling, and the report sequences a listener receives.
#include "DrawTest.h"

#include "draw/DrawPenTypeSegmentedControl.h"
#include "draw/DrawPensListLayer.h"
#include "draw/DrawPensMenu.h"
#include "draw/DrawStampsListLayer.h"
#include "draw/DrawStampsMenu.h"
#include "draw/ResourcesLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {

using engine::Point;
using namespace PimradDraw;

// Records the reports with what the menu holds at each.
struct Listener : engine::Ref {
    std::vector<std::string> reports;
    // Copies taken during the callback, so what the menu does afterwards cannot change them.
    std::vector<DrawPensMenu::DataControl> seen;
    std::vector<int> stampSeen;
    void penStyleChanged(engine::Ref* sender) { record("changed", sender); }
    void closed(engine::Ref* sender) { record("close", sender); }
    void record(const char* what, engine::Ref* sender) {
        reports.push_back(what);
        // The sender's type decides which list grows. Entry i here belongs to report i only while
        // all the senders are pens menus, because any other sender adds to the report names alone.
        if (auto* m = dynamic_cast<DrawPensMenu*>(sender)) seen.push_back(m->dataControl);
        if (auto* m = dynamic_cast<DrawStampsMenu*>(sender)) stampSeen.push_back(m->getSelectedIndex());
    }
    void gridChanged(engine::Ref*) { reports.push_back("grid"); }
    // The lists go together, so that their entries keep matching from the first new report on.
    void clear() {
        reports.clear();
        seen.clear();
        stampSeen.clear();
    }
};

DrawPensMenu::DataControl sceneStart() {
    DrawPensMenu::DataControl d;
    d.penType = 0;
    d.normalPenColorIndex = 3;
    d.lightPenColorIndex = 6;
    d.doubleColorPenColorIndex = 3;
    d.chalkPenColorIndex = 1;
    d.normalPenScale = 1.0f;
    d.lightPenScale = 0.5f;
    d.doubleColorPenScale = 0.5f;
    d.chalkPenScale = 1.0f;
    d.randomColorPenScale = 1.0f;
    return d;
}

// Opens a menu in a scene of its own and wires it to the listener, so a test can act on the menu
// and then compare the recorded reports with what the widgets show. Googletest builds a new
// fixture for each test, so reports never carry over between tests, but the blocks inside one test
// share them.
class MenusTest : public draw_testing::DrawTest {
protected:
    DrawPensMenu* openPensMenu(const DrawPensMenu::DataControl& d) {
        engine::Scene* scene = runEmptyScene();
        DrawPensMenu* menu = DrawPensMenu::create();
        // The listener and selectors are attached before the settings go in, so a report caused by
        // opening would be recorded. OpeningShowsThePensSettings relies on this when it expects
        // none.
        menu->setListener(&listener);
        menu->setPenStyleChangedSelector(engine::menuSelector(&Listener::penStyleChanged));
        menu->setCloseSelector(engine::menuSelector(&Listener::closed));
        menu->setDataControl(d);
        scene->addChild(menu);
        step();
        return menu;
    }
    DrawStampsMenu* openStampsMenu(int index) {
        engine::Scene* scene = runEmptyScene();
        DrawStampsMenu* menu = DrawStampsMenu::create();
        menu->setListener(&listener);
        // The stamps menu reuses the pens callback, so its change is also recorded as "changed".
        // The selected index then goes to stampSeen because of the sender's type.
        menu->setStampChangedSelector(engine::menuSelector(&Listener::penStyleChanged));
        menu->setCloseSelector(engine::menuSelector(&Listener::closed));
        menu->setSelectedIndex(index);
        scene->addChild(menu);
        step();
        return menu;
    }
    // A grid marks its selection by disabling the cell, so this list is the visible selection: {9}
    // means that cell 9 alone is selected, and an empty list means that nothing is.
    static std::vector<int> disabledCells(const DrawCellGrid* grid) {
        std::vector<int> out;
        for (std::size_t i = 0; i < grid->getAllButtons().size(); ++i)
            if (!grid->getAllButtons()[i]->isEnabled()) out.push_back(static_cast<int>(i));
        return out;
    }
    static engine::ControlButton* cell(const DrawCellGrid* grid, int i) {
        // The checked access throws on a bad index. A negative one turns into a huge unsigned
        // number and throws as well.
        return grid->getAllButtons().at(static_cast<std::size_t>(i)).get();
    }

    Listener listener;
};

TEST_F(MenusTest, GridCellsFillTheirRowsFromTheTop) {
    struct Case {
        const char* name;
        float width, height;
        int cells;
        std::vector<int> rows;
        int index;
        Point centre;
    };
    // The widest row sets the cell width and the number of rows sets the height. For cell 7 of the
    // pens, a cell is 250 / 6 wide and 210 / 4 = 52.5 high; it is second in the second row, so its
    // centre is 1.5 cells from the left (62.5) and 1.5 from the top (210 - 78.75 = 131.25). In the
    // last case 300 / 3 = 100, so the second cell of the short row is centred at 150 and the row
    // stays left-aligned.
    const Case cases[] = {
        {"pens: cell 0 top left", 250, 210, 24, {6, 6, 6, 6}, 0, {250.0f / 12, 210 - 26.25f}},
        {"pens: cell 7, second row", 250, 210, 24, {6, 6, 6, 6}, 7, {250.0f / 6 * 1.5f, 210 - 3 * 26.25f}},
        {"pens: cell 23 bottom right", 250, 210, 24, {6, 6, 6, 6}, 23, {250 - 250.0f / 12, 26.25f}},
        {"random pen: one cell at the centre", 250, 210, 1, {1}, 0, {125, 105}},
        {"stamps: cell 0 top left", 260, 280, 24, {4, 4, 4, 4, 4, 4}, 0, {32.5f, 280 - 280.0f / 12}},
        {"stamps: cell 23 bottom right", 260, 280, 24, {4, 4, 4, 4, 4, 4}, 23, {227.5f, 280.0f / 12}},
        {"short last row: widths from the widest", 300, 100, 5, {3, 2}, 4, {150, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawStampsListLayer* grid = DrawStampsListLayer::create(c.width, c.height);
        // The first cells are copied out before setAllButtons replaces the grid's own list. A case
        // may not ask for more cells than create made, or the range would run past the end.
        DrawCellGrid::Cells cells(grid->getAllButtons().begin(),
                                  grid->getAllButtons().begin() + c.cells);
        grid->setAllButtons(cells);
        grid->setLayout(c.rows);
        // The count shows that cells dropped from the list have also left the grid's children: one
        // child remains in the random pen case.
        EXPECT_EQ(grid->getChildrenCount(), static_cast<std::size_t>(c.cells));
        const Point p = cell(grid, c.index)->getPosition();
        // Widths such as 250 / 6 have no exact float value, hence the small tolerance.
        EXPECT_NEAR(p.x, c.centre.x, 1e-3);
        EXPECT_NEAR(p.y, c.centre.y, 1e-3);
    }
}

TEST_F(MenusTest, TheWidthMappingGoesBothWays) {
    struct Case {
        int penType;
        float value, scale;
    };
    // The rows fit two straight lines. Pens 0, 3 and 4 use 0.5 + 2 * value, so pen 4 at 0.5 gives
    // 1.5; pens 1 and 2 use 0.25 + value, so pen 1 at 0.25 gives 0.5.
    const Case cases[] = {
        {0, 0, 0.5f},  {0, 1, 2.5f},   {0, 0.25f, 1.0f}, {3, 0, 0.5f},     {3, 1, 2.5f},
        {4, 0.5f, 1.5f}, {1, 0, 0.25f}, {1, 1, 1.25f},   {1, 0.25f, 0.5f}, {2, 1, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.penType << " value " << c.value);
        // Each row is checked in both directions, so a change to one formula without the other
        // fails here.
        EXPECT_FLOAT_EQ(DrawPensMenu::scaleForSliderValue(c.penType, c.value), c.scale);
        EXPECT_FLOAT_EQ(DrawPensMenu::sliderValueForScale(c.penType, c.scale), c.value);
    }
}

TEST_F(MenusTest, OpeningShowsThePensSettings) {
    DrawPensMenu::DataControl d = sceneStart();
    d.penType = 1;  // the light pen at scale 0.5
    DrawPensMenu* menu = openPensMenu(d);
    EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->getValue(), 0.25f);
    // The indicator does not show the light pen's own scale of 0.5. Its 1.0 matches the normal
    // pen's line at the same slider value, 0.5 + 2 * 0.25. The stored scale must stay 0.5 all the
    // same.
    EXPECT_FLOAT_EQ(menu->getPenWidthIndicator()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(menu->dataControl.lightPenScale, 0.5f);
    EXPECT_EQ(menu->getPenTypeSegmentedControl()->getSelectedIndex(), 1);
    EXPECT_FALSE(menu->getPenTypeSegmentedControl()->getLightPenButton()->isEnabled());
    EXPECT_EQ(menu->getDrawPensListLayer()->getPenType(), 1);
    EXPECT_EQ(disabledCells(menu->getDrawPensListLayer()), std::vector<int>{6});
    const auto& used = resources()->getUsedColors();
    // The colours come from each pen's own index, including pens that are not selected: 6 for the
    // light pen, 3 for the normal one, and the first colour of pair 3 for the double one.
    EXPECT_EQ(menu->getPenTypeSegmentedControl()->getLightPenColorSprN()->getColor(), used[6]);
    EXPECT_EQ(menu->getPenTypeSegmentedControl()->getNormalPenColorSprD()->getColor(), used[3]);
    EXPECT_EQ(menu->getPenTypeSegmentedControl()->getDoubleColorPenColor1SprN()->getColor(),
              resources()->getDoubleColors()[3].first);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(MenusTest, PensMenuReportSequences) {
    const auto start = sceneStart();
    {
        SCOPED_TRACE("a colour pick: changed, then close, with the new index");
        DrawPensMenu* menu = openPensMenu(start);
        // Cell 9 is free to tap because the normal pen starts on 3. Both reports must already hold
        // 9, so the menu has to store the index before it sends the first one.
        tapNode(cell(menu->getDrawPensListLayer(), 9));
        EXPECT_EQ(listener.reports, (std::vector<std::string>{"changed", "close"}));
        ASSERT_EQ(listener.seen.size(), 2u);
        EXPECT_EQ(listener.seen[0].normalPenColorIndex, 9);
        EXPECT_EQ(listener.seen[1].normalPenColorIndex, 9);
        EXPECT_EQ(menu->getPenTypeSegmentedControl()->getNormalPenColorSprN()->getColor(),
                  resources()->getUsedColors()[9]);
    }
    {
        SCOPED_TRACE("a type pick: changed only, the grid rebuilt for the type");
        // The reports of the block before are still in the shared listener and would be counted
        // again without this.
        listener.clear();
        DrawPensMenu* menu = openPensMenu(start);
        tapNode(menu->getPenTypeSegmentedControl()->getChalkPenButton());
        EXPECT_EQ(listener.reports, std::vector<std::string>{"changed"});
        EXPECT_EQ(listener.seen.at(0).penType, 3);
        EXPECT_EQ(menu->getDrawPensListLayer()->getPenType(), 3);
        // The rebuilt grid selects the chalk pen's own index, 1, and not the 3 of the normal pen
        // that was showing.
        EXPECT_EQ(disabledCells(menu->getDrawPensListLayer()), std::vector<int>{1});
        EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->getValue(), 0.25f);
        auto* label = dynamic_cast<engine::Label*>(menu->getTitleSticker()->getSprite());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Chalk");
    }
    {
        SCOPED_TRACE("a width change, then the close button: close only, with the new scale");
        listener.clear();
        DrawPensMenu* menu = openPensMenu(start);
        // The far end of the slider gives the normal pen 0.5 + 2 * 1 = 2.5. Moving it reports
        // nothing; the listener learns the new scale from the close report.
        menu->getPenWidthSlider()->setValue(1.0f);
        EXPECT_TRUE(listener.reports.empty());
        EXPECT_FLOAT_EQ(menu->getPenWidthIndicator()->getScale(), 2.5f);
        // The callback is called directly with a null sender. The listener still receives the menu
        // itself, or nothing would be in seen for the check below.
        menu->closeButtonPressedCallback(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(listener.reports, std::vector<std::string>{"close"});
        EXPECT_FLOAT_EQ(listener.seen.at(0).normalPenScale, 2.5f);
    }
    {
        SCOPED_TRACE("the back key: close");
        listener.clear();
        openPensMenu(start);
        input().pressBack();
        EXPECT_EQ(listener.reports, std::vector<std::string>{"close"});
    }
}

TEST_F(MenusTest, TheRandomPenHasOneCellAndLeavesTheColoursAlone) {
    DrawPensMenu::DataControl d = sceneStart();
    // Starting from the chalk pen makes the tap below a real change, as the button of the selected
    // type is disabled.
    d.penType = 3;
    DrawPensMenu* menu = openPensMenu(d);
    tapNode(menu->getPenTypeSegmentedControl()->getRandomColorPenButton());
    DrawPensListLayer* grid = menu->getDrawPensListLayer();
    ASSERT_EQ(grid->getAllButtons().size(), 1u);
    // The single cell has index 0, which must not be written into any pen's colour index. The four
    // starting indexes are 3, 6, 3 and 1, so a stray 0 would fail the comparisons below.
    EXPECT_EQ(grid->getSelectedIndex(), 0);
    EXPECT_EQ(cell(grid, 0)->getPosition(), Point(125, 105));
    EXPECT_EQ(cell(grid, 0)->getTag(), 10086);
    const auto& now = menu->dataControl;
    EXPECT_EQ(now.penType, 4);
    EXPECT_EQ(now.normalPenColorIndex, d.normalPenColorIndex);
    EXPECT_EQ(now.lightPenColorIndex, d.lightPenColorIndex);
    EXPECT_EQ(now.doubleColorPenColorIndex, d.doubleColorPenColorIndex);
    EXPECT_EQ(now.chalkPenColorIndex, d.chalkPenColorIndex);
}

TEST_F(MenusTest, SelectedButtonsAndCellsAreDisabledAndIgnoreTouches) {
    DrawPensMenu* menu = openPensMenu(sceneStart());
    DrawPenTypeSegmentedControl* types = menu->getPenTypeSegmentedControl();
    tapNode(types->getNormalPenButton());  // already selected
    tapNode(cell(menu->getDrawPensListLayer(), 3));  // already selected
    EXPECT_TRUE(listener.reports.empty());

    // A cell reacts on the way down, not on the lift.
    pressNode(cell(menu->getDrawPensListLayer(), 5));
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"changed", "close"}));
    EXPECT_EQ(disabledCells(menu->getDrawPensListLayer()), std::vector<int>{5});
    // The press has already selected and disabled cell 5, so the lift must add no third report and
    // leave the selection where it is.
    input().touchUp(centreOf(cell(menu->getDrawPensListLayer(), 5)));
    EXPECT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(disabledCells(menu->getDrawPensListLayer()), std::vector<int>{5});

    // The same type again keeps cells and selection.
    const auto before = menu->getDrawPensListLayer()->getAllButtons();
    menu->getDrawPensListLayer()->setPenType(0);
    EXPECT_EQ(menu->getDrawPensListLayer()->getAllButtons(), before);
    EXPECT_EQ(disabledCells(menu->getDrawPensListLayer()), std::vector<int>{5});
}

// These widgets are made without a menu or a scene, which shows their own starting state. The
// selector begins with type 0 selected, while the grid has no selected cell until it is given one.
TEST_F(MenusTest, AFreshSelectorAndGridSelectWithoutEnablingAnything) {
    DrawPenTypeSegmentedControl* types = DrawPenTypeSegmentedControl::create();
    EXPECT_EQ(types->getSelectedIndex(), 0);
    EXPECT_EQ(types->getContentSize(), engine::Size(264, 54));
    EXPECT_FALSE(types->getNormalPenButton()->isEnabled());
    EXPECT_TRUE(types->getRandomColorPenButton()->isEnabled());
    // Any other sender is ignored.
    types->setListener(&listener);
    types->setValueChangedSelector(engine::menuSelector(&Listener::gridChanged));
    // The selector passes itself as the sender, which is none of its type buttons, so no change
    // may be reported.
    types->segButtonPressedCallback(types, engine::kControlEventTouchDown);
    EXPECT_TRUE(listener.reports.empty());

    DrawPensListLayer* grid = DrawPensListLayer::create(250, 210);
    EXPECT_EQ(grid->getPenType(), 0);
    EXPECT_EQ(grid->getAllButtons().size(), 24u);
    EXPECT_TRUE(disabledCells(grid).empty());
    grid->setSelectedIndex(12);
    EXPECT_EQ(disabledCells(grid), std::vector<int>{12});
}

TEST_F(MenusTest, TheStampsGridStartsTopLeftAndReportsAPickBeforeClosing) {
    DrawStampsMenu* menu = openStampsMenu(0);
    DrawStampsListLayer* grid = menu->getDrawStampsListLayer();
    ASSERT_EQ(grid->getAllButtons().size(), 24u);
    EXPECT_EQ(disabledCells(grid), std::vector<int>{0});
    // The stamp picture is a child sprite of the cell's normal background. Frame names count from
    // 1 and cells from 0, so cell 0 shows stamp_1.png and cell 23 shows stamp_24.png.
    const auto icon = [&](int i) {
        return draw_testing::iconsOf(cell(grid, i)->getBackgroundSpriteForState(engine::kControlStateNormal));
    };
    ASSERT_EQ(icon(0).size(), 1u);
    EXPECT_TRUE(draw_testing::showsFrame(icon(0)[0], "stamp_1.png"));
    EXPECT_TRUE(draw_testing::showsFrame(icon(23)[0], "stamp_24.png"));
    // Top left and bottom right on the screen.
    const Point first = centreOf(cell(grid, 0)), last = centreOf(cell(grid, 23));
    // World y grows upwards, so the top left cell has the smallest x and the largest y. Equality
    // is allowed because cells of one row or column share a coordinate.
    for (int i = 1; i < 23; ++i) {
        const Point p = centreOf(cell(grid, i));
        EXPECT_LE(first.x, p.x);
        EXPECT_GE(first.y, p.y);
        EXPECT_GE(last.x, p.x);
        EXPECT_LE(last.y, p.y);
    }

    tapNode(cell(grid, 0));  // selected: nothing
    EXPECT_TRUE(listener.reports.empty());
    tapNode(cell(grid, 17));
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"changed", "close"}));
    // The index is 17 at both reports, so the selection is stored before the change is announced.
    EXPECT_EQ(listener.stampSeen, (std::vector<int>{17, 17}));

    // The menu is closing now: a second finger or the back key reports nothing more.
    listener.clear();
    // Cell 3 is not the selected one, so it is the closing state and not a disabled button that
    // must keep this tap silent.
    tapNode(cell(grid, 3));
    input().pressBack();
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_TRUE(menu->isClosing());
}

}  // namespace
