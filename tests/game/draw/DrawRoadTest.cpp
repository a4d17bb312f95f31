// A visit to the drawing scene by touches and keys only, as a child plays it: a chalk line
// in a picked colour, a stamp, an erased gap, back to the display scene; then a second
// visit that adds to the first picture.
#include "DrawTest.h"
#include "RecordingDrawDelegate.h"

#include "draw/DrawPensMenu.h"
#include "draw/DrawScene.h"
#include "draw/DrawStampsMenu.h"
#include "draw/ResourcesLoader.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using draw_testing::RecordingDrawDelegate;
using engine::Color4B;
using engine::Point;
using namespace PimradDraw;

class DrawRoadTest : public draw_testing::DrawTest {
protected:
    DrawScene* pressDraw() {
        director().pushScene(DrawScene::scene(&display));
        step();
        DrawScene* draw = draw_testing::findNode<DrawScene>(director().getRunningScene());
        EXPECT_NE(draw, nullptr) << "the drawing scene did not open";
        return draw;
    }
    template <class Menu>
    Menu* menuOf(DrawScene* draw) {
        stepSeconds(0.5);
        Menu* menu = draw_testing::findNode<Menu>(draw);
        EXPECT_NE(menu, nullptr) << "the menu did not open";
        return menu;
    }
    static engine::ControlButton* cell(const DrawCellGrid* grid, int i) {
        return grid->getAllButtons().at(static_cast<std::size_t>(i)).get();
    }
    // What the display scene shows at a point: its cake with the doodle over it.
    Color4B displayAt(int x, int y) {
        return pixelOf(display.displayScene(), 320, 480, x, y);
    }

    RecordingDrawDelegate display;
};

TEST_F(DrawRoadTest, DrawStampEraseAndComeBackToTheDisplayScene) {
    runScene(display.displayScene());
    DrawScene* draw = pressDraw();
    ASSERT_NE(draw, nullptr);

    // Chalk in red (colour 18).
    tapNode(draw->getDrawTopBar()->getPenButton());
    DrawPensMenu* pens = menuOf<DrawPensMenu>(draw);
    ASSERT_NE(pens, nullptr);
    tapNode(pens->getPenTypeSegmentedControl()->getChalkPenButton());
    tapNode(cell(pens->getDrawPensListLayer(), 18));
    stepSeconds(0.5);
    input().drag(Point(20, 60), Point(300, 60), 20);

    // Stamp 3 at (250, 300).
    tapNode(draw->getDrawTopBar()->getStampButton());
    DrawStampsMenu* stamps = menuOf<DrawStampsMenu>(draw);
    ASSERT_NE(stamps, nullptr);
    tapNode(cell(stamps->getDrawStampsListLayer(), 2));
    stepSeconds(0.5);
    input().tap(Point(250, 300));

    // A gap erased across the chalk line at x = 160.
    tapNode(draw->getDrawTopBar()->getEraserButton());
    input().drag(Point(160, 40), Point(160, 80), 8);

    tapNode(draw->getDrawTopBar()->getBackButton());
    step(2);
    ASSERT_EQ(director().getRunningScene(), display.displayScene()) << "back did not leave";

    // On the display scene: the red line, the gap, the stamp, and the plain cake. The
    // doodle covers the display scene one to one; the canvas lies centred in it, 28 texels
    // above its lower edge.
    constexpr int up = 28;
    const Color4B line = displayAt(60, 60 + up);
    EXPECT_EQ(line.a, 255);
    EXPECT_GT(line.r, 100);
    EXPECT_LT(line.g, 40);
    EXPECT_EQ(displayAt(160, 60 + up).a, 0);
    EXPECT_EQ(displayAt(250, 300 + up).a, 255);
    EXPECT_TRUE(draw_testing::near(displayAt(160, 240), Color4B{0, 0, 255, 255}));
    EXPECT_EQ(displayAt(30, 400).a, 0);

    // Again: the old line stays under a new stroke.
    draw = pressDraw();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->selectedButtonType, DrawTopBar::kPen);  // a fresh scene starts with the pen
    input().drag(Point(100, 150), Point(200, 150), 10);
    input().pressBack();
    step(2);
    ASSERT_EQ(director().getRunningScene(), display.displayScene());
    EXPECT_EQ(displayAt(60, 60 + up), line);
    EXPECT_EQ(displayAt(150, 150 + up).a, 255);
    EXPECT_EQ(displayAt(160, 60 + up).a, 0);
}

}  // namespace
