// Textures that repeat along one axis and clamp along the other: the texture rect tiles
// along the first and stretches the edge texels along the second, whatever the placement.
#include "PictureFixtures.h"

#include "engine/render/PixelMath.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using engine::TextureWrap;
using namespace render_test;

namespace {

// Every texel of the 4 x 4 texture is told apart by its red (column) and green (row from
// the top) values.
Color4B texel(int x, int yFromTop) {
    return {static_cast<uint8_t>(40 + 60 * x), static_cast<uint8_t>(40 + 60 * yFromTop), 0, 255};
}

struct WrapCase {
    const char* name;
    bool repeatS;  // otherwise T repeats
    Color3B colour;
};

class MixedWrapTest : public RenderTest, public ::testing::WithParamInterface<WrapCase> {
protected:
    RefPtr<Texture2D> texture() {
        RefPtr<Texture2D> t = makeTexture(4, 4, texel);
        engine::TexParams p;
        p.wrapS = GetParam().repeatS ? TextureWrap::Repeat : TextureWrap::ClampToEdge;
        p.wrapT = GetParam().repeatS ? TextureWrap::ClampToEdge : TextureWrap::Repeat;
        t->setTexParameters(p);
        return t;
    }
    Color4B tinted(Color4B c) const {
        const Color3B& k = GetParam().colour;
        return {engine::mulDiv255(c.r, k.r), engine::mulDiv255(c.g, k.g), engine::mulDiv255(c.b, k.b),
                c.a};
    }
};

// A 12 x 12 rect from (-4, -4): two texels tile or stretch on each side.
TEST_P(MixedWrapTest, RectBeyondTheTextureTilesOneWayAndStretchesTheOther) {
    const WrapCase& c = GetParam();
    RefPtr<Texture2D> t = texture();
    Surface surface(16, 16);
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(AffineTransform::translation(2, 2));
    ctx.drawTexture(*t, Rect(-4, -4, 12, 12), Size(12, 12), c.colour, 255,
                    engine::kBlendPremultipliedOver);
    auto wrap = [](int v) { return ((v % 4) + 4) % 4; };
    auto clamp = [](int v) { return std::clamp(v, 0, 3); };
    for (int py = 0; py < 12; ++py)
        for (int px = 0; px < 12; ++px) {
            int u = px - 4, v = (11 - py) - 4;  // texel column, and row from the top
            Color4B want = texel(c.repeatS ? wrap(u) : clamp(u), c.repeatS ? clamp(v) : wrap(v));
            ASSERT_EQ(surface.pixel(px + 2, py + 2), tinted(want)) << c.name << " at " << px << "," << py;
        }
}

// Half a pixel off, bilinear sampling at the texture's edge along the clamped axis must
// not reach the opposite edge.
TEST_P(MixedWrapTest, SmoothedEdgesOfTheClampedAxisKeepTheirOwnTexels) {
    const WrapCase& c = GetParam();
    RefPtr<Texture2D> t = texture();
    Surface surface(16, 16);
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(AffineTransform::translation(2.5f, 2.5f));
    ctx.drawTexture(*t, Rect(0, 0, 4, 4), Size(4, 4), c.colour, 255, engine::kBlendPremultipliedOver);
    // The first covered pixel (2, 2) is centred on the texture's bottom-left corner.
    Color4B corner = surface.pixel(2, 2);
    Color4B edgeTexel = tinted(texel(0, 3));
    if (c.repeatS) {
        EXPECT_EQ(corner.g, edgeTexel.g) << c.name << ": the bottom row only";
    } else {
        EXPECT_EQ(corner.r, edgeTexel.r) << c.name << ": the left column only";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MixedWrapTest,
                         ::testing::Values(WrapCase{"repeatS", true, {255, 255, 255}},
                                           WrapCase{"repeatT", false, {255, 255, 255}},
                                           WrapCase{"repeatSTinted", true, {255, 128, 0}},
                                           WrapCase{"repeatTTinted", false, {200, 255, 10}}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
