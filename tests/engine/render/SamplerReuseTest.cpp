// A texture drawn one way and then another draws exactly as if it were drawn the second
// way first: nothing of an earlier draw's sampling set-up carries over.
#include "PictureFixtures.h"

#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::AffineTransform;
using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Surface;
using engine::SurfaceDrawContext;
using engine::Texture2D;
using namespace render_test;

namespace {

// Red fills the left half of the test texture and blue the right, so a draw that blends the two
// shows mixed colours at the seam.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// Rotation by an angle in degrees, then a move to (x, y). For 30 degrees a and d are about 0.866,
// b is 0.5 and c is -0.5.
AffineTransform turned(float degrees, float x, float y) {
    double r = degrees * M_PI / 180.0;
    AffineTransform t;
    t.a = t.d = static_cast<float>(std::cos(r));
    t.b = static_cast<float>(std::sin(r));
    t.c = -t.b;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform scaled(float s, float x, float y) {
    AffineTransform t;
    t.a = t.d = s;
    t.tx = x;
    t.ty = y;
    return t;
}

struct Draw {
    AffineTransform transform;
    Size quad;
};

struct ReuseCase {
    const char* name;
    Draw first;
    Draw second;
    Color3B colour;
    uint8_t opacity;
};

RefPtr<Texture2D> halves() {
    return makeTexture(4, 4, [](int x, int) { return x < 2 ? kRed : kBlue; });
}

// A new context for each call leaves the texture as the one object that two draws on different
// surfaces have in common.
void draw(Surface& surface, Texture2D& texture, const Draw& d, const ReuseCase& c) {
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(d.transform);
    ctx.drawTexture(texture, Rect(0, 0, 4, 4), d.quad, c.colour, c.opacity,
                    engine::kBlendPremultipliedOver);
}

class SamplerReuseTest : public RenderTest, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(SamplerReuseTest, SecondDrawMatchesAFreshOne) {
    const ReuseCase& c = GetParam();
    RefPtr<Texture2D> used = halves();
    // The first draw goes to a surface that is then ignored, so got holds the pixels of the second
    // draw alone.
    Surface scratch(24, 24);
    draw(scratch, *used, c.first, c);
    Surface got(24, 24);
    draw(got, *used, c.second, c);

    // The reference texture has the same texels but has never been drawn before.
    RefPtr<Texture2D> fresh = halves();
    Surface want(24, 24);
    draw(want, *fresh, c.second, c);
    // ASSERT stops at the first differing pixel, so a failure prints one position instead of up to
    // 576.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << c.name << " at " << x << "," << y;
}

// Whole-number offset and a quad as large as the source: one texel per pixel.
const Draw kCopy{AffineTransform::translation(3, 5), Size(4, 4)};
const Draw kTurned{turned(30, 12, 4), Size(4, 4)};
// 4 x 2.5 makes a 10 x 10 square that starts at fractional offsets and stays inside the 24 x 24
// surface.
const Draw kScaled{scaled(2.5f, 1.25f, 2.5f), Size(4, 4)};

INSTANTIATE_TEST_SUITE_P(
    Cases, SamplerReuseTest,
    ::testing::Values(ReuseCase{"tintedTurnedThenCopied", kTurned, kCopy, {255, 255, 128}, 255},
                      ReuseCase{"tintedScaledThenCopied", kScaled, kCopy, {200, 90, 255}, 180},
                      ReuseCase{"tintedCopiedThenTurned", kCopy, kTurned, {255, 255, 128}, 255},
                      ReuseCase{"plainTurnedThenCopied", kTurned, kCopy, {255, 255, 255}, 255},
                      ReuseCase{"fadedScaledThenCopied", kScaled, kCopy, {255, 255, 255}, 90}),
    [](const ::testing::TestParamInfo<ReuseCase>& info) { return std::string(info.param.name); });

}  // namespace
