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
    tint_ = makeOnePixel(PIXMAN_a8r8g8b8, &tintBits_);
    if (tint_) pixman_image_set_component_alpha(tint_.get(), 1);
    solid_ = makeOnePixel(PIXMAN_a8r8g8b8, &solidBits_);
}

Compositor::~Compositor() = default;

void Compositor::drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                             const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                             BlendFunc blend, const IntRect& clip) {
    BlendPlan plan = planBlend(blend);
    if (plan.skip || (opacity == 0 && plan.bounded)) return;
    if (plan.unsupported) warnUnsupported(blend);
    if (texRect.size.width == 0 || texRect.size.height == 0 || quadSize.width == 0 ||
        quadSize.height == 0 || !target_.targetImage())
        return;

    DeviceQuad quad = mapQuad(toTarget, Rect(0, 0, quadSize.width, quadSize.height));
    IntRect region = quad.pixels.intersect(clip).intersect(target_.bounds());
    if (region.empty()) return;

    const TexParams& params = texture.getTexParams();
    bool repeat = params.wrapS == TextureWrap::Repeat || params.wrapT == TextureWrap::Repeat;
    TexelMapping mapping;
    if (!mapTargetToTexels(toTarget, texRect, quadSize, texture.getPixelsWide(),
                           texture.getPixelsHigh(), repeat, repeat, region, mapping))
        return;

    Layer src;
    int dx = 0, dy = 0;
    if (quad.axisAligned && mapping.integerTranslation(dx, dy)) {
        // A whole-pixel copy: no transform, so texels arrive unchanged.
        src = {texture.plainImage(), dx, dy};
        if (!src.image) return;
        pixman_image_set_repeat(src.image, repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
    } else {
        src = {texture.samplerImage(), 0, 0};
        if (!src.image) return;
        pixman_transform_t t = mapping.toPixman();
        pixman_image_set_transform(src.image, &t);
        TextureFilter filter = mapping.areaScale() <= 1.0 ? params.magFilter : params.minFilter;
        pixman_image_set_filter(src.image,
                                filter == TextureFilter::Nearest ? PIXMAN_FILTER_NEAREST
                                                                 : PIXMAN_FILTER_BILINEAR,
                                nullptr, 0);
        pixman_image_set_repeat(src.image, repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
    }

    bool tinted = !plan.alphaOnly && !isWhite(color);
    Layer modulation;
    if (tinted) modulation = tintMask(color, opacity);
    else if (opacity < 255) modulation = opacityMask(opacity);

    Pass passes[2];
    int count = 0;
    Shape shape = quad.axisAligned ? Shape::Rect : (plan.bounded ? Shape::CoverageMask : Shape::Rows);
    uint8_t coverageValue = 255;

    if (!tinted && !plan.selfAlpha) {
        // One pass straight from the texture; opacity is a solid mask or, for rotated
        // quads, the value written into the coverage mask.
        passes[count++] = {plan.op, src, modulation};
        if (shape == Shape::CoverageMask) {
            coverageValue = opacity;
            passes[0].mask = {};
        }
    } else {
        // Modulate into the scratch buffer first, so the blend sees the modulated alpha.
        if (!ensureScratch()) return;
        Pass modulate{PIXMAN_OP_SRC, src, modulation};
        composite(modulate, scratch_.get(), region.x0, region.y0, region.width(), region.height());
        Layer scratch{scratch_.get(), 0, 0};
        if (plan.outReverseFirst) passes[count++] = {PIXMAN_OP_OUT_REVERSE, scratch, {}};
        passes[count++] = {plan.op, scratch, plan.selfAlpha ? scratch : Layer{}};
        if (shape == Shape::CoverageMask && plan.selfAlpha) {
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

Compositor::Layer Compositor::tintMask(Color3B c, uint8_t opacity) {
    // Per-channel factors colour x opacity; alpha carries the opacity alone.
    tintBits_ = packArgb(mulDiv255(c.r, opacity), mulDiv255(c.g, opacity), mulDiv255(c.b, opacity),
                         opacity);
    return {tint_.get(), 0, 0};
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
