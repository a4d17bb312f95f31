// Compositor: classifies each quad (whole-pixel copy, axis-aligned, rotated), culls it
// against the clip, and runs the blend plan's pixman passes over its pixels.
#include "engine/render/Compositor.h"

#include "engine/platform/Log.h"
#include "engine/render/BlendPlan.h"
#include "engine/render/PixelMath.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Surface.h"
#include "engine/render/TexelMapping.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

PixmanImagePtr makeOnePixel(pixman_format_code_t format, uint32_t* bits) {
    PixmanImagePtr image(pixman_image_create_bits(format, 1, 1, bits, 4));
    if (image) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_NORMAL);
    return image;
}

bool isWhite(Color3B c) { return c.r == 255 && c.g == 255 && c.b == 255; }

}  // namespace

Compositor::Compositor(Surface& target) : target_(target) {
    opacity_ = makeOnePixel(PIXMAN_a8, &opacityBits_);
    solid_ = makeOnePixel(PIXMAN_a8r8g8b8, &solidBits_);
}

Compositor::~Compositor() = default;

namespace {

bool integral(float v) { return std::fabs(v - std::nearbyint(v)) < 1e-4f; }

// The texels bilinear sampling of `r` can reach: one more on each side.
IntRect sampledTexels(const Rect& r) {
    float x0 = std::min(r.getMinX(), r.getMaxX()), x1 = std::max(r.getMinX(), r.getMaxX());
    float y0 = std::min(r.getMinY(), r.getMaxY()), y1 = std::max(r.getMinY(), r.getMaxY());
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

uint32_t modulationFactors(Color3B c, uint8_t opacity, bool tinted) {
    if (!tinted) return packArgb(opacity, opacity, opacity, opacity);
    return packArgb(mulDiv255(c.r, opacity), mulDiv255(c.g, opacity), mulDiv255(c.b, opacity), opacity);
}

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

}  // namespace

void Compositor::drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                             const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                             BlendFunc blend, const IntRect& clip) {
    BlendPlan plan = planBlend(blend);
    if (plan.skip || (opacity == 0 && plan.bounded)) return;
    if (plan.unsupported) warnUnsupported(blend);
    if (texRect.size.width == 0 || texRect.size.height == 0 || quadSize.width == 0 ||
        quadSize.height == 0 || !target_.targetImage())
        return;
    const Surface& texels = texture.getSurface();
    const int tw = texels.width(), th = texels.height();
    if (tw == 0 || th == 0) return;

    DeviceQuad quad = mapQuad(toTarget, Rect(0, 0, quadSize.width, quadSize.height));
    const TexParams& params = texture.getTexParams();
    const bool repeat = params.wrapS == TextureWrap::Repeat || params.wrapT == TextureWrap::Repeat;
    // The rect in surface rows (counted from the bottom).
    const Rect rowsUp(texRect.origin.x, th - texRect.origin.y - texRect.size.height,
                      texRect.size.width, texRect.size.height);
    const IntRect rectTexels{static_cast<int>(std::nearbyint(rowsUp.getMinX())),
                             static_cast<int>(std::nearbyint(rowsUp.getMinY())),
                             static_cast<int>(std::nearbyint(rowsUp.getMaxX())),
                             static_cast<int>(std::nearbyint(rowsUp.getMaxY()))};
    const bool tinted = !plan.alphaOnly && !isWhite(color);

    Shape shape = Shape::Rect;
    // A rotated quad whose rect is whole texels inside a clamped texture is bounded by
    // sampling that rect alone, transparent beyond: no mask, edges smoothed over half a texel.
    bool boundedBySampling = false;
    if (!quad.axisAligned) {
        boundedBySampling = plan.bounded && !repeat && texRect.size.width > 0 && texRect.size.height > 0 &&
                            integral(rowsUp.getMinX()) && integral(rowsUp.getMinY()) &&
                            integral(rowsUp.getMaxX()) && integral(rowsUp.getMaxY()) &&
                            rectTexels.intersect(texels.bounds()) == rectTexels;
        shape = boundedBySampling ? Shape::Rect : (plan.bounded ? Shape::CoverageMask : Shape::Rows);
        if (boundedBySampling) {
            // The smoothed edge reaches half a texel beyond the quad.
            float hx = 0.5f * quadSize.width / texRect.size.width;
            float hy = 0.5f * quadSize.height / texRect.size.height;
            quad.pixels = mapQuad(toTarget, Rect(-hx, -hy, quadSize.width + 2 * hx,
                                                 quadSize.height + 2 * hy)).pixels;
        }
    }
    IntRect region = quad.pixels.intersect(clip).intersect(target_.bounds());
    if (region.empty()) return;

    TexelMapping mapping;
    if (!mapTargetToTexels(toTarget, texRect, quadSize, tw, th, repeat, repeat, region, mapping))
        return;

    // Choose the sampled image: the texture itself, or a modulated copy of what is sampled
    // (tint, and opacity where no mask can carry it).
    bool modulate = tinted || (boundedBySampling && opacity < 255);
    Layer src;
    Layer modulation;
    int dx = 0, dy = 0;
    pixman_op_t op = plan.op;
    if (quad.axisAligned && mapping.integerTranslation(dx, dy)) {
        IntRect used = repeat ? texels.bounds()
                              : IntRect{region.x0 + dx, region.y0 + dy, region.x1 + dx, region.y1 + dy}
                                    .intersect(texels.bounds());
        if (used.empty()) used = sampledTexels(rowsUp).intersect(texels.bounds());
        pixman_image_t* image = texture.plainImage();
        IntRect origin;
        if (tinted) {
            image = texture.modulatedTexels().prepare(texels, used, modulationFactors(color, opacity, true));
            origin = used;
        }
        if (!image) return;
        src = {image, dx - origin.x0, dy - origin.y0};
        pixman_image_set_repeat(image, repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
    } else {
        IntRect origin;
        pixman_image_t* image = texture.samplerImage();
        if (boundedBySampling) {
            if (modulate || rectTexels != texels.bounds()) {
                image = texture.modulatedTexels().prepare(texels, rectTexels,
                                                         modulationFactors(color, opacity, tinted));
                origin = rectTexels;
            }
        } else if (tinted) {
            origin = repeat ? texels.bounds() : sampledTexels(rowsUp).intersect(texels.bounds());
            image = texture.modulatedTexels().prepare(texels, origin, modulationFactors(color, opacity, true));
        }
        if (!image) return;
        pixman_repeat_t mode = boundedBySampling ? PIXMAN_REPEAT_NONE
                                                 : (repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
        configureSampler(image, mapping, origin, params, mode);
        src = {image, 0, 0};
    }
    if (!modulate && opacity < 255) modulation = opacityMask(opacity);
    // An opaque texture drawn over without modulation replaces what is under it.
    if (op == PIXMAN_OP_OVER && texture.isOpaque() && !modulate && opacity == 255 &&
        quad.axisAligned && !plan.selfAlpha)
        op = PIXMAN_OP_SRC;

    Pass passes[2];
    int count = 0;
    uint8_t coverageValue = 255;
    if (!plan.selfAlpha) {
        passes[count++] = {op, src, modulation};
        if (shape == Shape::CoverageMask) {
            // The coverage mask carries the opacity.
            coverageValue = opacity < 255 && !modulate ? opacity : 255;
            passes[0].mask = {};
        }
    } else {
        // The source times its own alpha: modulate into the scratch buffer first, so both
        // passes see the same modulated source.
        if (!ensureScratch()) return;
        Pass modulatePass{PIXMAN_OP_SRC, src, modulation};
        composite(modulatePass, scratch_.get(), region.x0, region.y0, region.width(), region.height());
        Layer scratch{scratch_.get(), 0, 0};
        if (plan.outReverseFirst) passes[count++] = {PIXMAN_OP_OUT_REVERSE, scratch, {}};
        passes[count++] = {plan.op, scratch, scratch};
        if (shape == Shape::CoverageMask) {
            // The mask slot holds the source itself: cut the quad's shape into the scratch.
            if (!ensureCoverage()) return;
            fillCoverage(quad, region, 255);
            pixman_image_composite32(PIXMAN_OP_IN_REVERSE, coverage_.get(), nullptr, scratch_.get(),
                                     region.x0, region.y0, 0, 0, region.x0, region.y0,
                                     region.width(), region.height());
            clearCoverage(region);
            shape = Shape::Rect;
        }
    }
    execute(passes, count, quad, region, shape, coverageValue);
    target_.markChanged();
}

void Compositor::fillRect(const Rect& rect, const AffineTransform& toTarget, Color3B color,
                          uint8_t opacity, BlendFunc blend, const IntRect& clip) {
    BlendPlan plan = planBlend(blend);
    if (plan.skip || (opacity == 0 && plan.bounded)) return;
    if (plan.unsupported) warnUnsupported(blend);
    if (rect.size.width == 0 || rect.size.height == 0 || !target_.targetImage()) return;

    DeviceQuad quad = mapQuad(toTarget, rect);
    IntRect region = quad.pixels.intersect(clip).intersect(target_.bounds());
    if (region.empty()) return;

    Layer solid = solidColor(color, opacity);
    Pass passes[2];
    int count = 0;
    if (plan.outReverseFirst) passes[count++] = {PIXMAN_OP_OUT_REVERSE, solid, {}};
    passes[count++] = {plan.op, solid, plan.selfAlpha ? solid : Layer{}};
    Shape shape = Shape::Rect;
    if (!quad.axisAligned) shape = plan.bounded && !plan.selfAlpha ? Shape::CoverageMask : Shape::Rows;
    execute(passes, count, quad, region, shape, 255);
    target_.markChanged();
}

void Compositor::execute(const Pass* passes, int count, const DeviceQuad& quad,
                         const IntRect& region, Shape shape, uint8_t coverageValue) {
    pixman_image_t* dst = target_.targetImage();
    switch (shape) {
        case Shape::Rect:
            for (int i = 0; i < count; ++i)
                composite(passes[i], dst, region.x0, region.y0, region.width(), region.height());
            break;
        case Shape::CoverageMask: {
            if (!ensureCoverage()) return;
            fillCoverage(quad, region, coverageValue);
            for (int i = 0; i < count; ++i) {
                Pass p = passes[i];
                p.mask = {coverage_.get(), 0, 0};
                composite(p, dst, region.x0, region.y0, region.width(), region.height());
            }
            clearCoverage(region);
            break;
        }
        case Shape::Rows:
            // Operators that change the destination under a transparent source must not
            // reach pixels outside the quad: composite each covered run on its own.
            for (int y = region.y0; y < region.y1; ++y) {
                int x0, x1;
                if (!quad.span(y, x0, x1)) continue;
                x0 = std::max(x0, region.x0);
                x1 = std::min(x1, region.x1);
                if (x1 <= x0) continue;
                for (int i = 0; i < count; ++i) composite(passes[i], dst, x0, y, x1 - x0, 1);
            }
            break;
    }
}

void Compositor::composite(const Pass& p, pixman_image_t* dst, int x, int y, int w, int h) {
    pixman_image_composite32(p.op, p.src.image, p.mask.image, dst, x + p.src.dx, y + p.src.dy,
                             x + p.mask.dx, y + p.mask.dy, x, y, w, h);
}

void Compositor::fillCoverage(const DeviceQuad& quad, const IntRect& region, uint8_t value) {
    auto* bytes = reinterpret_cast<uint8_t*>(coveragePixels_.data());
    for (int y = region.y0; y < region.y1; ++y) {
        int x0, x1;
        if (!quad.span(y, x0, x1)) continue;
        x0 = std::max(x0, region.x0);
        x1 = std::min(x1, region.x1);
        if (x1 > x0)
            std::memset(bytes + static_cast<std::size_t>(y) * coverageStride_ + x0, value,
                        static_cast<std::size_t>(x1 - x0));
    }
}

void Compositor::clearCoverage(const IntRect& region) {
    auto* bytes = reinterpret_cast<uint8_t*>(coveragePixels_.data());
    for (int y = region.y0; y < region.y1; ++y)
        std::memset(bytes + static_cast<std::size_t>(y) * coverageStride_ + region.x0, 0,
                    static_cast<std::size_t>(region.width()));
}

bool Compositor::ensureScratch() {
    int w = target_.width(), h = target_.height();
    if (scratch_ && w == helperWidth_ && h == helperHeight_) return true;
    if (w != helperWidth_ || h != helperHeight_) {
        coverage_.reset();
        coveragePixels_.clear();
        helperWidth_ = w;
        helperHeight_ = h;
    }
    scratchPixels_.assign(static_cast<std::size_t>(w) * h, 0u);
    scratch_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratchPixels_.data(), w * 4));
    return scratch_ != nullptr;
}

bool Compositor::ensureCoverage() {
    int w = target_.width(), h = target_.height();
    if (coverage_ && w == helperWidth_ && h == helperHeight_) return true;
    if (w != helperWidth_ || h != helperHeight_) {
        scratch_.reset();
        scratchPixels_.clear();
        helperWidth_ = w;
        helperHeight_ = h;
    }
    coverageStride_ = (w + 3) & ~3;
    coveragePixels_.assign(static_cast<std::size_t>(coverageStride_ / 4) * h, 0u);
    coverage_.reset(
        pixman_image_create_bits(PIXMAN_a8, w, h, coveragePixels_.data(), coverageStride_));
    return coverage_ != nullptr;
}

Compositor::Layer Compositor::opacityMask(uint8_t opacity) {
    reinterpret_cast<uint8_t*>(&opacityBits_)[0] = opacity;
    return {opacity_.get(), 0, 0};
}

Compositor::Layer Compositor::solidColor(Color3B c, uint8_t opacity) {
    solidBits_ = packArgb(mulDiv255(c.r, opacity), mulDiv255(c.g, opacity), mulDiv255(c.b, opacity),
                          opacity);
    return {solid_.get(), 0, 0};
}

void Compositor::warnUnsupported(BlendFunc blend) {
    if (std::find(warned_.begin(), warned_.end(), blend) != warned_.end()) return;
    warned_.push_back(blend);
    log("Compositor: blend pair {0x%x, 0x%x} is not supported; drawing premultiplied over",
        blend.src, blend.dst);
}

}  // namespace engine
