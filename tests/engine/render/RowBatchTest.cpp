// A frame drawn in bands (queued, then shared out once) gives the bytes the same frame
// drawn quad by quad on one thread gives: over fresh and kept quads, quads drawn through
// pixman between queued ones, a kept quad reused on other rows in the frame that stored
// it, kept rows that lay off the frame, and a clipping node reading what is beneath.
#include "PictureFixtures.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/RowWorkers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using namespace render_test;

namespace {

class RowBatchTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // These frames are small: share them out all the same.
        RowWorkers::instance().setPixelsPerThread(16 * 1024);
        picture = makeTexture(60, 44, [](int x, int y) {
            // Soft edges and a transparent corner, so blends read what is beneath.
            uint8_t a = x + y < 12 ? 0 : static_cast<uint8_t>(90 + (x * 5 + y * 3) % 166);
            return Color4B{static_cast<uint8_t>(a * x / 60), static_cast<uint8_t>(a * y / 44),
                           static_cast<uint8_t>(a / 2), a};
        });
        background = makeTexture(32, 24, [](int x, int y) {
            return Color4B{static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 10), 90, 255};
        });
        tile = makeTexture(8, 8, [](int x, int y) {
            return ((x ^ y) & 4) ? Color4B{200, 40, 40, 255} : Color4B{0, 0, 0, 0};
        });
        TexParams repeat = tile->getTexParams();
        repeat.wrapS = repeat.wrapT = TextureWrap::Repeat;
        tile->setTexParameters(repeat);
    }
    void TearDown() override {
        RowWorkers::instance().setThreads(threadsBefore);
        RowWorkers::instance().setPixelsPerThread(RowWorkers::kPixelsPerThread);
        FootprintCache::instance().setBudget(FootprintCache::kDefaultBudget);
        FootprintCache::instance().clear();
        RenderTest::TearDown();
    }

    void sprite(SurfaceDrawContext& ctx, float x, float y, float scale, float degrees = 0,
                Color3B colour = kWhite, uint8_t opacity = 255) const {
        ctx.setTransform(placed(degrees, scale, x, y));
        ctx.drawTexture(*picture, Rect(0, 0, 60, 44), Size(60, 44), colour, opacity, kBlendPremultipliedOver);
    }
    void fullBackground(SurfaceDrawContext& ctx, float phase) const {
        ctx.setTransform(AffineTransform{20.0f, 0, 0, 20.0f, -phase, 0});
        ctx.drawTexture(*background, Rect(0, 0, 32, 24), Size(32.5f, 24), kWhite, 255, kBlendPremultipliedOver);
    }

    // Three frames of `draw` (frame 0 and 1 sample afresh, what is drawn the same way in
    // both is kept and blended from the cache in frame 2), quad by quad on one thread or
    // batched on `threads`.
    std::vector<std::vector<uint8_t>> frames(const std::function<void(SurfaceDrawContext&, int)>& draw,
                                             bool batched, int threads) const {
        RowWorkers::instance().setThreads(threads);
        FootprintCache::instance().clear();
        Surface surface(640, 480);
        SurfaceDrawContext ctx(surface);
        std::vector<std::vector<uint8_t>> out;
        for (int frame = 0; frame < 3; ++frame) {
            FootprintCache::instance().beginFrame();
            ctx.deferClear(0xFF102030u);
            if (batched) ctx.beginBatch();
            draw(ctx, frame);
            ctx.settleClear();
            if (batched) ctx.endBatch();
            out.push_back(surface.toRgba());
        }
        return out;
    }

    const int threadsBefore = RowWorkers::instance().threads();
    RefPtr<Texture2D> picture;
    RefPtr<Texture2D> background;
    RefPtr<Texture2D> tile;
};

TEST_F(RowBatchTest, BandsGiveTheBytesOfQuadByQuad) {
    struct Case {
        const char* name;
        std::function<void(SurfaceDrawContext&, int)> draw;
    };
    const Case cases[] = {
        {"sprites over the clear",
         [&](SurfaceDrawContext& c, int) {
             for (int i = 0; i < 12; ++i)
                 sprite(c, 13.3f + 47 * i, 9.6f + 36 * i, 2.6f, i % 3 == 1 ? 31.0f * i : 0,
                        i % 4 == 2 ? Color3B{255, 140, 90} : kWhite, i % 5 == 3 ? 150 : 255);
         }},
        {"opaque background replacing the clear, moving every frame",
         [&](SurfaceDrawContext& c, int frame) {
             fullBackground(c, 0.37f * static_cast<float>(frame + 1));
             for (int i = 0; i < 6; ++i) sprite(c, 40.5f + 90 * i, 300.25f - 40 * i, 3.1f);
         }},
        {"pixman draws between queued ones",
         [&](SurfaceDrawContext& c, int) {
             sprite(c, 100.4f, 100.7f, 5.0f);
             c.setTransform(AffineTransform{1, 0, 0, 1, 0, 0});
             c.fillRect(Rect(80, 60, 400, 300), {30, 200, 90}, 120, kBlendPremultipliedOver);
             c.setTransform(AffineTransform{3.0f, 0, 0, 3.0f, 50.5f, 40.5f});
             c.drawTexture(*tile, Rect(0, 0, 64, 64), Size(64, 64), kWhite, 255, kBlendPremultipliedOver);
             sprite(c, 150.2f, 120.9f, 4.0f, 17.0f);
             c.setTransform(AffineTransform{1, 0, 0, 1, 0, 0});
             c.fillRect(Rect(0, 200, 640, 90), {250, 250, 0}, 255, kBlendPremultipliedOver);
             sprite(c, 300.6f, 150.3f, 3.5f, 0, {90, 160, 255}, 200);
         }},
        {"a kept quad drawn again on other rows in the frame that stores it",
         [&](SurfaceDrawContext& c, int) {
             // Same sub-pixel phase, whole pixels apart: one cache entry. The second copy
             // lies in bands drawn before the first copy's.
             sprite(c, 200.25f, 330.5f, 3.0f);
             sprite(c, 260.25f, 12.5f, 3.0f);
             sprite(c, 20.25f, 180.5f, 3.0f);
         }},
        {"kept rows that lay off the frame come into it",
         [&](SurfaceDrawContext& c, int frame) {
             // Drawn the same way in frames 0 and 1 (kept whole, off-frame rows too), then
             // moved by whole pixels so those rows show.
             const float up = frame == 2 ? 140.0f : 0.0f;
             sprite(c, 100.5f, -90.25f + up, 3.3f);
             sprite(c, 300.5f, 400.75f - up, 3.3f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alone = frames(c.draw, false, 1);
        EXPECT_EQ(frames(c.draw, true, 4), alone);
        EXPECT_EQ(frames(c.draw, true, 3), alone);
        EXPECT_EQ(frames(c.draw, true, 1), alone);
    }
}

TEST_F(RowBatchTest, ClippingNodeSeesTheQuadsQueuedBeneathIt) {
    RefPtr<Sprite> stencil = Sprite::createWithTexture(picture.get());
    stencil->setAnchorPoint(Point(0, 0));
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil.get());
    clip->setAlphaThreshold(0.5f);
    clip->setScale(4.0f);
    clip->setPosition(120.5f, 90.5f);
    Sprite* child = Sprite::createWithTexture(picture.get());
    child->setAnchorPoint(Point(0, 0));
    child->setPosition(10.3f, 6.6f);
    clip->addChild(child);
    auto draw = [&](SurfaceDrawContext& c, int frame) {
        fullBackground(c, 0.5f * static_cast<float>(frame));
        sprite(c, 150.4f, 100.2f, 4.0f, 10.0f);  // beneath the clipped children: copied by the node
        clip->visit(c);
        sprite(c, 200.7f, 160.1f, 2.0f);
    };
    const auto alone = frames(draw, false, 1);
    EXPECT_EQ(frames(draw, true, 4), alone);
}

}  // namespace
