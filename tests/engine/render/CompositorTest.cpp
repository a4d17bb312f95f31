// The CPU compositor through SurfaceDrawContext: placement, sampling, wrap, tint and
// opacity, every blend pair, rotated shapes and clipping.
#include "PictureFixtures.h"

#include "engine/render/PixelMath.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AffineTransform;
using engine::BlendFunc;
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

// Draws small textures and solid fills into a Surface through SurfaceDrawContext and compares the
// pixels with values worked out by hand or by formula. Surface rows count up from the bottom while
// texture rows count down from the top, so expected values flip y. Texture colours are
// premultiplied. A test may set a transform, then draws a texel rectangle onto a quad with a tint,
// an opacity and a blend pair, and reads back single pixels or the whole surface. Equality is
// exact where texels map to whole pixels; a tolerance or looser rule applies where rounding or
// smoothed edges come in.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

AffineTransform translate(float x, float y) { return AffineTransform::translation(x, y); }

// A quad of size (w, h) turned by `degrees` (counter-clockwise, y up) about its centre,
// which lands on (cx, cy).
AffineTransform rotatedAbout(float degrees, float w, float h, float cx, float cy) {
    // The translation is the target centre minus the turned half size, so the quad's centre lands
    // on (cx, cy). For 90 degrees, 8 x 8 and centre (8, 8) it is (12, 4): a point (x, y) goes to
    // (12 - y, 4 + x), and (4, 4) to (8, 8).
    double r = degrees * M_PI / 180.0;
    float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    AffineTransform t;
    t.a = cs;
    t.b = sn;
    t.c = -sn;
    t.d = cs;
    t.tx = cx - (cs * w / 2 - sn * h / 2);
    t.ty = cy - (sn * w / 2 + cs * h / 2);
    return t;
}

void expectNear(Color4B got, Color4B want, int tolerance, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
    EXPECT_NEAR(got.a, want.a, tolerance) << where;
}

Rect fullRect(const Texture2D& t) { return Rect(0, 0, t.getPixelsWide(), t.getPixelsHigh()); }
Size fullSize(const Texture2D& t) { return Size(t.getPixelsWide(), t.getPixelsHigh()); }

class CompositorTest : public RenderTest {};

TEST_F(CompositorTest, WholePixelOffsetCopiesTexelsExactly) {
    auto texel = [](int x, int y) {
        // Alpha differs by row, 60, 100, 140 and 180, and no colour channel exceeds it, so the
        // texels are valid premultiplied values; a shifted or flipped copy would not match them.
        uint8_t a = static_cast<uint8_t>(60 + 40 * y);
        return Color4B{static_cast<uint8_t>(a * x / 5), static_cast<uint8_t>(a / (y + 1)),
                       static_cast<uint8_t>(a - 10 * x), a};
    };
    RefPtr<Texture2D> texture = makeTexture(5, 4, texel);
    // Float noise of a composed transform must not leave the copy path.
    for (AffineTransform t : {translate(3, 2), translate(3.0000002f, 1.9999998f)}) {
        Surface surface(12, 10);
        SurfaceDrawContext ctx(surface);
        ctx.setTransform(t);
        ctx.drawTexture(*texture, fullRect(*texture), fullSize(*texture), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                bool inside = x >= 3 && x < 8 && y >= 2 && y < 6;
                // Surface y counts up, texture rows count down: pixel (3, 2), in the quad's lowest
                // row, shows texel (0, 3), and pixel (3, 5) shows texel (0, 0).
                Color4B want = inside ? texel(x - 3, 3 - (y - 2)) : kClear;
                ASSERT_EQ(surface.pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST_F(CompositorTest, RedSquareTurnedAQuarterLandsWhereItShould) {
    // Left half red, right half blue, so the turn is visible.
    RefPtr<Texture2D> texture = makeTexture(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    Surface surface(20, 20);
    SurfaceDrawContext ctx(surface);
    AffineTransform quarter;  // (x, y) -> (10 - y, 5 + x)
    quarter.a = 0;
    quarter.b = 1;
    quarter.c = -1;
    quarter.d = 0;
    quarter.tx = 10;
    quarter.ty = 5;
    ctx.setTransform(quarter);
    ctx.drawTexture(*texture, fullRect(*texture), fullSize(*texture), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            Color4B want = kClear;
            // 10 - y with y in 0..4 gives columns 6..9, and 5 + x with x in 0..8 gives rows 5..12;
            // the red half, x below 4, takes rows 5..8.
            if (x >= 6 && x < 10 && y >= 5 && y < 9) want = kRed;
            if (x >= 6 && x < 10 && y >= 9 && y < 13) want = kBlue;
            ASSERT_EQ(surface.pixel(x, y), want) << x << "," << y;
        }
}

// A rotated quad of whole texels is bounded by its texels (edges smoothed over half a
// texel); with repeat wrap it is cut by pixel centres instead. Either way the interior is
// exact and the fill matches the quad's area.
TEST_F(CompositorTest, RotatedQuadKeepsItsShape) {
    RefPtr<Texture2D> texture = makeSolidTexture(10, 10, kRed);
    const double r = 5 * std::sqrt(2.0);  // the diamond |dx| + |dy| < r about (16, 16)
    for (bool repeat : {false, true}) {
        engine::TexParams params;
        params.wrapS = params.wrapT = repeat ? engine::TextureWrap::Repeat : engine::TextureWrap::ClampToEdge;
        texture->setTexParameters(params);
        for (uint8_t opacity : {uint8_t{255}, uint8_t{128}}) {
            Surface surface(32, 32);
            SurfaceDrawContext ctx(surface);
            ctx.setTransform(rotatedAbout(45, 10, 10, 16, 16));
            ctx.drawTexture(*texture, fullRect(*texture), fullSize(*texture), engine::kWhite, opacity,
                            engine::kBlendPremultipliedOver);
            Color4B full{opacity, 0, 0, opacity};
            double alphaSum = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    Color4B p = surface.pixel(x, y);
                    alphaSum += p.a;
                    // Distance from the pixel centre to the nearest edge, positive inside;
                    // dividing by sqrt(2) turns |dx| + |dy| into a perpendicular distance. Pixel
                    // (16, 16) gives (7.07 - 1) / 1.41, about 4.3.
                    double inside = (r - std::fabs(x + 0.5 - 16) - std::fabs(y + 0.5 - 16)) / std::sqrt(2.0);
                    std::string at = std::to_string(x) + "," + std::to_string(y) + (repeat ? " repeat" : "");
                    // Repeat wrap has a hard edge, so the sign decides. Otherwise pixels within
                    // 0.75 of the edge may hold partial coverage, and there the test asks just for
                    // pure premultiplied red.
                    if (repeat) ASSERT_EQ(p, inside > 0 ? full : kClear) << at;
                    else if (inside > 0.75) ASSERT_EQ(p, full) << at;
                    else if (inside < -0.75) ASSERT_EQ(p, kClear) << at;
                    else ASSERT_TRUE(p.g == 0 && p.b == 0 && p.r == p.a) << at;
                }
            // Alpha summed over opacity is the covered area in pixels, 10 x 10 = 100. Whole pixels
            // at the cut make a coarser sum than smoothed edges, hence the wider margin with
            // repeat.
            EXPECT_NEAR(alphaSum / opacity, 100, repeat ? 13 : 3);
        }
    }
}

// Selects the transform and quad size in the tint test. All four keep pixel (8, 8) inside the quad
// and pixel (19, 19) outside, which are the two pixels checked there.
enum class Placement { Copy, QuarterTurn, Scaled, Rotated };

struct TintCase {
    const char* name;
    Color4B texel;
    Color3B colour;
    uint8_t opacity;
    Placement placement;
};

class TintTest : public CompositorTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, ColourAndOpacityMultiplyPerChannel) {
    const TintCase& c = GetParam();
    RefPtr<Texture2D> texture = makeSolidTexture(8, 8, c.texel);
    AffineTransform t = translate(4, 4);
    Size quad(8, 8);
    if (c.placement == Placement::QuarterTurn) t = rotatedAbout(90, 8, 8, 8, 8);
    if (c.placement == Placement::Scaled) quad = Size(12, 12);
    if (c.placement == Placement::Rotated) t = rotatedAbout(30, 8, 8, 8, 8);
    auto mul = [](unsigned a, unsigned b) { return engine::mulDiv255(a, b); };
    // Colour channels are multiplied by tint and opacity, alpha by opacity alone. Case "tint":
    // (200, 100, 50, 255) under (255, 128, 0) gives (200, 50, 0, 255).
    Color4B drawn{mul(mul(c.texel.r, c.colour.r), c.opacity), mul(mul(c.texel.g, c.colour.g), c.opacity),
                  mul(mul(c.texel.b, c.colour.b), c.opacity), mul(c.texel.a, c.opacity)};
    const Color4B grey{50, 50, 50, 255};
    for (Color4B background : {kClear, grey}) {
        Surface surface(20, 20);
        surface.clear(background);
        SurfaceDrawContext ctx(surface);
        ctx.setTransform(t);
        ctx.drawTexture(*texture, fullRect(*texture), quad, c.colour, c.opacity,
                        engine::kBlendPremultipliedOver);
        // Share of the background that stays under a premultiplied source. Case "opacity" on grey:
        // alpha is 128, keep is 127, and red becomes 100 + 50 x 127 / 255, about 125.
        unsigned keep = 255u - drawn.a;
        Color4B want{static_cast<uint8_t>(drawn.r + mul(background.r, keep)),
                     static_cast<uint8_t>(drawn.g + mul(background.g, keep)),
                     static_cast<uint8_t>(drawn.b + mul(background.b, keep)),
                     static_cast<uint8_t>(drawn.a + mul(background.a, keep))};
        expectNear(surface.pixel(8, 8), want, 2, std::string(c.name) + " centre");
        EXPECT_EQ(surface.pixel(19, 19), background) << c.name;
    }
}

// GoogleTest requires case names to be unique and made of letters, digits or underscores, since
// the lambda at the end turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TintTest,
    ::testing::Values(TintCase{"plain", {200, 100, 50, 255}, {255, 255, 255}, 255, Placement::Copy},
                      TintCase{"opacity", {200, 100, 50, 255}, {255, 255, 255}, 128, Placement::Copy},
                      TintCase{"tint", {200, 100, 50, 255}, {255, 128, 0}, 255, Placement::Copy},
                      TintCase{"tintOpacityPremultiplied", {100, 50, 20, 128}, {128, 255, 64}, 200,
                               Placement::Copy},
                      TintCase{"tintQuarterTurn", {100, 50, 20, 128}, {0, 128, 255}, 100,
                               Placement::QuarterTurn},
                      TintCase{"opacityScaled", {100, 50, 20, 128}, {255, 255, 255}, 77, Placement::Scaled},
                      TintCase{"tintScaled", {200, 100, 50, 255}, {10, 200, 90}, 255, Placement::Scaled},
                      TintCase{"opacityRotated", {200, 100, 50, 255}, {255, 255, 255}, 90, Placement::Rotated},
                      TintCase{"tintRotated", {100, 50, 20, 128}, {255, 0, 128}, 180, Placement::Rotated}),
    [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

struct BlendCase {
    const char* name;
    BlendFunc blend;
    Color4B expected;  // for source (100, 50, 20, 128) over destination (40, 80, 120, 200)
};

// Premultiplied, at about half alpha. The expected values in the table below were worked out for
// this pair of colours, so changing either one means recomputing the table.
constexpr Color4B kBlendSrc{100, 50, 20, 128};
constexpr Color4B kBlendDst{40, 80, 120, 200};

// The parameter is the blend case, whether the quad is turned 30 degrees, and whether it is a
// solid fill: 8 x 2 x 2 = 32 tests.
class BlendTest : public CompositorTest,
                  public ::testing::WithParamInterface<std::tuple<BlendCase, bool, bool>> {};

// Destination unchanged outside the quad (also inside its bounds when rotated), the
// blend's result inside; for textured quads and for solid fills alike.
TEST_P(BlendTest, PairGivesTheFixedFunctionResult) {
    const auto& [c, rotated, fill] = GetParam();
    RefPtr<Texture2D> texture = makeSolidTexture(10, 10, kBlendSrc);
    Surface surface(32, 32);
    surface.clear(kBlendDst);
    SurfaceDrawContext ctx(surface);
    // Both placements are centred on (16, 16); unrotated, the quad covers 11..20.
    ctx.setTransform(rotated ? rotatedAbout(30, 10, 10, 16, 16) : translate(11, 11));
    // fillRect takes a straight colour and applies the opacity itself: (200, 100, 40) at 128
    // becomes (100, 50, 20, 128), the same source as the texture.
    if (fill) ctx.fillRect(Rect(0, 0, 10, 10), {200, 100, 40}, 128, c.blend);
    else ctx.drawTexture(*texture, fullRect(*texture), Size(10, 10), engine::kWhite, 255, c.blend);
    // Red for "alphaOver" is 100 x 128 / 255 + 40 x 127 / 255, about 50 + 20 = 70. Sums stop at
    // 255, as the alpha of "add" does: 128 + 200.
    expectNear(surface.pixel(16, 16), c.expected, 2, "centre");
    // Turned by 30 degrees, the quad's bounds reach from about 9.2 to 22.8, so this pixel lies
    // inside the bounds but outside the quad.
    EXPECT_EQ(surface.pixel(10, 10), kBlendDst) << "outside the quad";
    EXPECT_EQ(surface.pixel(2, 30), kBlendDst) << "far outside";
}

// Expected values from the blend equations on bytes: src x f_src + dst x f_dst.
INSTANTIATE_TEST_SUITE_P(
    Pairs, BlendTest,
    ::testing::Combine(
        ::testing::Values(
            BlendCase{"over", {engine::kBlendOne, engine::kBlendOneMinusSrcAlpha}, {120, 90, 79, 228}},
            BlendCase{"eraser", {engine::kBlendZero, engine::kBlendOneMinusSrcAlpha}, {20, 40, 60, 100}},
            BlendCase{"silhouette", {engine::kBlendZero, engine::kBlendSrcAlpha}, {20, 40, 60, 100}},
            BlendCase{"alphaOver", {engine::kBlendSrcAlpha, engine::kBlendOneMinusSrcAlpha}, {70, 65, 70, 164}},
            BlendCase{"alphaAdd", {engine::kBlendSrcAlpha, engine::kBlendOne}, {90, 105, 130, 255}},
            BlendCase{"add", {engine::kBlendOne, engine::kBlendOne}, {140, 130, 140, 255}},
            BlendCase{"copy", {engine::kBlendOne, engine::kBlendZero}, {100, 50, 20, 128}},
            BlendCase{"keep", {engine::kBlendZero, engine::kBlendOne}, {40, 80, 120, 200}}),
        ::testing::Bool(), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Rotated" : "") +
               (std::get<2>(info.param) ? "Fill" : "Texture");
    });

TEST_F(CompositorTest, EraserCutsATransparentHole) {
    // Column 0 has alpha 0, so the destination factor 1 - 0 keeps the green there; the opaque
    // columns give 1 - 1 = 0. The source factor is zero, so the brush's red does not show.
    RefPtr<Texture2D> brush = makeTexture(4, 4, [](int x, int) { return x == 0 ? kClear : kRed; });
    Surface surface(10, 10);
    surface.clear(kGreen);
    SurfaceDrawContext ctx(surface);
    ctx.setTransform(translate(2, 2));
    ctx.drawTexture(*brush, fullRect(*brush), fullSize(*brush), engine::kWhite, 255,
                    {engine::kBlendZero, engine::kBlendOneMinusSrcAlpha});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool hole = x >= 3 && x < 6 && y >= 2 && y < 6;
            ASSERT_EQ(surface.pixel(x, y), hole ? kClear : kGreen) << x << "," << y;
        }
}

TEST_F(CompositorTest, RepeatTilesAndClampStretchesTheEdge) {
    // Columns differ in red, 0, 60, 120 and 180, so a pixel tells which texel it came from; both
    // rows are alike, so the checks below read row 0.
    auto column = [](int x, int) {
        return Color4B{static_cast<uint8_t>(60 * x), 0, static_cast<uint8_t>(255 - 60 * x), 255};
    };
    RefPtr<Texture2D> texture = makeTexture(4, 2, column);
    struct Case {
        const char* name;
        engine::TextureWrap wrap;
        Rect texRect;
        Size quad;
        int texelOf(int x) const;
    };
    auto tiled = [](int x) { return x % 4; };
    auto clamped = [](int x) { return std::min(x, 3); };
    struct Run {
        const char* name;
        engine::TextureWrap wrap;
        Rect texRect;
        Size quad;
        // A plain function pointer, so the lambdas must capture nothing; the unary plus converts
        // them.
        int (*texelOf)(int);
    };
    // The scaled run puts 6 texels on 12 pixels, so x = 9 shows column (9 / 2) % 4 = 0. The far
    // origin 400000 is a multiple of 4, so its pattern also starts at column 0.
    for (Run r : {Run{"repeatCopy", engine::TextureWrap::Repeat, Rect(0, 0, 12, 2), Size(12, 2), +tiled},
                  Run{"repeatFarOrigin", engine::TextureWrap::Repeat, Rect(400000, 0, 12, 2), Size(12, 2),
                      +tiled},
                  Run{"repeatScaled", engine::TextureWrap::Repeat, Rect(0, 0, 6, 2), Size(12, 4),
                      +[](int x) { return (x / 2) % 4; }},
                  Run{"clampCopy", engine::TextureWrap::ClampToEdge, Rect(0, 0, 8, 2), Size(8, 2),
                      +clamped}}) {
        engine::TexParams params;
        params.wrapS = params.wrapT = r.wrap;
        // Nearest keeps neighbouring columns from mixing in the scaled run, which makes exact
        // comparison possible.
        params.minFilter = params.magFilter = engine::TextureFilter::Nearest;
        texture->setTexParameters(params);
        Surface surface(14, 4);
        SurfaceDrawContext ctx(surface);
        ctx.drawTexture(*texture, r.texRect, r.quad, engine::kWhite, 255, engine::kBlendPremultipliedOver);
        for (int x = 0; x < static_cast<int>(r.quad.width); ++x)
            ASSERT_EQ(surface.pixel(x, 0), column(r.texelOf(x), 0)) << r.name << " x=" << x;
        EXPECT_EQ(surface.pixel(13, 0), kClear) << r.name;
    }
}

TEST_F(CompositorTest, TextureRectRowsCountFromTheTop) {
    // Rows 0-1 (top) red, rows 2-3 blue; (0, (1 - p) h, w, p h) with p = 0.5 is the bottom.
    RefPtr<Texture2D> texture = makeTexture(2, 4, [](int, int y) { return y < 2 ? kRed : kBlue; });
    Surface surface(4, 4);
    SurfaceDrawContext ctx(surface);
    // Texel rows 2 and 3 fill pixel rows 0 and 1.
    ctx.drawTexture(*texture, Rect(0, 2, 2, 2), Size(2, 2), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    ctx.setTransform(translate(2, 0));
    ctx.drawTexture(*texture, Rect(0, 0, 2, 4), Size(2, 4), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    EXPECT_EQ(surface.pixel(0, 0), kBlue);
    EXPECT_EQ(surface.pixel(1, 1), kBlue);
    EXPECT_EQ(surface.pixel(0, 2), kClear);
    EXPECT_EQ(surface.pixel(2, 0), kBlue);  // the full picture is upright: top row on top
    EXPECT_EQ(surface.pixel(2, 3), kRed);
}

TEST_F(CompositorTest, FilteringBlendsWhenLinearAndStepsWhenNearest) {
    RefPtr<Texture2D> texture =
        makeTexture(2, 1, [](int x, int) { return x == 0 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255}; });
    for (engine::TextureFilter filter : {engine::TextureFilter::Linear, engine::TextureFilter::Nearest}) {
        engine::TexParams params;
        params.minFilter = params.magFilter = filter;
        texture->setTexParameters(params);
        Surface surface(20, 1);
        SurfaceDrawContext ctx(surface);
        // Ten pixels per texel, with texel centres at x = 5 and 15. Linear filtering ramps between
        // the centres, so red changes at many pixels; nearest jumps once, between pixels 9 and 10.
        ctx.drawTexture(*texture, fullRect(*texture), Size(20, 1), engine::kWhite, 255,
                        engine::kBlendPremultipliedOver);
        int steps = 0;
        for (int x = 1; x < 20; ++x) {
            ASSERT_GE(surface.pixel(x, 0).r, surface.pixel(x - 1, 0).r);
            steps += surface.pixel(x, 0).r != surface.pixel(x - 1, 0).r;
        }
        EXPECT_EQ(surface.pixel(0, 0).r, 0);
        EXPECT_EQ(surface.pixel(19, 0).r, 255);
        if (filter == engine::TextureFilter::Nearest) EXPECT_EQ(steps, 1);
        else EXPECT_GT(steps, 5);
    }
}

TEST_F(CompositorTest, ClipStackAndSurfaceEdgesBoundEveryQuad) {
    RefPtr<Texture2D> texture = makeSolidTexture(4, 4, kBlue);
    Surface surface(10, 10);
    SurfaceDrawContext ctx(surface);
    ctx.pushClipRect(Rect(2, 2, 4, 4));    // [2, 6)
    ctx.pushClipRect(Rect(4.2f, 3.6f, 10, 10));  // rounded to [4, 14) x [4, 14), narrowed to [4, 6)
    // The fill is far larger than the surface; of it, the 2 x 2 pixels of the inner clip turn red.
    ctx.fillRect(Rect(-100, -100, 300, 300), {255, 0, 0}, 255, engine::kBlendPremultipliedOver);
    ctx.popClipRect();
    // The outer clip is in force again. The turned quad reaches to about -0.6 at left and bottom,
    // so the clip is what keeps pixels below 2 clear; the quad misses the red block.
    ctx.setTransform(rotatedAbout(20, 4, 4, 2, 2));
    ctx.drawTexture(*texture, fullRect(*texture), fullSize(*texture), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    ctx.popClipRect();
    ctx.popClipRect();  // unbalanced: ignored
    ctx.setTransform(translate(8, -2));  // hangs over the bottom-right corner
    ctx.drawTexture(*texture, fullRect(*texture), fullSize(*texture), engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            Color4B p = surface.pixel(x, y);
            // Order matters: the red block lies inside the outer clip, so it is tested first. In
            // the rest of that clip the quad's smoothed edge may leave partial blue, so just red
            // and green are checked.
            if (x >= 4 && x < 6 && y >= 4 && y < 6) ASSERT_EQ(p, kRed) << x << "," << y;
            else if (x >= 8 && y < 2) ASSERT_EQ(p, kBlue) << x << "," << y;
            else if (x >= 2 && x < 6 && y >= 2 && y < 6) ASSERT_TRUE(p.r == 0 && p.g == 0) << x << "," << y;
            else ASSERT_EQ(p, kClear) << x << "," << y;
        }
    EXPECT_EQ(surface.pixel(2, 2), kBlue);  // the rotated quad reached the outer clip
    // With the stack empty, the clip is the whole surface again, even after the extra pop.
    EXPECT_EQ(ctx.currentClip(), surface.bounds());
}

}  // namespace
