// The drawing scene: building in order, the brush from the drawing state, the tool
// buttons, leaving once with the new picture, and the round trip with a display scene.
#include "DrawTest.h"
#include "RecordingDrawDelegate.h"

#include "draw/Brush.h"
#include "draw/DrawPensMenu.h"
#include "draw/DrawScene.h"
#include "draw/DrawStampsMenu.h"
#include "draw/ResourcesLoader.h"
#include "RandomFingers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

using draw_testing::RecordingDrawDelegate;
using engine::Color3B;
using engine::Color4B;
using engine::Point;
using namespace PimradDraw;

// Pushes the drawing scene over a display scene that records its delegate calls, works it by
// touches and the back key, and checks what comes back. On entry the scene asks the delegate for a
// cake node and an earlier doodle; on leaving it hands over the cake and a new picture through
// didDoodleFinish. In between, its tool, index and scale fields describe the brush, and loadBursh
// turns them into one on the canvas. The menus change the same fields, some at once and some when
// they close. Scene changes need frames to take effect, so tests step after a push or a leave
// before they look at the running scene.
constexpr Color4B kClear{0, 0, 0, 0};

class DrawSceneTest : public draw_testing::DrawTest {
protected:
    // The display scene runs; the drawing scene is pushed over it and entered.
    DrawScene* enter(RecordingDrawDelegate& display) {
        // Started only if it is not already running, so a second visit keeps the doodle's scene
        // and a prepared scene stack stays as it is.
        if (director().getRunningScene() != display.displayScene()) runScene(display.displayScene());
        engine::Scene* scene = DrawScene::scene(&display);
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded here
        // and null is returned. Callers assert on the result.
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        director().pushScene(scene);
        // The frame in which the director switches to the pushed scene; the search below looks in
        // the running scene.
        step();
        return draw_testing::findNode<DrawScene>(director().getRunningScene());
    }

    // Frames until the display scene runs again.
    void leaveBy(DrawScene* draw) {
        // The popped scene is destroyed by the end of this helper, so the caller must not use its
        // draw pointer afterwards.
        tapNode(draw->getDrawTopBar()->getBackButton());
        step(2);
    }

    // The cast is unchecked: the node must be a render texture and not null.
    static Color4B doodleAt(engine::Node* doodle, int x, int y) {
        return static_cast<engine::RenderTexture*>(doodle)->pixelAt(x, y);
    }
};

TEST_F(DrawSceneTest, StartsWithTheNormalPenOverTheLentCake) {
    RecordingDrawDelegate display;
    runScene(display.displayScene());
    // Drops the calls made while the display scene started, so the list below holds those of the
    // drawing scene.
    jni().clearCalls();
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);

    EXPECT_EQ(display.calls, (std::vector<std::string>{"backgroundNode", "coverDoodleNode"}));
    // The loading indicator encloses the building of the scene, so it must be shown first and
    // hidden last.
    EXPECT_EQ(jni().described(),
              (std::vector<std::string>{"showLoadingIndicator()", "showAD(true)",
                                        "logFlurryTimedEvent(\"DrawScene\")",
                                        "hideLoadingIndicator()"}));
    // The cake node under the canvas, centred on it.
    EXPECT_EQ(display.cakeNode()->getParent(), draw);
    EXPECT_EQ(display.cakeNode()->getZOrder(), 1);
    // The canvas is 480 - 57 = 423 high, so its centre is at y = 211.5.
    EXPECT_EQ(display.cakeNode()->getPosition(), Point(160, (480 - 57) / 2.0f));
    DrawPenCanvas* canvas = draw->getDrawPenCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getZOrder(), 2);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(320, 480 - 57));
    // 480 - 50 - 57 = 373. Another 57 points up is 430, where the ad bar layer starts.
    EXPECT_EQ(draw->getDrawTopBar()->getPosition(), Point(0, 480 - 50 - 57));
    EXPECT_EQ(draw->getAdBarLayer()->getPosition(), Point(0, 430));

    auto* pen = dynamic_cast<NormalPen*>(canvas->getBrush());
    ASSERT_NE(pen, nullptr);
    // Colour 3 is the starting choice. The brush and the top bar must agree on it, so both are
    // checked.
    EXPECT_EQ(pen->getColor(), resources()->getUsedColors()[3]);
    EXPECT_FLOAT_EQ(pen->getScale(), 1.0f);
    EXPECT_EQ(draw->getDrawTopBar()->getSelectedButtonType(), DrawTopBar::kPen);
    EXPECT_TRUE(draw->getDrawTopBar()->getPenButton()->isSelected());
    EXPECT_EQ(draw->getDrawTopBar()->getPenColorSelectedIndex(), 3);
}

TEST_F(DrawSceneTest, TheBrushFollowsTheToolAndPenState) {
    const auto& res = *resources();
    struct Case {
        const char* name;
        int tool, penType;
        int kind;
        float scale;
    };
    // Each scale differs from the one in the row before, so a brush left over from the previous
    // case also fails the scale check.
    const Case cases[] = {
        {"normal pen", 0, 0, NormalPenType, 1.25f},
        {"light pen", 0, 1, LightPenType, 0.75f},
        {"two-colour pen", 0, 2, DoubleColorPenType, 0.6f},
        {"chalk", 0, 3, ChalkPenType, 2.0f},
        {"random colour", 0, 4, RandomColorPenType, 1.5f},
        {"stamp: its scale stays 1", 1, 0, StampType, 1.0f},
        {"eraser", 2, 0, EraserType, 2.5f},
    };
    RecordingDrawDelegate display;
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw->selectedButtonType = c.tool;
        draw->penType = c.penType;
        // Five different indices, so a brush that reads another tool's field gets a different
        // palette entry or stamp.
        draw->normalPenColorIndex = 5;
        draw->lightPenColorIndex = 7;
        draw->doubleColorPenColorIndex = 9;
        draw->chalkPenColorIndex = 11;
        draw->stampIndex = 13;
        draw->normalPenScale = draw->lightPenScale = draw->doubleColorPenScale =
            draw->chalkPenScale = draw->randomColorPenScale = draw->eraserScale = c.scale;
        // Writing the fields alone does not touch the canvas; this call builds the brush from
        // them.
        draw->loadBursh();
        Brush* brush = draw->getDrawPenCanvas()->getBrush();
        ASSERT_EQ(brush->getBrushType(), c.kind);
        EXPECT_FLOAT_EQ(brush->getScale(), c.scale);
        if (auto* pen = dynamic_cast<NormalPen*>(brush)) {
            EXPECT_EQ(pen->getColor(), res.getUsedColors()[5]);
        }
        // The light pen takes one palette colour for both main and shadow, while its centre stays
        // white whatever the index.
        if (auto* pen = dynamic_cast<LightPen*>(brush)) {
            EXPECT_EQ(pen->getMainColor(), res.getUsedColors()[7]);
            EXPECT_EQ(pen->getShadowColor(), res.getUsedColors()[7]);
            EXPECT_EQ(pen->getCenterColor(), (Color3B{255, 255, 255}));
        }
        // This pen has its own table of pairs, the first colour outside and the second inside,
        // instead of the single-colour palette.
        if (auto* pen = dynamic_cast<DoubleColorPen*>(brush)) {
            EXPECT_EQ(pen->getOutsideColor(), res.getDoubleColors()[9].first);
            EXPECT_EQ(pen->getInsideColor(), res.getDoubleColors()[9].second);
        }
        if (auto* pen = dynamic_cast<ChalkPen*>(brush)) {
            EXPECT_EQ(pen->getColor(), res.getUsedColors()[11]);
        }
        if (auto* stamp = dynamic_cast<Stamp*>(brush)) {
            // Indices count from 0 and the file names from 1, so index 13 is stamp_14.png.
            EXPECT_EQ(stamp->getFileName(), "stamp_14.png");
        }
    }
}

TEST_F(DrawSceneTest, TheEraserButtonSelectsTheEraserAtItsStartingWidth) {
    RecordingDrawDelegate display;
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);
    // A width other than the starting one, to show that pressing the button sets it back: 1.2
    // becomes 3.0.
    draw->eraserScale = 1.2f;
    tapNode(draw->getDrawTopBar()->getEraserButton());
    EXPECT_EQ(draw->selectedButtonType, DrawTopBar::kEraser);
    EXPECT_EQ(draw->getDrawTopBar()->getSelectedButtonType(), DrawTopBar::kEraser);
    EXPECT_TRUE(draw->getDrawTopBar()->getEraserButton()->isSelected());
    EXPECT_FALSE(draw->getDrawTopBar()->getPenButton()->isSelected());
    ASSERT_EQ(draw->getDrawPenCanvas()->getBrush()->getBrushType(), EraserType);
    EXPECT_FLOAT_EQ(draw->getDrawPenCanvas()->getBrush()->getScale(), 3.0f);
}

TEST_F(DrawSceneTest, LeavingHandsBackTheCakeAndAPictureTransparentBesideTheStrokes) {
    RecordingDrawDelegate display;
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);
    input().drag(Point(60, 100), Point(200, 100), 10);
    jni().clearCalls();
    leaveBy(draw);

    EXPECT_EQ(director().getRunningScene(), display.displayScene());
    // The first two calls date from entering; leaving adds exactly one.
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"backgroundNode", "coverDoodleNode", "didDoodleFinish"}));
    EXPECT_EQ(display.finishedBackground, display.cakeNode());
    // The cake was a child of the drawing scene, so it must have been detached there before the
    // display scene could hold it again.
    EXPECT_EQ(display.cakeNode()->getParent(), display.displayScene());
    EXPECT_EQ(jni().described(), (std::vector<std::string>{"endFlurryTimedEvent(\"DrawScene\")",
                                                           "showAD(false)"}));
    // The popped scene is gone, and its frame lists with it.
    EXPECT_EQ(engine::SpriteFrameCache::instance().spriteFrameByName("draw_zjt1.png"), nullptr);
    // Destroying the popped scene must not report to the delegate a second time.
    EXPECT_EQ(display.calls.size(), 3u);

    engine::Node* doodle = display.doodle();
    ASSERT_NE(doodle, nullptr);
    auto* picture = dynamic_cast<engine::RenderTexture*>(doodle);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixelsWide(), 320);
    EXPECT_EQ(picture->getPixelsHigh(), 480);
    // The canvas lies centred in the picture: canvas texel y is picture row y + 57 / 2.
    const int shift = 28;
    EXPECT_EQ(doodleAt(doodle, 130, 100 + shift).a, 255);
    EXPECT_EQ(doodleAt(doodle, 130, 140 + shift), kClear);
    // The cake is not in the picture.
    EXPECT_EQ(doodleAt(doodle, 160, 240), kClear);
    EXPECT_EQ(doodleAt(doodle, 10, 10), kClear);
}

TEST_F(DrawSceneTest, ASecondVisitKeepsTheOldStrokesInPlaceWithNewOnesOnTop) {
    RecordingDrawDelegate display;
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);
    input().drag(Point(60, 100), Point(200, 100), 10);
    leaveBy(draw);
    // Keeps the first picture alive after the display scene replaces it. It is still needed for
    // comparison, and while it lives the second picture cannot get the same address.
    engine::RefPtr<engine::Node> first = display.doodle();
    ASSERT_NE(first, nullptr);
    const Color4B stroke = doodleAt(first.get(), 130, 128);
    ASSERT_EQ(stroke.a, 255);

    draw = enter(display);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);  // the old picture went into the new canvas
    draw->penType = 0;  // white, clear to tell from the red
    draw->normalPenColorIndex = 1;
    draw->selectedButtonType = DrawTopBar::kPen;
    draw->loadBursh();
    input().drag(Point(130, 60), Point(130, 160), 10);  // crosses the old stroke
    leaveBy(draw);

    engine::Node* second = display.doodle();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    // Old stroke where it was, away from the new one; the new white one on top where they cross.
    EXPECT_EQ(doodleAt(second, 80, 128), doodleAt(first.get(), 80, 128));
    const Color4B crossing = doodleAt(second, 130, 128);
    // Equal channels accept white or any grey, since overlapping stamps may darken the white; the
    // old stroke's colour has unequal channels.
    EXPECT_TRUE(crossing.r == crossing.g && crossing.g == crossing.b && crossing.a == 255)
        << int(crossing.r) << " " << int(crossing.g) << " " << int(crossing.b);
    EXPECT_EQ(doodleAt(second, 130, 150 + 28).a, 255);
    EXPECT_EQ(doodleAt(second, 180, 150 + 28), kClear);
}

TEST_F(DrawSceneTest, TheBackKeyLeavesAndAButtonPressInTheSameFrameLeavesOnce) {
    struct Case {
        const char* name;
        bool button, key;
    };
    const Case cases[] = {
        {"back key", false, true},
        {"back button", true, false},
        {"button and key in one frame", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDrawDelegate display;
        // Lies under the display scene, so leaving twice would pop the display scene as well and
        // end up here.
        engine::RefPtr<engine::Scene> below = engine::Scene::create();
        runScene(below.get());
        director().pushScene(display.displayScene());
        step();
        DrawScene* draw = enter(display);
        ASSERT_NE(draw, nullptr);
        // No frame is stepped between the press and the key, so both arrive before the scene has
        // been popped.
        if (c.button) tapNode(draw->getDrawTopBar()->getBackButton());
        if (c.key) input().pressBack();
        step(2);
        EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "didDoodleFinish"), 1);
        EXPECT_EQ(director().getRunningScene(), display.displayScene());
    }
}

TEST_F(DrawSceneTest, WithoutADelegateLeavingOnlyPops) {
    engine::RefPtr<engine::Scene> below = engine::Scene::create();
    runScene(below.get());
    // With no delegate there is nobody to lend a cake or take the picture, yet the back key must
    // still pop the scene.
    engine::Scene* scene = DrawScene::scene(nullptr);
    ASSERT_NE(scene, nullptr);
    director().pushScene(scene);
    step();
    DrawScene* draw = draw_testing::findNode<DrawScene>(scene);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getBackgroundNode(), nullptr);
    input().pressBack();
    step(2);
    EXPECT_EQ(director().getRunningScene(), below.get());
}

TEST_F(DrawSceneTest, ADisplaySceneWithoutACakeShowsThePlainCanvas) {
    RecordingDrawDelegate display;
    // Has to be set before entering, because the scene asks for the cake as it opens.
    display.lendsCake = false;
    DrawScene* draw = enter(display);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getBackgroundNode(), nullptr);
    EXPECT_EQ(display.cakeNode()->getParent(), display.displayScene());
    leaveBy(draw);
    // Without a borrowed cake there is none to give back, but the picture is still delivered.
    EXPECT_EQ(display.finishedBackground, nullptr);
    EXPECT_NE(display.doodle(), nullptr);
}

}  // namespace

namespace {

using draw_testing::RecordingDrawDelegate;
using engine::Point;
using namespace PimradDraw;

// Fixture for the menus. It owns the display scene's recorder, so the helpers need no argument for
// it, and each test enters the drawing scene once.
class DrawSceneMenuTest : public draw_testing::DrawTest {
protected:
    DrawScene* enter() {
        runScene(display.displayScene());
        director().pushScene(DrawScene::scene(&display));
        step();
        return draw_testing::findNode<DrawScene>(director().getRunningScene());
    }
    // Waits until the panel has come to rest, so that later taps hit its buttons, and then takes
    // the content of the pop layer. The result is null if no layer is shown or it holds another
    // menu.
    template <class Menu>
    Menu* openedMenu(DrawScene* draw) {
        stepSeconds(0.5);  // the drop-in
        return draw->getShownPopLayer() ? dynamic_cast<Menu*>(draw->getShownPopLayer()->getSubNode())
                                        : nullptr;
    }
    // The checked access throws for a bad index; a negative one becomes a huge number in the cast
    // and throws too.
    static engine::ControlButton* cell(const DrawCellGrid* grid, int i) {
        return grid->getAllButtons().at(static_cast<std::size_t>(i)).get();
    }

    RecordingDrawDelegate display;
};

TEST_F(DrawSceneMenuTest, APickedColourReachesTheTopBarAndTheBrushAndClosesTheMenu) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getPenButton());
    DrawPensMenu* menu = openedMenu<DrawPensMenu>(draw);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(draw->getShownPopLayer()->getZOrder(), 9999);
    // The menu opens on the scene's current choice, which is still the starting colour.
    EXPECT_EQ(menu->dataControl.normalPenColorIndex, 3);

    // One tap sends index 12 through the whole chain: the scene's field, the top bar and, as the
    // menu closes, the brush.
    tapNode(cell(menu->getDrawPensListLayer(), 12));
    EXPECT_EQ(draw->getShownPopLayer(), nullptr);  // cleared as the hide starts
    EXPECT_EQ(draw->normalPenColorIndex, 12);
    EXPECT_EQ(draw->getDrawTopBar()->getPenColorSelectedIndex(), 12);
    auto* pen = dynamic_cast<NormalPen*>(draw->getDrawPenCanvas()->getBrush());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->getColor(), resources()->getUsedColors()[12]);
    stepSeconds(0.5);
    // The layer stays in the tree while it slides out, so its removal can only be checked after
    // the wait.
    EXPECT_EQ(draw_testing::findNode<JXDropDownPopLayer>(draw), nullptr);
}

TEST_F(DrawSceneMenuTest, AWidthChangeReachesTheBrushButNotTheTopBar) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getPenButton());
    DrawPensMenu* menu = openedMenu<DrawPensMenu>(draw);
    ASSERT_NE(menu, nullptr);
    // Remembered because a refresh of the top bar replaces its buttons; the same pointer after
    // closing shows that none took place.
    engine::ControlButton* penButton = draw->getDrawTopBar()->getPenButton();
    // The upper end of the slider, which stands for a pen scale of 2.5.
    menu->getPenWidthSlider()->setValue(1.0f);
    menu->closeButtonPressedCallback(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(draw->getDrawTopBar()->getPenButton(), penButton);  // not rebuilt
    EXPECT_FLOAT_EQ(draw->normalPenScale, 2.5f);
    EXPECT_FLOAT_EQ(draw->getDrawPenCanvas()->getBrush()->getScale(), 2.5f);
}

TEST_F(DrawSceneMenuTest, ATypePickRefreshesTheTopBarAndTheBrushFollowsOnClose) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getPenButton());
    DrawPensMenu* menu = openedMenu<DrawPensMenu>(draw);
    ASSERT_NE(menu, nullptr);
    tapNode(menu->getPenTypeSegmentedControl()->getDoubleColorPenButton());
    EXPECT_EQ(draw->penType, 2);
    EXPECT_EQ(draw->getDrawTopBar()->getPenTypeSelectedIndex(), 2);
    EXPECT_EQ(draw->getDrawTopBar()->getPenColorSelectedIndex(), 3);
    // A type pick updates the field and the bar at once, but the canvas keeps its old brush until
    // the menu closes.
    EXPECT_EQ(draw->getDrawPenCanvas()->getBrush()->getBrushType(), NormalPenType);  // not yet
    EXPECT_NE(draw->getShownPopLayer(), nullptr);
    // With a menu open the back key closes it, and closing is what loads the two-colour brush.
    input().pressBack();
    EXPECT_EQ(draw->getDrawPenCanvas()->getBrush()->getBrushType(), DoubleColorPenType);
}

TEST_F(DrawSceneMenuTest, ClosingTheStampsMenuWithoutAPickKeepsTheStampTool) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getStampButton());
    DrawStampsMenu* menu = openedMenu<DrawStampsMenu>(draw);
    ASSERT_NE(menu, nullptr);
    // The tool changes when the button is pressed, before any stamp is picked. Closing without a
    // pick therefore leaves the stamp tool with index 0, which is stamp_1.png.
    EXPECT_EQ(draw->getDrawTopBar()->getSelectedButtonType(), DrawTopBar::kStamp);
    menu->closeButtonPressedCallback(nullptr, engine::kControlEventTouchUpInside);
    auto* stamp = dynamic_cast<Stamp*>(draw->getDrawPenCanvas()->getBrush());
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getFileName(), "stamp_1.png");
    EXPECT_EQ(draw->stampIndex, 0);

    // Lets the first menu slide away, so the next tap reaches the button and the search does not
    // find the old layer.
    stepSeconds(0.5);
    tapNode(draw->getDrawTopBar()->getStampButton());
    menu = openedMenu<DrawStampsMenu>(draw);
    ASSERT_NE(menu, nullptr);
    tapNode(cell(menu->getDrawStampsListLayer(), 4));
    EXPECT_EQ(draw->stampIndex, 4);
    EXPECT_EQ(draw->getDrawTopBar()->getStampSelectedIndex(), 4);
    // The button is fetched again because picking a stamp may have rebuilt the bar.
    EXPECT_TRUE(draw->getDrawTopBar()->getStampButton()->isSelected());
    EXPECT_EQ(dynamic_cast<Stamp*>(draw->getDrawPenCanvas()->getBrush())->getFileName(), "stamp_5.png");
}

TEST_F(DrawSceneMenuTest, WhileAMenuIsOpenTheBackKeyOnlyClosesItAndTheCanvasGetsNoTouches) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getPenButton());
    ASSERT_NE(openedMenu<DrawPensMenu>(draw), nullptr);
    // Outside the panel, over the canvas.
    input().drag(Point(5, 20), Point(60, 20), 5);
    engine::RenderTexture* main = draw->getDrawPenCanvas()->getRenderTexture();
    // Halfway along the drag, so a stroke that got through to the canvas would have marked it.
    EXPECT_EQ(main->pixelAt(30, 20).a, 0);

    input().pressBack();
    step();
    // The first back key must leave the drawing scene running, and only the second may leave it.
    EXPECT_EQ(director().getRunningScene()->getChildren().front().get(), draw);
    EXPECT_TRUE(std::find(display.calls.begin(), display.calls.end(), "didDoodleFinish") ==
                display.calls.end());
    input().pressBack();
    step(2);
    EXPECT_EQ(director().getRunningScene(), display.displayScene());
    EXPECT_EQ(std::count(display.calls.begin(), display.calls.end(), "didDoodleFinish"), 1);
}

TEST_F(DrawSceneMenuTest, APenTypePickedWhileThePensMenuClosesChangesNeitherTheBarNorTheBrush) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    tapNode(draw->getDrawTopBar()->getPenButton());
    DrawPensMenu* menu = openedMenu<DrawPensMenu>(draw);
    ASSERT_NE(menu, nullptr);
    // The menu is still used after closing starts, so this reference keeps it valid even if its
    // layer lets it go.
    engine::RefPtr<DrawPensMenu> keep(menu);
    menu->closeButtonPressedCallback(nullptr, engine::kControlEventTouchUpInside);
    // One frame into the slide: the menu is closing but its buttons are still there to be tapped.
    step();
    // A second finger on a type button as the menu slides away.
    tapNode(menu->getPenTypeSegmentedControl()->getChalkPenButton());
    stepSeconds(0.5);
    // The brush was loaded when closing began. A type accepted after that would leave the bar
    // showing chalk while the canvas still drew with the normal pen.
    EXPECT_EQ(draw->penType, 0);
    EXPECT_EQ(draw->getDrawTopBar()->getPenTypeSelectedIndex(), 0);
    EXPECT_EQ(draw->getDrawPenCanvas()->getBrush()->getBrushType(), NormalPenType);
}

TEST_F(DrawSceneMenuTest, AStrokeBegunBeforeAMenuOpensStopsPaintingWhenItOpens) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    DrawPenCanvas* canvas = draw->getDrawPenCanvas();
    // Finger 1 stays down while the pen button is tapped, so its stroke is still open when the
    // menu appears.
    input().touchDown(Point(60, 100), 1);
    for (int x = 70; x <= 120; x += 10) input().touchMove(Point(static_cast<float>(x), 100), 1);
    tapNode(draw->getDrawTopBar()->getPenButton());
    ASSERT_NE(openedMenu<DrawPensMenu>(draw), nullptr);
    // The same finger goes on from 130 to 260 under the menu. Texel 90 belongs to the part before
    // it and texel 220 to this part.
    for (int x = 130; x <= 260; x += 10) input().touchMove(Point(static_cast<float>(x), 100), 1);
    input().touchUp(Point(260, 100), 1);
    step();
    EXPECT_EQ(canvas->getRenderTexture()->pixelAt(90, 100).a, 255) << "the part before the menu is kept";
    EXPECT_EQ(canvas->getRenderTexture()->pixelAt(220, 100).a, 0) << "painted under the menu";
    // Blocked moves must not collect in the auxiliary picture either, where they could be merged
    // later.
    EXPECT_EQ(canvas->getAuxRenderTexture()->pixelAt(220, 100).a, 0);

    // Once the menu has gone, a new stroke paints again.
    input().pressBack();
    stepSeconds(0.5);
    input().drag(Point(60, 200), Point(200, 200), 10);
    EXPECT_EQ(canvas->getRenderTexture()->pixelAt(130, 200).a, 255);
}

// Two fingers at random over the drawing scene and its menus: after every event the
// director has a scene; afterwards a menu left open closes on the back key and the back
// button returns to the display scene with the picture.
TEST_F(DrawSceneMenuTest, WithTwoFingersAtRandomTheSceneStillLeadsBackToTheDisplay) {
    DrawScene* draw = enter();
    ASSERT_NE(draw, nullptr);
    // The fixed seed repeats the same touches on each run, so a failure can be reproduced.
    testing_support::RandomFingers fingers(input(), [this](int frames) { step(frames); }, 0xD2A30001u);
    ASSERT_NO_FATAL_FAILURE(fingers.play(200));
    // The random touches may already have pressed back, which destroys the scene that draw points
    // to. The scene is therefore looked up again before use.
    if (director().getRunningScene() != display.displayScene()) {
        draw = draw_testing::findNode<DrawScene>(director().getRunningScene());
        ASSERT_NE(draw, nullptr) << "neither the drawing scene nor the display scene runs";
        // An open menu would take the tap meant for the back button, so it is closed first and
        // given time to slide out.
        if (draw->getShownPopLayer()) input().pressBack();
        stepSeconds(0.5);
        tapNode(draw->getDrawTopBar()->getBackButton());
        step(2);
    }
    EXPECT_EQ(director().getRunningScene(), display.displayScene());
    // Just the display scene may be left on the stack, so no drawing scene was pushed twice or
    // left behind.
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_NE(display.doodle(), nullptr);
}

}  // namespace
