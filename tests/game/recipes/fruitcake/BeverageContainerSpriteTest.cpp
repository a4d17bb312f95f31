// The liquid container: the rise on 0.04 s ticks to its target, one completion report,
// pause and resume, and the liquid drawn only inside the stencil.
#include "PlayTest.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "recipes/fruitcake/BeverageContainerSprite.h"
#include "recipes/fruitcake/BeverageContainerSpriteDelegate.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Counts the reports of the glass by kind, so a test can tell a report that came once from one
// that came twice, or through the wrong call.
class Listener : public BeverageContainerSpriteDelegate {
public:
    void didAllBeverageFillInComplete() override {
        // The liquid's height is read inside the call itself, so the tests see where the liquid
        // stood at the moment of the report and not some frames later. `pour` sets `glass` before
        // it starts a fill, so the zero fallback serves a listener that has no glass yet.
        ++completions;
        liquidYAtCompletion = glass ? glass->getFirstLiquid()->getPositionY() : 0;
    }
    // `others` sums the first, second and drink ends, so one check for zero rules out all three
    // during a plain fill. Half stops are counted apart and do not show up in it.
    void endToFirstBeverageFillIn() override { ++others; ++firstEnds; }
    void endToSecendBeverageFillIn() override { ++others; ++secondEnds; }
    void endToDrinkBeverage() override { ++others; ++drinkEnds; }
    void pauseToHalfCoffee() override { ++halfStops; }

    BeverageContainerSprite* glass = nullptr;
    int completions = 0;
    int others = 0;
    int firstEnds = 0, secondEnds = 0, drinkEnds = 0, halfStops = 0;
    float liquidYAtCompletion = 0;
};

// A picture of one colour; `leftHalfOnly` leaves the right half fully transparent.
engine::Image* picture(int w, int h, engine::Color4B c, bool leftHalfOnly = false) {
    // Four bytes for each pixel: 20 x 20 gives 1600. The cast comes first so that the whole
    // product is worked out as `std::size_t`.
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With w = 20 the columns 0 to 9 keep the colour and 10 to 19 are clear. Clear pixels
            // get zero in all four channels, not in the alpha alone.
            const bool clear = leftHalfOnly && x >= w / 2;
            uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = clear ? 0 : c.r;
            p[1] = clear ? 0 : c.g;
            p[2] = clear ? 0 : c.b;
            p[3] = clear ? 0 : c.a;
        }
    return engine::Image::createWithPixels(w, h, std::move(px));
}

class BeverageContainerSpriteTest : public testing_support::PlayTest {
protected:
    // The test's own pictures (a fresh case forgets them).
    static void putPictures() {
        // The three pictures differ in colour and shape so that a pixel tells its source: blue for
        // the glass, red for the liquid. The liquid is 40 tall against a glass of 20, so it can
        // hang below the clip and stand above it at the same time.
        engine::TextureCache& cache = engine::TextureCache::instance();
        cache.putPictureForTests("test/glass.png", picture(20, 20, {0, 0, 255, 255}));
        cache.putPictureForTests("test/mask.png", picture(20, 20, {255, 255, 255, 255}, true));
        cache.putPictureForTests("test/juice.png", picture(20, 40, {255, 0, 0, 255}));
    }

    // The juicer's calling order, in a running scene.
    BeverageContainerSprite* pour(float startY, float fillHeight, bool start = true,
                                  bool twoLiquids = false) {
        // Put in again on each call, because tests that loop over cases call `startOver` between
        // two pours.
        putPictures();
        engine::Scene* scene = engine::Scene::create();
        BeverageContainerSprite* glass = BeverageContainerSprite::createBeverage();
        glass->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // With the anchor in the middle, the node's origin depends on its size. Once the liquid
        // makes it 20 x 40 the origin lies at (32 - 10, 32 - 20) = (22, 12), which the pixel test
        // counts on.
        glass->setPosition(32, 32);
        scene->addChild(glass);
        glass->setDelegate(&listener);
        glass->twoLiquids = twoLiquids;
        glass->setContainer("test/glass.png");
        // The container goes in before the scene runs, the stencil and the liquids after it. Keep
        // that order when adding a step, since the tests check the glass as it stands after
        // exactly this sequence.
        runScene(scene);
        glass->setStencil("test/mask.png");
        glass->setBeverage(startY, "test/juice.png", false);
        if (twoLiquids) glass->setBeverage(startY, "test/juice.png", true);
        // The height and the listener's glass must both be in place before the fill starts on the
        // last step. A caller that passes `start` as false gets the glass at rest and can set more
        // on it first.
        glass->fillHeight = fillHeight;
        listener.glass = glass;
        if (start) glass->startFillFirstBeverageInContainer();
        return glass;
    }

    // Frames until the first completion report; the time taken, or -1.
    double secondsToCompletion(double limit = 10) {
        // Counts frames from the call, not from the start of the fill. If a completion was already
        // counted it returns 0 without a step, so a test that pours again must reset the listener
        // first.
        int frames = 0;
        while (listener.completions == 0 && frames * testing_support::kFrame < limit) {
            step();
            ++frames;
        }
        return listener.completions ? frames * testing_support::kFrame : -1;
    }

    // Frames until `done`, at most `limit` seconds; false when it never came.
    bool stepUntil(const std::function<bool()>& done, double limit = 10) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step, so a change in the final frame still counts.
        for (int frames = 0; frames * testing_support::kFrame < limit; ++frames) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // The glass is given the address of this member, so tests reset it by assignment and the
    // delegate stays valid.
    Listener listener;
};

TEST_F(BeverageContainerSpriteTest, RisesOnePointATickToItsTargetAndReportsOnce) {
    // The way to go is `fillHeight` plus the distance of `startY` from zero, whatever its sign.
    // From -56 that is 100 + 56 = 156 ticks, ending at 100; from 20 it is 100 + 20 = 120 ticks,
    // ending at 140 and not at 100.
    struct Case {
        const char* name;
        float startY, fillHeight;
        int ticks;
        float endY;
    };
    const Case cases[] = {
        {"starting below the clip", -56, 100, 156, 100},
        {"starting inside the clip", 20, 100, 120, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        listener = Listener();
        BeverageContainerSprite* glass = pour(c.startY, c.fillHeight);
        // The fill has been started but no frame has run, so the liquid must still be at its
        // start.
        EXPECT_EQ(glass->getFirstLiquid()->getPositionY(), c.startY);
        const double seconds = secondsToCompletion();
        // 156 ticks of 0.04 s make 6.24 s and 120 make 4.8 s. The time is counted in whole frames,
        // so the slack of one and a half frames covers the rounding and one frame of delay.
        EXPECT_NEAR(seconds, c.ticks * BeverageContainerSprite::kFillTickSeconds, 1.5 * testing_support::kFrame);
        EXPECT_EQ(listener.completions, 1);
        EXPECT_FLOAT_EQ(listener.liquidYAtCompletion, c.endY);
        // The rise is cleared on completion, so a later fill would begin from zero, while the
        // liquid itself stays at its end height.
        EXPECT_EQ(glass->getRise(), 0);
        // Two more seconds are 50 further ticks, enough to show a timer that was left running,
        // either as a second report or as a liquid above `endY`.
        stepSeconds(2);
        EXPECT_EQ(listener.completions, 1);
        EXPECT_EQ(listener.others, 0);
        EXPECT_FLOAT_EQ(glass->getFirstLiquid()->getPositionY(), c.endY);
    }
}

TEST_F(BeverageContainerSpriteTest, APausedFillKeepsItsRiseAndGoesOnFromThere) {
    BeverageContainerSprite* glass = pour(-56, 100);
    stepSeconds(1);
    glass->pauseFillAction();
    const float rise = glass->getRise();
    const float y = glass->getFirstLiquid()->getPositionY();
    // One second holds 25 ticks of 0.04 s at one point each; the slack of 1 allows for a tick that
    // falls on the edge of the second.
    EXPECT_NEAR(rise, 25, 1);
    stepSeconds(1);
    // Compared exactly and not with a slack, since a paused fill must not move by even one tick.
    EXPECT_EQ(glass->getRise(), rise);
    EXPECT_EQ(glass->getFirstLiquid()->getPositionY(), y);
    // The frames are counted from here, so the paused second is not in the measured time: 6.24 - 1
    // = 5.24 s remain. A fill that began anew on resuming would take the full 6.24 s and fail.
    glass->resumeFillAction();
    // The one second paused is added to the 6.24 s fill, less the second already run.
    EXPECT_NEAR(secondsToCompletion(), 156 * 0.04 - 1, 3 * testing_support::kFrame);
    EXPECT_EQ(listener.completions, 1);
    EXPECT_FLOAT_EQ(listener.liquidYAtCompletion, 100);
}

TEST_F(BeverageContainerSpriteTest, TheChildrenAreTheHiddenContainerAndTheClipWithTheLiquid) {
    BeverageContainerSprite* glass = pour(-15, 10, false);
    ASSERT_NE(glass->getContainerSprite(), nullptr);
    EXPECT_FALSE(glass->getContainerSprite()->isVisible());
    EXPECT_EQ(glass->getContainerSprite()->getZOrder(), 2);
    engine::ClippingNode* clip = glass->getClippingNode();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getZOrder(), 1);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    // The clip takes the size of the glass picture, 20 x 20, and sits at its middle, (10, 10). It
    // does not follow the taller liquid.
    EXPECT_EQ(clip->getContentSize(), engine::Size(20, 20));
    EXPECT_EQ(clip->getPosition(), engine::Point(10, 10));
    EXPECT_EQ(clip->getStencil(), glass->getStencilSprite());
    EXPECT_EQ(glass->getFirstLiquid()->getParent(), clip);
    // The liquid's position is in the clip's own coordinates: 10 is half the clip's width, and -15
    // is the start height handed to `pour`.
    EXPECT_EQ(glass->getFirstLiquid()->getPosition(), engine::Point(10, -15));
    // The node takes the liquid's size once the liquid is in.
    EXPECT_EQ(glass->getContentSize(), engine::Size(20, 40));
}

TEST_F(BeverageContainerSpriteTest, TheLiquidIsDrawnOnlyInsideTheStencilBelowAndAboveAlike) {
    // The node at (32, 32), 20 x 40 once the liquid is in: its origin at (22, 12), the clip
    // covering x 22..41, y 12..31, its stencil opaque on the left half only (x 22..31).
    BeverageContainerSprite* glass = pour(-15, 10, false);
    // Draws the glass into a fresh, fully transparent 64 x 64 texture for each reading, so a pixel
    // the glass leaves alone reads as `none`. The blue container is hidden and must not show up in
    // any reading.
    auto colourAt = [&](int x, int y) {
        engine::RenderTexture* rt = engine::RenderTexture::create(64, 64);
        rt->clear(0, 0, 0, 0);
        rt->begin();
        engine::RenderTexture::visitNode(glass);
        rt->end();
        return rt->pixelAt(x, y);
    };
    const engine::Color4B red{255, 0, 0, 255}, none{0, 0, 0, 0};
    // Each point carries the colour expected before the fill and after it, so the same places are
    // read twice and only the liquid's height differs.
    struct Point {
        const char* name;
        int x, y;
        engine::Color4B before, after;
    };
    // The liquid (40 tall) spans world y -23..16 before the fill and 2..41 after it.
    const Point points[] = {
        {"inside the stencil, low", 25, 13, red, red},
        {"below the clip, where the liquid hangs", 25, 8, none, none},
        {"inside the clip, stencil clear", 36, 13, none, none},
        {"inside the stencil, above the liquid's start", 25, 25, none, red},
        {"above the clip, where the filled liquid reaches", 25, 38, none, none},
    };
    // At rest the liquid's middle is at world y 12 - 15 = -3, so its top ends near 16: y 13 is red
    // and y 25 is still empty. The point at y 8 is covered by the liquid but lies under the clip's
    // lower edge at 12, so it stays empty.
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(colourAt(p.x, p.y), p.before);
    }
    glass->startFillFirstBeverageInContainer();
    // The fill runs 10 + 15 = 25 ticks, about a second. Requiring more than 0 rejects both the -1
    // of a fill that never ended and a completion counted before the first step.
    ASSERT_GT(secondsToCompletion(), 0);
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(colourAt(p.x, p.y), p.after);
    }
}

TEST_F(BeverageContainerSpriteTest, TwoLiquidsStopHalfWayThenRiseOnFadingIntoTheSecond) {
    // Two liquids split the same 156 points into two fills, each with its own start call and its
    // own end report.
    BeverageContainerSprite* glass = pour(-56, 100, true, true);
    ASSERT_NE(glass->getSecondLiquid(), nullptr);
    EXPECT_EQ(glass->getSecondLiquid()->getOpacity(), 0);
    ASSERT_TRUE(stepUntil([&] { return listener.firstEnds > 0; }));
    // Half of 156 is 78, so the first liquid waits at -56 + 78 = 22.
    const float half = 156 / 2.0f;
    EXPECT_FLOAT_EQ(glass->getRise(), half);  // kept for the second fill
    stepSeconds(1);
    // The second spent waiting shows that the stop holds by itself: no repeated report, and no
    // rise until the second fill is asked for.
    EXPECT_EQ(listener.firstEnds, 1);
    EXPECT_FLOAT_EQ(glass->getRise(), half);

    glass->startFillSecendBeverageInContainer();
    step(30);  // 0.5 s: 25 ticks of 0.02 s
    const float firstOpacity = glass->getFirstLiquid()->getOpacity();
    const float secondOpacity = glass->getSecondLiquid()->getOpacity();
    EXPECT_GT(secondOpacity, 0);
    // What one liquid loses in opacity the other gains, so the sum stays at 255. The slack of 1
    // leaves room for rounding.
    EXPECT_NEAR(firstOpacity + secondOpacity, 255, 1);
    // Both liquids must rise together, or the fade would show two surfaces at different heights.
    EXPECT_FLOAT_EQ(glass->getSecondLiquid()->getPositionY(), glass->getFirstLiquid()->getPositionY());
    ASSERT_TRUE(stepUntil([&] { return listener.secondEnds > 0; }));
    // Here the rise is cleared, unlike at the end of the first fill, where the second one still
    // needed it. The 78 points left bring the liquid from 22 to 100.
    EXPECT_EQ(glass->getRise(), 0);
    EXPECT_FLOAT_EQ(glass->getFirstLiquid()->getPositionY(), 100);
    // Over the second half the fade reaches half way: both liquids show equally.
    EXPECT_NEAR(glass->getSecondLiquidAlpha(), 127.5f, 1.0f);
    stepSeconds(1);
    EXPECT_EQ(listener.secondEnds, 1);
    // With two liquids the end comes through the second fill's own report; the completion call for
    // a single liquid must stay silent.
    EXPECT_EQ(listener.completions, 0);
}

TEST_F(BeverageContainerSpriteTest, AHalfStopPausesTheFirstFillAndResumingFinishesIt) {
    // There are two ways on from the half stop, and both must lead to the same end. Each starts
    // from a fresh scene and a zeroed listener.
    for (bool resumeToAll : {false, true}) {
        SCOPED_TRACE(resumeToAll ? "resumed to all" : "started again");
        startOver();
        listener = Listener();
        BeverageContainerSprite* glass = pour(-56, 100, false);
        // Set before the fill starts, since it changes where that fill ends: the target is now 100
        // - 56 = 44 points of rise, not the 156 of a plain fill.
        glass->setStopForHalf(true);
        glass->startFillFirstBeverageInContainer();
        ASSERT_TRUE(stepUntil([&] { return listener.halfStops > 0; }));
        // Half of 44 is 22, so the liquid waits at -56 + 22 = -34.
        EXPECT_FLOAT_EQ(glass->getRise(), (100 - 56) / 2.0f);
        stepSeconds(1);
        EXPECT_EQ(listener.halfStops, 1);
        EXPECT_EQ(listener.completions, 0);
        // It goes on from half way and ends once the rise reaches 100 - 56.
        if (resumeToAll) glass->resumeToAll();
        else glass->startFillFirstBeverageInContainer();
        ASSERT_TRUE(stepUntil([&] { return listener.completions > 0; }));
        EXPECT_FLOAT_EQ(listener.liquidYAtCompletion, -56 + 44);
        // The half stop must not fire again when the fill goes on from exactly that height, or the
        // fill would never get past it.
        EXPECT_EQ(listener.halfStops, 1);
    }
}

TEST_F(BeverageContainerSpriteTest, DrinkingLowersTheLiquidAndWhatFloatsOnItThenReportsOnce) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two liquids" : "one liquid");
        startOver();
        listener = Listener();
        BeverageContainerSprite* glass = pour(-20, 40, false, two);
        glass->changeStartPosition(30);  // a full glass
        engine::Sprite* floater = engine::Sprite::create("test/glass.png");
        // Drinking finds what floats on the liquid by this tag. The test also looks the floater up
        // by tag later on, because its pointer is not to be used once the glass has removed it.
        floater->setTag(BeverageContainerSprite::kDrinkChildFirstTag);
        floater->setPositionY(50);
        glass->addChild(floater);
        glass->startDrinkingAction();
        // 30 frames are half a second, so 25 ticks mean 0.02 s each, one point a tick. Liquid and
        // floater sink by the same amount, 30 to 5 and 50 to 25, so the floater keeps its place on
        // the surface.
        step(30);  // 25 ticks
        EXPECT_NEAR(glass->getFirstLiquid()->getPositionY(), 30 - 25, 1);
        EXPECT_NEAR(floater->getPositionY(), 50 - 25, 1);
        EXPECT_LT(floater->getOpacity(), 255);
        EXPECT_NEAR(glass->getDrinkTicks(), 25, 1);

        glass->pauseDrinkingAction();
        const float y = glass->getFirstLiquid()->getPositionY();
        // Without the pause these 30 frames would lower the liquid by another 25 points.
        step(30);
        EXPECT_EQ(glass->getFirstLiquid()->getPositionY(), y);
        glass->resumeDrinkingAction();

        // Once the liquid is down to the floater's height above the start, it goes.
        ASSERT_TRUE(stepUntil([&] { return glass->getChildByTag(BeverageContainerSprite::kDrinkChildFirstTag) == nullptr; }));
        ASSERT_TRUE(stepUntil([&] { return listener.drinkEnds > 0; }));
        // One more second shows that the end is reported once and that drinking does not go on
        // after it.
        stepSeconds(1);
        EXPECT_EQ(listener.drinkEnds, 1);
        // What is left depends on the number of liquids: two are both taken out of the glass,
        // while a single one stays, sunk below its start at -20.
        if (two) {
            EXPECT_EQ(glass->getFirstLiquid(), nullptr);
            EXPECT_EQ(glass->getSecondLiquid(), nullptr);
        } else {
            ASSERT_NE(glass->getFirstLiquid(), nullptr);
            EXPECT_LT(glass->getFirstLiquid()->getPositionY(), -20);
        }
    }
}

TEST_F(BeverageContainerSpriteTest, BubblesKeepRisingInTheLiquidUntilStopped) {
    BeverageContainerSprite* glass = pour(-56, 100, false);
    engine::Sprite* juice = glass->getFirstLiquid();
    glass->startBubbleFloatAction();
    // The full number is there at once, before any frame has run.
    EXPECT_EQ(juice->getChildrenCount(), static_cast<std::size_t>(BeverageContainerSprite::kBubbleCount));
    for (const auto& bubble : juice->getChildren()) {
        // For the 20 x 40 juice this means x below 30 and y below 40 * 0.2 + 10 = 18: bubbles
        // begin near the bottom.
        EXPECT_LT(bubble->getPositionX(), juice->getContentSize().width + 10);
        EXPECT_LT(bubble->getPositionY(), juice->getContentSize().height * 0.2f + 10);
    }
    // Each bubble that has risen is replaced before it fades away.
    for (int second = 0; second < 4; ++second) {
        stepSeconds(1);
        // Old bubbles and their replacements overlap for a while, so the count may go over
        // `kBubbleCount` but not past twice that number.
        EXPECT_GE(juice->getChildrenCount(), static_cast<std::size_t>(BeverageContainerSprite::kBubbleCount));
        EXPECT_LE(juice->getChildrenCount(), static_cast<std::size_t>(2 * BeverageContainerSprite::kBubbleCount));
    }
    glass->stopAllBubbleFloatAction();
    EXPECT_EQ(juice->getChildrenCount(), 0u);
    // A replacement still waiting on a timer would show up as a new child within these two
    // seconds.
    stepSeconds(2);
    EXPECT_EQ(juice->getChildrenCount(), 0u);
}

TEST_F(BeverageContainerSpriteTest, StartAndStencilMovesAndTheStepPerScreenKind) {
    BeverageContainerSprite* glass = pour(-56, 100, false);
    // Both moves set the height alone; x must stay at the middle of the clip, 20 / 2 = 10.
    const float centreX = glass->getClippingNode()->getContentSize().width / 2;
    glass->changeStartPosition(12);
    EXPECT_EQ(glass->getFirstLiquid()->getPosition(), engine::Point(centreX, 12));
    glass->changeStencilPositionY(7);
    EXPECT_EQ(glass->getStencilSprite()->getPosition(), engine::Point(centreX, 7));
    glass->setStartPositionY(-10);
    EXPECT_EQ(glass->getStartPositionY(), -10);

    // The first flag wins: when it is true the step is 2.65 whatever the second says. The second
    // flag doubles the step from 1 to 2 only when the first is false.
    EXPECT_FLOAT_EQ(BeverageContainerSprite::fillStepFor(false, false), 1.0f);
    EXPECT_FLOAT_EQ(BeverageContainerSprite::fillStepFor(false, true), 2.0f);
    EXPECT_FLOAT_EQ(BeverageContainerSprite::fillStepFor(true, false), 2.65f);
    EXPECT_FLOAT_EQ(BeverageContainerSprite::fillStepFor(true, true), 2.65f);
}

}  // namespace
