// TexturedQuad: shape choice and sampler set-up. Tint goes into a modulated copy of the
// sampled texels so pixman's plain sampling paths apply; opacity rides on a mask where one
// is free, otherwise in that copy too.
#include "engine/render/TexturedQuad.h"

#include "engine/render/ImageLimits.h"
#include "engine/render/ModulatedTexels.h"
#include "engine/render/PixelMath.h"
#include "engine/render/QuadSampler.h"
#include "engine/render/Surface.h"
#include "engine/render/TexelMapping.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The tolerance absorbs float rounding: 31.99995 counts as whole, 31.999 does not.
bool integral(float v) { return std::fabs(v - std::nearbyint(v)) < 1e-4f; }

// Texel rects beyond this (repeating textures included) only come from damaged frame
// lists; they would overflow the integer texel maths below.
constexpr float kMaxTexelCoordinate = 1e7f;

bool within(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// The far edges are checked as well as origin and size, because two allowed values can add up to
// too much: 9e6 + 9e6 passes the limit. Quad size and transform only have to be finite.
bool drawableGeometry(const Rect& texRect, const Size& quadSize, const AffineTransform& t) {
    const float limit = kMaxTexelCoordinate;
    if (!within(texRect.origin.x, limit) || !within(texRect.origin.y, limit) ||
        !within(texRect.size.width, limit) || !within(texRect.size.height, limit) ||
        !within(texRect.getMaxX(), limit) || !within(texRect.getMaxY(), limit))
        return false;
    const float finite = std::numeric_limits<float>::max();
    return within(quadSize.width, finite) && within(quadSize.height, finite) && within(t.a, finite) &&
           within(t.b, finite) && within(t.c, finite) && within(t.d, finite) && within(t.tx, finite) &&
           within(t.ty, finite);
}

// The texels bilinear sampling of `r` can reach: one more on each side.
IntRect sampledTexels(const Rect& r) {
    // A negative size puts the far edge before the origin, so the edges are sorted first.
    float x0 = std::min(r.getMinX(), r.getMaxX()), x1 = std::max(r.getMinX(), r.getMaxX());
    float y0 = std::min(r.getMinY(), r.getMaxY()), y1 = std::max(r.getMinY(), r.getMaxY());
    // The result is half-open: 2.5 to 10 gives 1 to 11. It may reach outside the texture, so
    // callers intersect it with the texture's bounds.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

// Texels are premultiplied, so opacity must scale the colour channels along with alpha. The alpha
// factor is the opacity itself, tinted or not.
uint32_t modulationFactors(Color3B c, uint8_t opacity, bool tinted) {
    if (!tinted) return packArgb(opacity, opacity, opacity, opacity);
    return packArgb(mulDiv255(c.r, opacity), mulDiv255(c.g, opacity), mulDiv255(c.b, opacity), opacity);
}

// The image may be a copy that begins at texel `origin`, so the mapping is shifted first: with
// origin 8, texel 10 is column 2. Images are reused between draws, so transform, filter and repeat
// are all set anew here. At a scale of exactly 1 the magnifying filter is used.
void configureSampler(pixman_image_t* image, TexelMapping m, const IntRect& origin,
                      const TexParams& params, pixman_repeat_t repeat) {
    m.tx -= origin.x0;
    m.ty -= origin.y0;
    pixman_transform_t t = m.toPixman();
    pixman_image_set_transform(image, &t);
    TextureFilter filter = m.areaScale() <= 1.0 ? params.magFilter : params.minFilter;
    pixman_image_set_filter(image,
                            filter == TextureFilter::Nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
    pixman_image_set_repeat(image, repeat);
}

bool isWhite(Color3B c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Texels along one axis that sampling `range` can reach, bilinear neighbours included.
void reach(double k1, double k2, double k0, const IntRect& range, int& lo, int& hi) {
    // The mapping is affine, so its extremes over the range lie at the corners. With k1 = 0.5, k2
    // = 0, k0 = 3 and x from 0 to 10, the corners give 3 and 8, and the result is 2 to 9.
    double a = k1 * range.x0 + k2 * range.y0 + k0, b = k1 * range.x1 + k2 * range.y0 + k0;
    double c = k1 * range.x0 + k2 * range.y1 + k0, d = k1 * range.x1 + k2 * range.y1 + k0;
    lo = static_cast<int>(std::floor(std::min({a, b, c, d}))) - 1;
    hi = static_cast<int>(std::ceil(std::max({a, b, c, d}))) + 1;
}

// One axis repeats and the other clamps, but a pixman image repeats both ways or neither:
// the texels to sample, one period wide along the repeating axis and along the clamped one
// everything the mapping reaches (at least the texture and a margin), edges repeated
// beyond the texture. A margin of two texels keeps the copy the same while a quad moves by
// fractions of a pixel. Empty when that copy would be too large.
IntRect clampedAxisSpan(const TexelMapping& m, const IntRect& range, int width, int height,
                        bool repeatS) {
    int lo, hi;
    if (repeatS) {
        reach(m.b, m.d, m.ty, range, lo, hi);
        // For a texture 64 high and a reach of -1 to 40, the rows are -2 to 66. Width stays one
        // period exactly, since a wider or narrower copy would not tile.
        IntRect span{0, std::min(lo, -2), width, std::max(hi, height + 2)};
        return imageSizeAllowed(span.width(), span.height()) ? span : IntRect{};
    }
    reach(m.a, m.c, m.tx, range, lo, hi);
    IntRect span{std::min(lo, -2), 0, std::max(hi, width + 2), height};
    return imageSizeAllowed(span.width(), span.height()) ? span : IntRect{};
}

}  // namespace

// Settles what the quad looks like on the target and stores it for isWholePixelCopy, describe and
// bind, which must only be used after this returned true. A refused quad leaves the members of the
// previous one untouched.
bool TexturedQuad::classify(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                            const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                            const BlendPlan& plan) {
    const Surface& texels = texture.getSurface();
    // Zero sizes are refused here, before the half-texel margins below divide by the size of
    // texRect.
    if (texels.empty() || texRect.size.width == 0 || texRect.size.height == 0 ||
        quadSize.width == 0 || quadSize.height == 0 || !drawableGeometry(texRect, quadSize, toTarget))
        return false;
    texture_ = &texture;
    texRect_ = texRect;
    quadSize_ = quadSize;
    toTarget_ = toTarget;
    color_ = color;
    opacity_ = opacity;
    const TexParams& params = texture.getTexParams();
    repeatS_ = params.wrapS == TextureWrap::Repeat;
    repeatT_ = params.wrapT == TextureWrap::Repeat;
    repeat_ = repeatS_ || repeatT_;
    // A tint does not change the alpha factor, so a plan that uses alpha alone can do without the
    // tinted copy.
    tinted_ = !plan.alphaOnly && !isWhite(color);
    const int th = texels.height();
    // Nodes count rows from the top, the surface from the bottom: in a texture 64 high, a rect at
    // y = 10 with height 20 becomes rows 34 to 54.
    rowsUp_ = Rect(texRect.origin.x, th - texRect.origin.y - texRect.size.height, texRect.size.width,
                   texRect.size.height);
    // Rounded to the nearest texel, so it equals the rect only when that is whole. It is used for
    // sampling only under boundedBySampling_, which has checked this.
    rectTexels_ = {static_cast<int>(std::nearbyint(rowsUp_.getMinX())),
                   static_cast<int>(std::nearbyint(rowsUp_.getMinY())),
                   static_cast<int>(std::nearbyint(rowsUp_.getMaxX())),
                   static_cast<int>(std::nearbyint(rowsUp_.getMaxY()))};

    quad_ = mapQuad(toTarget, Rect(0, 0, quadSize.width, quadSize.height));
    shape_ = Shape::Rect;
    boundedBySampling_ = false;
    if (quad_.axisAligned) return true;
    // A rotated quad whose rect is whole texels inside a clamped texture is bounded by
    // sampling that rect alone, transparent beyond: no mask, edges smoothed over half a texel.
    boundedBySampling_ = plan.bounded && !repeat_ && texRect.size.width > 0 &&
                         texRect.size.height > 0 && integral(rowsUp_.getMinX()) &&
                         integral(rowsUp_.getMinY()) && integral(rowsUp_.getMaxX()) &&
                         integral(rowsUp_.getMaxY()) &&
                         rectTexels_.intersect(texels.bounds()) == rectTexels_;
    if (boundedBySampling_) {
        // Half a texel in node units, by which the covered pixels grow so the soft edge has room:
        // 50 texels over a quad 100 wide give 0.5 * 100 / 50 = 1 unit on each side.
        float hx = 0.5f * quadSize.width / texRect.size.width;
        float hy = 0.5f * quadSize.height / texRect.size.height;
        quad_.pixels =
            mapQuad(toTarget, Rect(-hx, -hy, quadSize.width + 2 * hx, quadSize.height + 2 * hy)).pixels;
    } else {
        // Other quads that are not axis-aligned get a mask when the plan is bounded, and go by
        // rows when it is not.
        shape_ = plan.bounded ? Shape::CoverageMask : Shape::Rows;
    }
    return true;
}

// Makes the same test as the copy path in bind, but over the quad's full pixel area; the offsets
// themselves are not needed.
bool TexturedQuad::isWholePixelCopy() const {
    if (!quad_.axisAligned) return false;
    const Surface& texels = texture_->getSurface();
    TexelMapping mapping;
    int dx, dy;
    return mapTargetToTexels(toTarget_, texRect_, quadSize_, texels.width(), texels.height(), repeatS_,
                             repeatT_, quad_.pixels, mapping) &&
           mapping.integerTranslation(dx, dy);
}

// Describes the quad as plain numbers for sampling without a pixman image. It declines repeating
// textures, shapes other than Rect, nearest filtering and mappings that do not fit; the caller
// must not use `out` when it returns false.
bool TexturedQuad::describe(const IntRect& range, SampledQuad& out, bool& opaque) const {
    if (repeat_ || shape_ != Shape::Rect) return false;
    const Texture2D& texture = *texture_;
    const Surface& texels = texture.getSurface();
    TexelMapping mapping;
    if (!mapTargetToTexels(toTarget_, texRect_, quadSize_, texels.width(), texels.height(), false,
                           false, range, mapping))
        return false;
    const TexParams& params = texture.getTexParams();
    TextureFilter filter = mapping.areaScale() <= 1.0 ? params.magFilter : params.minFilter;
    if (filter == TextureFilter::Nearest) return false;
    // Taking the coefficients from the pixman transform gives the same fixed-point steps as bind
    // would use.
    const pixman_transform_t t = mapping.toPixman();
    out = SampledQuad();
    out.texels = texels.row(0);
    out.stride = texels.width();
    out.transparentBeyond = boundedBySampling_;
    // With a transparent surround, the bounds are the rect alone, so neighbouring frames in the
    // same texture do not show at the edges.
    out.bounds = boundedBySampling_ ? rectTexels_ : texels.bounds();
    out.a = t.matrix[0][0];
    out.c = t.matrix[0][1];
    out.tx = t.matrix[0][2];
    out.b = t.matrix[1][0];
    out.d = t.matrix[1][1];
    out.ty = t.matrix[1][2];
    const bool modulate = tinted_ || opacity_ < 255;
    // Opacity is part of the factors here, so nothing is left for the caller to apply. With 255 in
    // the four channels the texels stay as they are.
    out.factors = modulate ? modulationFactors(color_, opacity_, tinted_) : 0xFFFFFFFFu;
    // A rotated quad has partly covered edges, so it is not opaque even when its texels are.
    opaque = texture.isOpaque() && !modulate && quad_.axisAligned;
    return !out.bounds.empty();
}

// Picks one of three set-ups for the range: a tiled copy when just one axis repeats, an
// untransformed copy at whole-texel offsets, or sampling through a transform. The image in `out`
// belongs to the texture and is set up again by later draws, so it should be used before the next
// bind on that texture.
bool TexturedQuad::bind(const IntRect& range, Source& out) const {
    const Texture2D& texture = *texture_;
    const Surface& texels = texture.getSurface();
    const TexParams& params = texture.getTexParams();
    TexelMapping mapping;
    if (!mapTargetToTexels(toTarget_, texRect_, quadSize_, texels.width(), texels.height(), repeatS_,
                           repeatT_, range, mapping))
        return false;

    // Opacity goes into the texel copy when a tint needs one anyway or when sampling bounds the
    // quad; otherwise opacityPending asks the caller to apply it. It must not be both, or the quad
    // fades twice: white at opacity 128 on an upright quad is pending, the same quad in red is
    // not.
    bool modulate = tinted_ || (boundedBySampling_ && opacity_ < 255);
    out = Source();
    out.opacityPending = !modulate && opacity_ < 255;
    out.opaque = texture.isOpaque() && !modulate && opacity_ == 255 && quad_.axisAligned;
    int dx = 0, dy = 0;
    IntRect origin;
    pixman_image_t* image = nullptr;
    const IntRect span = repeatS_ != repeatT_
                             ? clampedAxisSpan(mapping, range, texels.width(), texels.height(), repeatS_)
                             : IntRect{};
    if (!span.empty()) {
        // A repeating texture is never bounded by sampling, so here only a tint modulates. Without
        // one the factors are neutral and opacity stays pending.
        image = texture.modulatedTexels().prepare(
            texels, span, tinted_ ? modulationFactors(color_, opacity_, true) : 0xFFFFFFFFu, true);
        if (!image) return false;
        if (quad_.axisAligned && mapping.integerTranslation(dx, dy)) {
            pixman_image_set_transform(image, nullptr);
            pixman_image_set_repeat(image, PIXMAN_REPEAT_NORMAL);
            out.image = image;
            // Column 0 of the copy is texel span.x0, so the offset shifts by it: dx = 5 with
            // span.x0 = -2 gives 7.
            out.dx = dx - span.x0;
            out.dy = dy - span.y0;
            out.copy = true;
            return true;
        }
        configureSampler(image, mapping, span, params, PIXMAN_REPEAT_NORMAL);
        out.image = image;
        return true;
    }
    if (quad_.axisAligned && mapping.integerTranslation(dx, dy)) {
        image = texture.plainImage();
        if (tinted_) {
            // Only the texels under the range need tinting, unless the texture repeats and needs
            // its full period. For a texture 64 wide, a range of 0 to 50 with dx = 20 gives
            // columns 20 to 64.
            IntRect used = repeat_ ? texels.bounds()
                                   : IntRect{range.x0 + dx, range.y0 + dy, range.x1 + dx, range.y1 + dy}
                                         .intersect(texels.bounds());
            // The range can fall wholly beyond the texture, where edge texels are repeated; the
            // copy then takes the rect's own texels.
            if (used.empty()) used = sampledTexels(rowsUp_).intersect(texels.bounds());
            image = texture.modulatedTexels().prepare(texels, used, modulationFactors(color_, opacity_, true));
            origin = used;
        }
        if (!image) return false;
        // The modulated copy is shared with the sampling path, which leaves its transform on it.
        pixman_image_set_transform(image, nullptr);
        pixman_image_set_repeat(image, repeat_ ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
        out.image = image;
        out.dx = dx - origin.x0;
        out.dy = dy - origin.y0;
        out.copy = true;
        return true;
    }
    image = texture.samplerImage();
    if (boundedBySampling_) {
        // The texture can be sampled directly only if the rect covers it fully and nothing
        // modulates it. Otherwise a copy of the rect alone keeps the texels next to it out of the
        // bilinear edge.
        if (modulate || rectTexels_ != texels.bounds()) {
            image = texture.modulatedTexels().prepare(texels, rectTexels_,
                                                     modulationFactors(color_, opacity_, tinted_));
            origin = rectTexels_;
        }
    } else if (tinted_) {
        // The margin from sampledTexels gives bilinear filtering its real neighbours at the rect's
        // edges. A repeating texture is copied whole, since the copy must be one period.
        origin = repeat_ ? texels.bounds() : sampledTexels(rowsUp_).intersect(texels.bounds());
        image = texture.modulatedTexels().prepare(texels, origin, modulationFactors(color_, opacity_, true));
    }
    if (!image) return false;
    // No repeat makes the outside transparent, which gives a rotated quad its smooth edge; the
    // padded mode extends the edge texels instead.
    configureSampler(image, mapping, origin, params,
                     boundedBySampling_ ? PIXMAN_REPEAT_NONE
                                        : (repeat_ ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD));
    out.image = image;
    return true;
}

}  // namespace engine
