// Quads drawn again come from the footprint cache: identical to fresh sampling, never
// stale after a texture changes, clipped like any quad; kept only when drawn the same way
// in consecutive frames, within a budget that counts each entry's bookkeeping.
#include "PictureFixtures.h"

#include "engine/render/FootprintCache.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AffineTransform;
using engine::Color4B;
using engine::FootprintCache;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Surface;
using engine::SurfaceDrawContext;
using engine::Texture2D;
using namespace render_test;

namespace {

// Gives the tests one textured picture and a small scene that draws it in five ways. The cache is
// a single shared instance, so a budget set in one test would carry over into the next; TearDown
// puts the default back. Frames advance only when a test calls beginFrame(), which lets the tests
// decide exactly which draws count as consecutive.
class FootprintCacheTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        picture = makeTexture(16, 12, [](int x, int y) {
            // Alpha runs from 120 in row 0 to 230 in row 11, and no colour channel exceeds it,
            // which keeps the texels valid as premultiplied colour. At x = 15, y = 0 red is 120 *
            // 15 / 16 = 112 and blue is 120 - 75 = 45, so the subtraction cannot wrap below zero
            // either.
            uint8_t a = static_cast<uint8_t>(120 + 10 * y);
            return Color4B{static_cast<uint8_t>(a * x / 16), static_cast<uint8_t>(a / 2),
                           static_cast<uint8_t>(a - 5 * x), a};
        });
    }
    void TearDown() override {
        FootprintCache::instance().setBudget(FootprintCache::kDefaultBudget);
        RenderTest::TearDown();
    }
    // Scaled, rotated, tinted, faded and erasing quads at fractional positions, shifted
    // by whole pixels.
    std::vector<uint8_t> drawScene(int shiftX = 0, int shiftY = 0) {
        // Each call is a frame of its own, so two calls in a row are enough for the quads to count
        // as repeated.
        FootprintCache::instance().beginFrame();
        Surface surface(64, 48);
        // The ground is opaque and not black, so both the faded quad and the erasing one leave a
        // visible trace in the compared bytes.
        surface.clear({30, 40, 50, 255});
        SurfaceDrawContext ctx(surface);
        struct Quad {
            AffineTransform t;
            engine::Color3B colour;
            uint8_t opacity;
            engine::BlendFunc blend;
        };
        // No two quads share both rotation and scale, so they need five separate footprints. The
        // sizes of 5 expected in StoredQuadsMatchFreshSampling follow from this list and must
        // change with it.
        const Quad quads[] = {
            {placed(0, 1.5f, 3.25f, 4.5f), engine::kWhite, 255, engine::kBlendPremultipliedOver},
            {placed(33, 1.0f, 30.6f, 2.2f), {255, 120, 40}, 200, engine::kBlendPremultipliedOver},
            {placed(0, 0.75f, 40.4f, 30.1f), engine::kWhite, 90, engine::kBlendPremultipliedOver},
            {placed(-70, 1.0f, 20.5f, 30.5f), {10, 200, 255}, 255, {engine::kBlendOne, engine::kBlendOne}},
            {placed(15, 1.25f, 8.7f, 24.3f), engine::kWhite, 255,
             {engine::kBlendZero, engine::kBlendOneMinusSrcAlpha}},
        };
        for (const Quad& q : quads) {
            AffineTransform t = q.t;
            // The shift is an integer, so the position within a pixel stays the same: 3.25 moved
            // by 5 is 8.25, still a quarter past the pixel edge.
            t.tx += shiftX;
            t.ty += shiftY;
            ctx.setTransform(t);
            ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), q.colour, q.opacity, q.blend);
        }
        return surface.toRgba();
    }

    RefPtr<Texture2D> picture;
};

TEST_F(FootprintCacheTest, StoredQuadsMatchFreshSampling) {
    FootprintCache& cache = FootprintCache::instance();
    // A zero budget admits no entry, so both pictures taken here are sampled directly and can
    // serve as the reference.
    cache.setBudget(0);
    std::vector<uint8_t> fresh = drawScene();
    std::vector<uint8_t> freshShifted = drawScene(5, -3);
    EXPECT_EQ(cache.size(), 0u);

    cache.setBudget(std::size_t{4} * 1024 * 1024);
    // Two consecutive frames get a quad stored, so by the third pass the scene is drawn from
    // stored footprints. Comparing on each pass covers the frames before, during and after
    // storing.
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(drawScene(), fresh) << "pass " << pass;
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(drawScene(5, -3), freshShifted);  // whole-pixel moves reuse the same footprints
    EXPECT_EQ(cache.size(), 5u);
}

TEST_F(FootprintCacheTest, ChangedTexelsAreNeverServedStale) {
    Surface surface(40, 40);
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(placed(20, 1.5f, 10.5f, 5.5f));
    // Repeated over consecutive frames so that an entry made from the old texels exists; the
    // assertion after the loop guards against the test passing with nothing stored.
    for (int i = 0; i < 3; ++i) {
        FootprintCache::instance().beginFrame();
        ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
    }
    ASSERT_GT(FootprintCache::instance().size(), 0u);
    std::vector<uint8_t> blue(16 * 12 * 4);
    // Sets only blue and alpha in each four-byte texel and leaves red and green at zero, giving
    // opaque blue.
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    ASSERT_TRUE(picture->updatePixels(16, 12, blue.data()));
    // Without this clear the pixel read below could still hold the earlier draws rather than the
    // new one.
    surface.clear();
    ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    // The pixel centre (18.5, 17.5) lies (8, 12) from the quad's corner, well inside it at this
    // scale and rotation, so no soft edge dilutes the expected blue.
    EXPECT_EQ(surface.pixel(18, 17), (Color4B{0, 0, 255, 255}));
}

TEST_F(FootprintCacheTest, StoredQuadsAreClippedAndPurgedWithTheTextures) {
    Surface surface(40, 40);
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(placed(0, 2.0f, 4.5f, 4.5f));  // covers about (4.5, 4.5) to (36.5, 28.5)
    for (int i = 0; i < 2; ++i) {
        FootprintCache::instance().beginFrame();
        ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
    }
    // The entry is stored while no clip is set, so the clipped draw that follows has a whole
    // footprint to cut down.
    ASSERT_EQ(FootprintCache::instance().size(), 1u);
    surface.clear();
    ctx.pushClipRect(Rect(10, 10, 5, 5));
    ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    ctx.popClipRect();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            bool inClip = x >= 10 && x < 15 && y >= 10 && y < 15;
            // The clip lies wholly inside the quad and the picture's lowest alpha is 120, so alpha
            // must be above zero at exactly the 25 pixels of the clip and zero elsewhere.
            ASSERT_EQ(surface.pixel(x, y).a > 0, inClip) << x << "," << y;
        }
    engine::TextureCache::instance().removeUnusedTextures();
    // The fixture still holds the picture at this point, so the purge is expected to empty the
    // footprint cache even for a texture that is in use.
    EXPECT_EQ(FootprintCache::instance().size(), 0u);
}

TEST_F(FootprintCacheTest, OnlyQuadsRepeatedInConsecutiveFramesAreKept) {
    FootprintCache& cache = FootprintCache::instance();
    Surface surface(64, 64);
    SurfaceDrawContext ctx(surface);
    auto draw = [&](float scale) {
        ctx.setTransform(placed(10, scale, 20.5f, 20.5f));
        ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
    };
    cache.beginFrame();
    for (int i = 0; i < 4; ++i) draw(1.5f);  // many times in one frame
    EXPECT_EQ(cache.size(), 0u);
    cache.beginFrame();
    // The second call makes a frame in which nothing is drawn, breaking the run started by the
    // four draws above.
    cache.beginFrame();
    draw(1.5f);  // a frame in between: not consecutive
    EXPECT_EQ(cache.size(), 0u);
    cache.beginFrame();
    // The draw just before this frame started a new run, so this one is the second in a row and
    // gets the quad stored.
    draw(1.5f);
    EXPECT_EQ(cache.size(), 1u);

    // A pulse: the scale repeats every 8 frames but never in consecutive ones.
    for (int frame = 0; frame < 64; ++frame) {
        cache.beginFrame();
        // Scales run from 1.0 to 1.35, so the pulse never matches the 1.5 entry stored above, and
        // a given scale returns only after eight frames.
        draw(1.0f + 0.05f * static_cast<float>(frame % 8));
    }
    // The one entry is still the quad at scale 1.5. It has gone undrawn for 64 frames by now, so
    // this count also needs kIdleFrames to be no lower than 64.
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(FootprintCacheTest, BudgetCountsBookkeeping) {
    FootprintCache& cache = FootprintCache::instance();
    // A 2 x 2 quad at a fractional position touches up to 3 x 3 pixels, at four bytes each: 36
    // bytes.
    const std::size_t pixels = 3u * 3u * 4u;
    EXPECT_GT(FootprintCache::entryCost(3, 3), pixels + 100);  // nodes and headers
    cache.setBudget(40 * FootprintCache::entryCost(3, 3));
    RefPtr<Texture2D> dot = makeSolidTexture(2, 2, Color4B{200, 10, 10, 200});
    Surface surface(200, 40);
    SurfaceDrawContext ctx(surface);
    for (int frame = 0; frame < 2; ++frame) {
        cache.beginFrame();
        for (int i = 0; i < 100; ++i) {  // 100 different phases, each a small entry
            // Each step moves 2.01 pixels, so the fraction goes from 0.00 to 0.99 and no two quads
            // can share a footprint by a whole-pixel move.
            ctx.setTransform(placed(0, 1.0f, 2.0f * i + 0.01f * i, 10.25f));
            ctx.drawTexture(*dot, Rect(0, 0, 2, 2), Size(2, 2), engine::kWhite, 255,
                            engine::kBlendPremultipliedOver);
        }
    }
    EXPECT_LE(cache.bytes(), cache.budget());
    // Pixels alone would let hundreds of these in.
    EXPECT_LE(cache.size(), cache.budget() / FootprintCache::entryCost(0, 0));
    // The budget has room for 40 entries of 3 x 3; the lower bound makes sure that the limits
    // above are not met by storing next to nothing.
    EXPECT_GT(cache.size(), 20u);
}

TEST_F(FootprintCacheTest, QuadLargerThanTheFrameKeepsWhatIsOnIt) {
    FootprintCache& cache = FootprintCache::instance();
    auto drawBig = [&](int frames) {
        Surface surface(48, 40);
        SurfaceDrawContext ctx(surface);
        for (int i = 0; i < frames; ++i) {
            cache.beginFrame();
            surface.clear({10, 20, 30, 255});
            // The quad spans about -20.4 to 80.4 across and -9.7 to 65.9 down, so it covers the 48
            // x 40 surface and runs past all four sides.
            ctx.setTransform(placed(0, 6.3f, -20.4f, -9.7f));  // about 100 x 75 pixels
            ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                            engine::kBlendPremultipliedOver);
        }
        return surface.toRgba();
    };
    cache.setBudget(0);
    std::vector<uint8_t> fresh = drawBig(1);
    cache.setBudget(std::size_t{4} * 1024 * 1024);
    EXPECT_EQ(drawBig(3), fresh);
    ASSERT_EQ(cache.size(), 1u);
    // The visible part is 48 * 40 = 1920 pixels, under the 3000 of this bound, while the whole
    // quad would be over 7000.
    EXPECT_LT(cache.bytes(), FootprintCache::entryCost(60, 50));  // the frame's part only
}

TEST_F(FootprintCacheTest, QuadsNotDrawnForAboutASecondAreDropped) {
    FootprintCache& cache = FootprintCache::instance();
    Surface surface(64, 64);
    SurfaceDrawContext ctx(surface);
    auto draw = [&](float x) {
        ctx.setTransform(placed(0, 1.5f, x, 20.5f));
        ctx.drawTexture(*picture, Rect(0, 0, 16, 12), Size(16, 12), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
    };
    for (int i = 0; i < 2; ++i) {
        cache.beginFrame();
        // The two positions differ by 28.25 pixels. With a whole-pixel difference both quads would
        // share one footprint and the count of 2 below would fail.
        draw(2.25f);  // left behind after these frames
        draw(30.5f);  // drawn on every frame
    }
    ASSERT_EQ(cache.size(), 2u);
    const std::size_t both = cache.bytes();
    // Runs exactly kIdleFrames frames without the first quad, the longest it may sit out and still
    // be kept; the single frame after the loop takes it over the limit.
    for (uint64_t frame = 0; frame < FootprintCache::kIdleFrames; ++frame) {
        cache.beginFrame();
        draw(30.5f);
    }
    EXPECT_EQ(cache.size(), 2u);  // not yet
    cache.beginFrame();
    draw(30.5f);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_LT(cache.bytes(), both);
    // What stayed is still served as drawn fresh.
    cache.beginFrame();
    surface.clear();
    draw(30.5f);
    const std::vector<uint8_t> kept = surface.toRgba();
    // With no budget the same quad is sampled again, giving the picture to hold the stored one
    // against.
    cache.setBudget(0);
    surface.clear();
    draw(30.5f);
    EXPECT_EQ(surface.toRgba(), kept);
}

TEST_F(FootprintCacheTest, FrameBudgetKeepsAFrameSizedBackground) {
    const struct {
        int width, height;
    } frames[] = {{320, 480}, {480, 800}, {1080, 1920}};
    for (const auto& f : frames) {
        FootprintCache& cache = FootprintCache::instance();
        // The largest frame here has 13.5 times the pixels of the smallest, so the budget has to
        // follow the size passed in to meet both the lower and the upper bound.
        cache.fitToFrame(f.width, f.height);
        EXPECT_TRUE(cache.fits(f.width, f.height)) << f.width << "x" << f.height;
        // A few frames' worth, not a fixed figure whatever the screen.
        EXPECT_LE(cache.budget(), 3 * FootprintCache::entryCost(f.width, f.height)) << f.width << "x" << f.height;
    }
}

}  // namespace
