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
#include <vector>

namespace {

class Listener : public BeverageContainerSpriteDelegate {
public:
    void didAllBeverageFillInComplete() override {
        ++completions;
        liquidYAtCompletion = glass ? glass->getFirstLiquid()->getPositionY() : 0;
    }
    void endToFirstBeverageFillIn() override { ++others; }
    void endToSecendBeverageFillIn() override { ++others; }
    void endToDrinkBeverage() override { ++others; }

    BeverageContainerSprite* glass = nullptr;
    int completions = 0;
    int others = 0;
    float liquidYAtCompletion = 0;
};

// A picture of one colour; `leftHalfOnly` leaves the right half fully transparent.
engine::Image* picture(int w, int h, engine::Color4B c, bool leftHalfOnly = false) {
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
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
        engine::TextureCache& cache = engine::TextureCache::instance();
        cache.putPictureForTests("test/glass.png", picture(20, 20, {0, 0, 255, 255}));
        cache.putPictureForTests("test/mask.png", picture(20, 20, {255, 255, 255, 255}, true));
        cache.putPictureForTests("test/juice.png", picture(20, 40, {255, 0, 0, 255}));
    }

    // The juicer's calling order, in a running scene.
    BeverageContainerSprite* pour(float startY, float fillHeight, bool start = true) {
        putPictures();
        engine::Scene* scene = engine::Scene::create();
        BeverageContainerSprite* glass = BeverageContainerSprite::createBeverage();
        glass->setAnchorPoint(engine::Point(0.5f, 0.5f));
        glass->setPosition(32, 32);
        scene->addChild(glass);
        glass->setDelegate(&listener);
        glass->twoLiquids = false;
        glass->setContainer("test/glass.png");
        runScene(scene);
        glass->setStencil("test/mask.png");
        glass->setBeverage(startY, "test/juice.png", false);
        glass->fillHeight = fillHeight;
        listener.glass = glass;
        if (start) glass->startFillFirstBeverageInContainer();
        return glass;
    }

    // Frames until the first completion report; the time taken, or -1.
    double secondsToCompletion(double limit = 10) {
        int frames = 0;
        while (listener.completions == 0 && frames * testing_support::kFrame < limit) {
            step();
            ++frames;
        }
        return listener.completions ? frames * testing_support::kFrame : -1;
    }

    Listener listener;
};

TEST_F(BeverageContainerSpriteTest, RisesOnePointATickToItsTargetAndReportsOnce) {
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
        EXPECT_EQ(glass->getFirstLiquid()->getPositionY(), c.startY);
        const double seconds = secondsToCompletion();
        EXPECT_NEAR(seconds, c.ticks * BeverageContainerSprite::kFillTickSeconds, 1.5 * testing_support::kFrame);
        EXPECT_EQ(listener.completions, 1);
        EXPECT_FLOAT_EQ(listener.liquidYAtCompletion, c.endY);
        EXPECT_EQ(glass->getRise(), 0);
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
    EXPECT_NEAR(rise, 25, 1);
    stepSeconds(1);
    EXPECT_EQ(glass->getRise(), rise);
    EXPECT_EQ(glass->getFirstLiquid()->getPositionY(), y);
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
    EXPECT_EQ(clip->getContentSize(), engine::Size(20, 20));
    EXPECT_EQ(clip->getPosition(), engine::Point(10, 10));
    EXPECT_EQ(clip->getStencil(), glass->getStencilSprite());
    EXPECT_EQ(glass->getFirstLiquid()->getParent(), clip);
    EXPECT_EQ(glass->getFirstLiquid()->getPosition(), engine::Point(10, -15));
    // The node takes the liquid's size once the liquid is in.
    EXPECT_EQ(glass->getContentSize(), engine::Size(20, 40));
}

TEST_F(BeverageContainerSpriteTest, TheLiquidIsDrawnOnlyInsideTheStencilBelowAndAboveAlike) {
    // The node at (32, 32), 20 x 40 once the liquid is in: its origin at (22, 12), the clip
    // covering x 22..41, y 12..31, its stencil opaque on the left half only (x 22..31).
    BeverageContainerSprite* glass = pour(-15, 10, false);
    auto colourAt = [&](int x, int y) {
        engine::RenderTexture* rt = engine::RenderTexture::create(64, 64);
        rt->clear(0, 0, 0, 0);
        rt->begin();
        engine::RenderTexture::visitNode(glass);
        rt->end();
        return rt->pixelAt(x, y);
    };
    const engine::Color4B red{255, 0, 0, 255}, none{0, 0, 0, 0};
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
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(colourAt(p.x, p.y), p.before);
    }
    glass->startFillFirstBeverageInContainer();
    ASSERT_GT(secondsToCompletion(), 0);
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(colourAt(p.x, p.y), p.after);
    }
}

}  // namespace
