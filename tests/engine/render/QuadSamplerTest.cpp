// The compositor's own sampling of scaled, rotated, tinted and faded quads against pixman's
// bilinear filter of the same quad: within two levels per channel everywhere, and
// byte-identical whether a quad is sampled fresh onto the target or blended from the cache.
#include "PictureFixtures.h"

#include "engine/render/BlendPlan.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/render/TexelMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using engine::AffineTransform;
using engine::BlendFunc;
using engine::Color3B;
using engine::Color4B;
using engine::FootprintCache;
using engine::IntRect;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Surface;
using engine::SurfaceDrawContext;
using engine::Texture2D;
using namespace render_test;

namespace {

// Each case places one small textured quad on a fixed background and renders it twice over:
// through the engine's draw context, and through a pixman composite built by hand from the same
// texels, transform and blend. The first engine drawing is made with no cache budget and compared
// with pixman channel by channel. The second is repeated over several cache frames and must equal
// the first exactly. The footprint cache is shared by the whole process, so the test sets its
// state for every case and the fixture restores the budget at the end.
struct Case {
    const char* name;
    float degrees;
    float scale;
    float x, y;
    Color3B colour;
    uint8_t opacity;
    BlendFunc blend;
};

// The eraser adds no colour of its own: its blend only scales the background down by the texel's
// alpha.
const Case kCases[] = {
    {"magnified", 0, 2.3f, 3.3f, 5.6f, engine::kWhite, 255, engine::kBlendPremultipliedOver},
    {"minified", 0, 0.61f, 20.2f, 30.7f, engine::kWhite, 255, engine::kBlendPremultipliedOver},
    {"faded", 0, 1.7f, 10.45f, 2.15f, engine::kWhite, 117, engine::kBlendPremultipliedOver},
    {"tinted", 0, 1.2f, 5.5f, 9.25f, {250, 130, 20}, 255, engine::kBlendPremultipliedOver},
    {"rotated", 31, 1.4f, 30.6f, 4.2f, engine::kWhite, 255, engine::kBlendPremultipliedOver},
    {"rotated-tinted-faded", -63, 1.1f, 28.3f, 35.9f, {40, 220, 255}, 180,
     engine::kBlendPremultipliedOver},
    {"turned-back", 172, 0.8f, 50.1f, 44.4f, engine::kWhite, 255, engine::kBlendPremultipliedOver},
    {"additive", 12, 1.9f, 14.7f, 12.1f, {255, 200, 100}, 230, {engine::kBlendOne, engine::kBlendOne}},
    {"eraser", -25, 1.3f, 22.2f, 18.8f, engine::kWhite, 255,
     {engine::kBlendZero, engine::kBlendOneMinusSrcAlpha}},
};

// An overload of the fixtures' function with the same arithmetic; both the engine drawing and the
// reference use it, so the two cannot differ in placement.
AffineTransform placed(const Case& c) {
    double r = c.degrees * M_PI / 180.0;
    AffineTransform t;
    t.a = static_cast<float>(std::cos(r)) * c.scale;
    t.b = static_cast<float>(std::sin(r)) * c.scale;
    t.c = -t.b;
    t.d = t.a;
    t.tx = c.x;
    t.ty = c.y;
    return t;
}

constexpr int kWidth = 72, kHeight = 56;
// Width and height differ, so swapped axes would show in the result.
constexpr int kTexWidth = 17, kTexHeight = 13;
const Color4B kBackground{40, 90, 30, 255};

class QuadSamplerTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Sharp edges and a varying alpha, so filtering errors show.
        picture = makeTexture(kTexWidth, kTexHeight, [](int x, int y) {
            // Alpha is either 0 or between 60 and 255, as the remainder adds at most 195.
            uint8_t a = static_cast<uint8_t>((x * 37 + y * 91) % 7 == 0 ? 0 : 60 + (x * 13 + y * 29) % 196);
            // Each colour channel is a fraction of the alpha, never above it, which premultiplied
            // texels require.
            return Color4B{static_cast<uint8_t>(a * ((x * 5) % 17) / 16), static_cast<uint8_t>(a * (y % 4) / 3),
                           static_cast<uint8_t>(a - a * x / 17), a};
        });
    }
    void TearDown() override {
        // The budget outlives a test, so later tests would otherwise run with whatever was set
        // last.
        FootprintCache::instance().setBudget(FootprintCache::kDefaultBudget);
        RenderTest::TearDown();
    }

    // Draws the quad `times` times, each in a cache frame of its own, and returns what the last
    // one left.
    Surface drawn(const Case& c, int times) {
        Surface surface(kWidth, kHeight);
        surface.clear(kBackground);
        SurfaceDrawContext ctx(surface);
        ctx.setTransform(placed(c));
        for (int i = 0; i < times; ++i) {
            FootprintCache::instance().beginFrame();
            // Without clearing, faded and additive quads would pile up; the result has to be that
            // of a single draw.
            if (i > 0) surface.clear(kBackground);
            ctx.drawTexture(*picture, Rect(0, 0, kTexWidth, kTexHeight), Size(kTexWidth, kTexHeight),
                            c.colour, c.opacity, c.blend);
        }
        return surface;
    }

    // pixman's bilinear filter of the tinted texels over the quad's pixels, faded by
    // a mask; rotated quads are transparent beyond the texels, others take the edge texel.
    Surface reference(const Case& c) {
        const Surface& texels = picture->getSurface();
        std::vector<uint32_t> tinted(static_cast<std::size_t>(kTexWidth) * kTexHeight);
        for (int y = 0; y < kTexHeight; ++y)
            for (int x = 0; x < kTexWidth; ++x) {
                uint32_t p = texels.row(y)[x];
                // Tinting touches the colour channels only. Opacity is left to the mask, so it
                // scales alpha and colour together.
                tinted[static_cast<std::size_t>(y) * kTexWidth + x] = engine::packArgb(
                    engine::mulDiv255((p >> 16) & 255, c.colour.r), engine::mulDiv255((p >> 8) & 255, c.colour.g),
                    engine::mulDiv255(p & 255, c.colour.b), p >> 24);
            }
        // pixman reads the vector in place, so `tinted` must outlive `src`; being declared first,
        // it is destroyed later.
        engine::PixmanImagePtr src(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, kTexWidth, kTexHeight, tinted.data(), kTexWidth * 4));
        pixman_image_set_filter(src.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Only multiples of 90 degrees count as upright: 172 leaves 82 and is rotated, 0 leaves 0
        // and is not.
        const bool rotated = std::fmod(std::fabs(c.degrees), 90.0f) != 0;
        pixman_image_set_repeat(src.get(), rotated ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
        uint32_t maskBits = c.opacity;
        // One pixel repeated without end fades the whole quad evenly.
        engine::PixmanImagePtr mask(pixman_image_create_bits(PIXMAN_a8, 1, 1, &maskBits, 4));
        pixman_image_set_repeat(mask.get(), PIXMAN_REPEAT_NORMAL);

        Surface surface(kWidth, kHeight);
        surface.clear(kBackground);
        AffineTransform t = placed(c);
        // Rotated quads reach half a texel beyond their edges.
        const double m = rotated ? 0.5 : 0;
        const double nx[4] = {-m, kTexWidth + m, kTexWidth + m, -m};
        const double ny[4] = {-m, -m, kTexHeight + m, kTexHeight + m};
        double xs[4], ys[4];
        for (int i = 0; i < 4; ++i) {
            // The corners go through the full transform, since a turned quad's extremes can come
            // from any of the four.
            xs[i] = t.a * nx[i] + t.c * ny[i] + t.tx;
            ys[i] = t.b * nx[i] + t.d * ny[i] + t.ty;
        }
        // The pixels whose centres the quad covers.
        auto firstCentre = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
        // Pixel i has its centre at i + 0.5, and the upper bounds are exclusive. The magnified
        // quad runs from 3.3 to 42.4 across, giving 3 and 42, so columns 3 to 41 are covered.
        IntRect box{firstCentre(*std::min_element(xs, xs + 4)), firstCentre(*std::min_element(ys, ys + 4)),
                    firstCentre(*std::max_element(xs, xs + 4)), firstCentre(*std::max_element(ys, ys + 4))};
        // Cut to the surface before mapping, because the mapping is made for this very box.
        box = box.intersect(surface.bounds());
        engine::TexelMapping mapping;
        // An ASSERT would need a function returning void, so a failed mapping is only recorded
        // here.
        EXPECT_TRUE(engine::mapTargetToTexels(t, Rect(0, 0, kTexWidth, kTexHeight), Size(kTexWidth, kTexHeight),
                                              kTexWidth, kTexHeight, false, false, box, mapping));
        pixman_transform_t pt = mapping.toPixman();
        pixman_image_set_transform(src.get(), &pt);
        // Source and target start at the same coordinates because the transform takes target
        // pixels to texels. At full opacity the mask is left out. For a turned quad the box holds
        // more than the quad, and the transparent surroundings of the source keep the corners from
        // being painted with edge texels.
        pixman_image_composite32(engine::planBlend(c.blend).op, src.get(), c.opacity < 255 ? mask.get() : nullptr,
                                 surface.targetImage(), box.x0, box.y0, 0, 0, box.x0, box.y0, box.width(),
                                 box.height());
        // pixman wrote to the pixels directly, so the surface has to be told.
        surface.markChanged();
        return surface;
    }

    RefPtr<Texture2D> picture;
};

TEST_F(QuadSamplerTest, OwnSamplingIsWithinTwoLevelsOfPixmanAndCachedEqualsFresh) {
    FootprintCache& cache = FootprintCache::instance();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        cache.clear();
        // With no budget nothing can be kept, so this drawing is sampled straight onto the target.
        cache.setBudget(0);
        Surface fresh = drawn(c, 1);
        Surface want = reference(c);
        int worst = 0, touched = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint32_t a = fresh.row(y)[x], b = want.row(y)[x];
                // Counted on the reference, so the check below shows that the expected picture
                // itself holds the quad.
                if (b != engine::packArgb(kBackground.r, kBackground.g, kBackground.b, kBackground.a)) ++touched;
                // The shifts 0, 8, 16 and 24 visit all four channels, alpha included.
                for (int s = 0; s < 32; s += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)));
            }
        EXPECT_LE(worst, 2);
        // Even the minified quad spans about 10 x 8 pixels, so 40 leaves room for its transparent
        // texels.
        EXPECT_GT(touched, 40);  // the quad is on the surface

        cache.setBudget(std::size_t{4} * 1024 * 1024);
        // Three draws in successive frames give the cache the chance to keep the quad and blend it
        // from there.
        Surface kept = drawn(c, 3);
        // The repeats share a single entry; it also proves that the cache was in use, without
        // which the equality below would say little.
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_EQ(kept.toRgba(), fresh.toRgba());
    }
}

}  // namespace
