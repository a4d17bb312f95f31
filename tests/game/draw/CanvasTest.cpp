// The pen canvas: stamping arithmetic, what each brush leaves in the pictures, and the
// touch flow of a stroke.
#include "DrawTest.h"

#include "draw/Brush.h"
#include "draw/DrawPenCanvas.h"
#include "draw/ResourcesLoader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using draw_testing::near;
using engine::Color3B;
using engine::Color4B;
using engine::Point;
using namespace PimradDraw;

// Runs a 200 x 150 pen canvas in an otherwise empty scene and reads back the texels that its
// brushes leave. A test opens the canvas, which builds the scene and registers for touches, then
// sets a brush with known colours and sends touches or calls the canvas directly. Finished marks
// are expected in the main picture, while two of the pens also use an auxiliary picture until the
// touch ends. A last point equal to the origin stands for "no stroke", so many tests finish by
// checking it. Colours are compared by hue where stamps may overlap, and exactly where clearing or
// plain colour matters.
constexpr Color4B kClear{0, 0, 0, 0};

Color4B opaque(const Color3B& c) {
    return Color4B{c.r, c.g, c.b, 255};
}

// Opaque, and the colour of `expected` at some brightness: the brush pictures have
// darker rims, so overlapping stamps darken a stroke without changing its hue.
::testing::AssertionResult shadeOf(const Color4B& a, const Color3B& expected) {
    // The brightest channels give the brightness ratio k, and the other channels must then follow
    // it. For expected (196, 0, 0), a texel (98, 0, 0) has k = 0.5 and passes, while (60, 0, 0)
    // has k = 0.31 and is too dark.
    const int top = std::max({a.r, a.g, a.b});
    const int expectedTop = std::max({expected.r, expected.g, expected.b});
    // Black has no brightest channel to divide by, so k stays 0 and the check below fails. Compare
    // black with near instead.
    const float k = expectedTop ? static_cast<float>(top) / expectedTop : 0;
    const bool ok = a.a == 255 && k > 0.35f && std::abs(a.r - k * expected.r) <= 12 &&
                    std::abs(a.g - k * expected.g) <= 12 && std::abs(a.b - k * expected.b) <= 12;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a)
           << "), not a shade of (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

class CanvasTest : public draw_testing::DrawTest {
protected:
    // A 200 x 150 canvas with its lower left corner at the scene's origin, taking touches
    // as the drawing scene registers it.
    DrawPenCanvas* openCanvas(engine::Node* under = nullptr) {
        // The caller's node has no parent yet, so this reference keeps it alive until addChild
        // gives the scene its own.
        engine::RefPtr<engine::Node> keep(under);  // across the frame that runs the scene
        scene = runEmptyScene();
        if (under) scene->addChild(under, 1);
        DrawPenCanvas* canvas = DrawPenCanvas::create(200, 150);
        // Half of 200 x 150, so scene points and canvas texels coincide: a tap at (30, 40) is read
        // back at texel (30, 40).
        canvas->setPosition(100, 75);
        scene->addChild(canvas, 2);
        director().getTouchDispatcher().addStandardDelegate(canvas, canvas, 0);
        return canvas;
    }

    // The picture that holds the finished strokes.
    static Color4B mainAt(DrawPenCanvas* c, int x, int y) {
        return c->getRenderTexture()->pixelAt(x, y);
    }
    // The picture where the light and two-colour pens keep part of a stroke while the finger is
    // down; it must be clear once the touch ends.
    static Color4B auxAt(DrawPenCanvas* c, int x, int y) {
        return c->getAuxRenderTexture()->pixelAt(x, y);
    }

    // Set by openCanvas and replaced at each call, so it is null until a canvas has been opened.
    // The tests need it to read the composed scene rather than the canvas alone.
    engine::Scene* scene = nullptr;
};

// The colours here are the ones the tests compare against, so a change must be made in both
// places. A kind without its own case gives the eraser.
Brush* brushOfKind(int kind) {
    switch (kind) {
        case NormalPenType: {
            auto* b = NormalPen::create();
            b->setColor({196, 0, 0});
            return b;
        }
        case LightPenType: {
            // A white centre over a blue main colour and shadow lets one texel tell which layer
            // ended on top.
            auto* b = LightPen::create();
            b->setMainColor({0, 120, 255});
            b->setShadowColor({0, 120, 255});
            b->setCenterColor({255, 255, 255});
            return b;
        }
        case DoubleColorPenType: {
            // Yellow outside and red inside: red at a stamped point shows that the inner layer
            // covers the outer one.
            auto* b = DoubleColorPen::create();
            b->setOutsideColor({255, 233, 0});
            b->setInsideColor({196, 0, 0});
            return b;
        }
        case ChalkPenType: {
            auto* b = ChalkPen::create();
            b->setColor({0, 255, 42});
            return b;
        }
        case RandomColorPenType: return RandomColorPen::create();
        case StampType: {
            auto* b = Stamp::create();
            b->setFileName("stamp_3.png");
            return b;
        }
        default: return Eraser::create();
    }
}

TEST_F(CanvasTest, StampsAreSpacedAlongASegmentWithoutTheEndPoint) {
    struct Case {
        const char* name;
        Point from, to;
        int step;
        std::vector<float> distances;  // of the stamps from `from`
    };
    // The distances count up in steps while they stay below the whole points of the length. A
    // length of 10.7 counts as 10, so step 1 ends at 9 and step 3 gives 0, 3, 6, 9. A length of
    // exactly 3 leaves out 3 itself, and the move from (50, 50) to (50.6, 50.5), about 0.78 long,
    // still gives one stamp.
    const Case cases[] = {
        {"no movement: one stamp at the start", {50, 50}, {50, 50}, 1, {0}},
        {"shorter than a point: one stamp at the start", {50, 50}, {50.6f, 50.5f}, 1, {0}},
        {"10.7 points: 0 to 9, the end left for the next move", {10, 20}, {20.7f, 20}, 1,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"exactly 3 points: 0, 1, 2", {0, 0}, {0, 3}, 1, {0, 1, 2}},
        {"diagonal 5 points, step 2", {0, 0}, {3, 4}, 2, {0, 2, 4}},
        {"10.7 points, step 3", {10, 20}, {20.7f, 20}, 3, {0, 3, 6, 9}},
        {"a step larger than the segment", {0, 0}, {4, 0}, 9, {0}},
    };
    DrawPenCanvas* canvas = openCanvas();
    engine::Sprite* sprite = canvas->getBrushSprite1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> points;
        // The stamps are drawn into whichever target is bound, so the line has to lie between
        // begin and end.
        canvas->getRenderTexture()->begin();
        canvas->drawLine(c.from, c.to, sprite, c.step, false, &points);
        canvas->getRenderTexture()->end();
        ASSERT_EQ(points.size(), c.distances.size());
        const Point d = c.to - c.from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Scales the direction to the wanted distance: from (0, 0) to (3, 4), distance 2 gives
            // (1.2, 1.6). Below one point the start is used, which also avoids dividing by a zero
            // length.
            const Point expected =
                length < 1 ? c.from : c.from + d * (c.distances[i] / length);
            EXPECT_NEAR(points[i].x, expected.x, 1e-4);
            EXPECT_NEAR(points[i].y, expected.y, 1e-4);
        }
    }
}

TEST_F(CanvasTest, EachBrushLeavesItsMarkAfterATapAndAStroke) {
    const Color3B red{196, 0, 0};
    struct Case {
        const char* name;
        int kind;
        std::optional<Color3B> atPoint;  // main picture at a stamped point; none: the stamp's own picture
        bool strokeDrawn; // a stroke leaves marks between its ends
    };
    const Case cases[] = {
        {"normal pen", NormalPenType, red, true},
        // The white core lies on top of the blue, even where the halo was stamped after it.
        {"light pen: its white core merged on top", LightPenType, Color3B{255, 255, 255}, true},
        {"two-colour pen: the inner colour on top", DoubleColorPenType, red, true},
        {"chalk", ChalkPenType, Color3B{0, 255, 42}, true},
        {"stamp: moves are ignored", StampType, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each brush, so marks of the previous case cannot satisfy the checks.
        DrawPenCanvas* canvas = openCanvas();
        canvas->setBrush(brushOfKind(c.kind));

        // A stamp is drawn untinted, opaque at its centre.
        const auto marked = [&](const engine::Color4B& got) {
            return c.atPoint ? shadeOf(got, *c.atPoint) : testing::AssertionResult(got.a == 255);
        };
        input().tap(Point(30, 40));
        EXPECT_TRUE(marked(mainAt(canvas, 30, 40)));
        EXPECT_EQ(auxAt(canvas, 30, 40), kClear);

        input().touchDown(Point(60, 100));
        if (c.kind == LightPenType || c.kind == DoubleColorPenType) {
            EXPECT_NE(auxAt(canvas, 60, 100), kClear);  // kept apart while the finger is down
        }
        // Two moves make two segments, 60 to 120 and 120 to 160. The checks at x = 90 and x = 140
        // look inside each of them.
        input().touchMove(Point(120, 100));
        input().touchMove(Point(160, 100));
        input().touchUp(Point(160, 100));
        EXPECT_TRUE(marked(mainAt(canvas, 60, 100)));
        EXPECT_EQ(mainAt(canvas, 90, 100).a != 0, c.strokeDrawn);
        EXPECT_EQ(mainAt(canvas, 140, 100).a != 0, c.strokeDrawn);
        // Nothing beside the stroke, and the auxiliary picture empty again.
        EXPECT_EQ(mainAt(canvas, 90, 130), kClear);
        // Runs ten points past both ends of the stroke, so a leftover at its first or last stamp
        // is found too.
        for (int x = 50; x <= 170; x += 5) ASSERT_EQ(auxAt(canvas, x, 100), kClear) << x;
        EXPECT_EQ(canvas->getLastPoint(), Point());
    }
}

TEST_F(CanvasTest, TheEraserRevealsWhatLiesUnderTheCanvas) {
    engine::LayerColor* under = engine::LayerColor::create(Color4B{0, 0, 255, 255}, 200, 150);
    DrawPenCanvas* canvas = openCanvas(under);
    canvas->setBrush(brushOfKind(NormalPenType));
    // Eleven passes three points apart fill a red band from y = 60 to 90, wide enough to leave red
    // on both sides of the eraser.
    for (int y = 60; y <= 90; y += 3) input().drag(Point(20, y), Point(180, y), 8);
    ASSERT_TRUE(shadeOf(pixelOf(scene, 200, 150, 100, 75), {196, 0, 0}));

    canvas->setBrush(brushOfKind(EraserType));
    input().drag(Point(40, 75), Point(160, 75), 6);
    // Erasing brings the texel back to alpha 0 instead of painting a colour, which is why the blue
    // layer shows in the composed scene.
    EXPECT_EQ(mainAt(canvas, 100, 75), kClear);
    EXPECT_TRUE(near(pixelOf(scene, 200, 150, 100, 75), opaque({0, 0, 255})));
    // Away from the eraser's path the red stays.
    EXPECT_TRUE(shadeOf(pixelOf(scene, 200, 150, 100, 87), {196, 0, 0}));
    // 15 points left of where the eraser started; the check before it is 12 points above its path.
    // Both rely on an eraser mark narrower than that.
    EXPECT_TRUE(shadeOf(pixelOf(scene, 200, 150, 25, 75), {196, 0, 0}));
}

TEST_F(CanvasTest, AMoveWithoutAStrokeStartsFromTheFingersPreviousPoint) {
    DrawPenCanvas* canvas = openCanvas();
    canvas->setBrush(brushOfKind(NormalPenType));
    input().touchesDown({{1, Point(20, 20)}, {2, Point(20, 120)}});
    input().touchesMove({{1, Point(40, 20)}, {2, Point(60, 120)}});
    // Lifting one finger resets the last point although the other finger is still down, which
    // leaves the second finger moving without a stroke.
    input().touchUp(Point(40, 20), 1);  // the stroke ends
    ASSERT_EQ(canvas->getLastPoint(), Point());

    // The second finger keeps moving: its segment starts where it was, not at the last
    // stroke's point or the origin.
    input().touchMove(Point(100, 120), 2);
    // The second finger was at (60, 120), so its new segment to (100, 120) passes x = 80.
    EXPECT_NE(mainAt(canvas, 80, 120).a, 0);
    EXPECT_EQ(mainAt(canvas, 10, 60), kClear);
    // A segment drawn from the reset last point (0, 0) would have begun right beside this texel.
    EXPECT_EQ(mainAt(canvas, 4, 4), kClear);
    EXPECT_EQ(canvas->getLastPoint(), Point(100, 120));
}

TEST_F(CanvasTest, AStrokeEndingAtTheOriginCountsAsEnded) {
    DrawPenCanvas* canvas = openCanvas();
    canvas->setBrush(brushOfKind(NormalPenType));
    canvas->touchBeganAtPoint(Point(30, 30));
    // The stroke stops at (0, 0), the same value that the end of a touch leaves, so the canvas
    // cannot tell the two states apart.
    canvas->touchMovedAtPoint(Point(30, 30), Point(0, 0));
    EXPECT_EQ(canvas->getLastPoint(), Point());
}

TEST_F(CanvasTest, ACancelledTouchEndsItsStroke) {
    DrawPenCanvas* canvas = openCanvas();
    canvas->setBrush(brushOfKind(DoubleColorPenType));
    input().touchDown(Point(50, 50));
    input().touchMove(Point(90, 50));
    // A cancel has to finish the stroke as a lifted finger does: the inner colour goes to the main
    // picture and the auxiliary one is emptied.
    input().touchCancel();
    EXPECT_EQ(auxAt(canvas, 60, 50), kClear);
    EXPECT_TRUE(shadeOf(mainAt(canvas, 60, 50), {196, 0, 0}));
    EXPECT_EQ(canvas->getLastPoint(), Point());

    // A later stroke of another colour stays on top where it crosses.
    auto* pen = NormalPen::create();
    pen->setColor({0, 0, 0});
    canvas->setBrush(pen);
    input().drag(Point(70, 20), Point(70, 80), 6);
    // Uses near because shadeOf cannot accept black, whose brightness ratio is 0.
    EXPECT_TRUE(near(mainAt(canvas, 70, 50), opaque({0, 0, 0})));
}

TEST_F(CanvasTest, TheRandomPenTakesANewColourAtEachTouchEvent) {
    DrawPenCanvas* canvas = openCanvas();
    canvas->setBrush(brushOfKind(RandomColorPenType));
    engine::Sprite* sprite = canvas->getBrushSprite1();
    // Scripted after the brush is set, so nothing drawn earlier uses up a value. The touch down
    // and the two moves then give green, blue and red.
    engine::Random::scriptLrand48({4, 11, 18});
    input().touchDown(Point(50, 50));
    EXPECT_EQ(sprite->getColor(), (Color3B{0, 255, 0}));
    EXPECT_TRUE(shadeOf(mainAt(canvas, 50, 50), {0, 255, 0}));
    input().touchMove(Point(70, 50));
    EXPECT_EQ(sprite->getColor(), (Color3B{0, 0, 255}));
    EXPECT_TRUE(shadeOf(mainAt(canvas, 60, 50), {0, 0, 255}));
    input().touchMove(Point(90, 50));
    EXPECT_EQ(sprite->getColor(), (Color3B{255, 0, 0}));
    input().touchUp(Point(90, 50));
    // The checks above are EXPECTs, which carry on after a failure, so the script is removed even
    // then and does not reach later tests.
    engine::Random::reset();
}

TEST_F(CanvasTest, TheChalkSpacingNeverDropsBelowOnePoint) {
    DrawPenCanvas* canvas = openCanvas();
    Brush* chalk = brushOfKind(ChalkPenType);
    // Below a width of 50, width x 0.05 / 2.5 is under 1. A step of 0 would never advance along
    // the segment, so the drag returning at all is the main point of this test.
    chalk->setScale(0.05f);  // width x scale / 2.5 truncates to 0
    canvas->setBrush(chalk);
    input().drag(Point(20, 20), Point(60, 20), 2);
    EXPECT_EQ(canvas->getLastPoint(), Point());
}

TEST_F(CanvasTest, BrushSpritesFollowTheBrushKindScaleAndBlend) {
    DrawPenCanvas* canvas = openCanvas();
    // The default brush: a grey normal pen.
    ASSERT_EQ(canvas->getBrush()->getBrushType(), NormalPenType);
    EXPECT_EQ(canvas->getBrushSprite1()->getColor(), (Color3B{166, 166, 166}));

    Brush* two = brushOfKind(DoubleColorPenType);
    two->setScale(0.5f);
    canvas->setBrush(two);
    // The two sprites do not share one scale: with the brush at 0.5 the first is expected at 1.0
    // and the second at 0.5.
    EXPECT_FLOAT_EQ(canvas->getBrushSprite1()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->getBrushSprite2()->getScale(), 0.5f);

    Brush* light = brushOfKind(LightPenType);
    canvas->setBrush(light);
    // 8 of 255 is about 3 percent, so a single stamp is faint and overlapping stamps build up the
    // tone.
    EXPECT_EQ(canvas->getBrushSprite2()->getOpacity(), 8);

    engine::Sprite* before = canvas->getBrushSprite1();
    canvas->setBrush(light);  // the same brush: nothing rebuilt
    EXPECT_EQ(canvas->getBrushSprite1(), before);

    canvas->setBrush(brushOfKind(EraserType));
    // The result is the old texel times (1 - brush alpha), colour and alpha alike: an opaque brush
    // texel clears it to 0 and a half-covered one halves it.
    EXPECT_EQ(canvas->getBrushSprite1()->getBlendFunc(),
              (engine::BlendFunc{engine::kBlendZero, engine::kBlendOneMinusSrcAlpha}));
}

}  // namespace
