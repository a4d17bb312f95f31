// Compositor: culls each quad against the clip, then blends it straight, or through its
// footprint (sampled once at the origin, possibly kept), with the blend plan's passes.
#include "engine/render/Compositor.h"

#include "engine/platform/Log.h"
#include "engine/render/BlendPlan.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/PixelMath.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TexturedQuad.h"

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

}  // namespace

Compositor::Compositor(Surface& target) : target_(target) {
    opacity_ = makeOnePixel(PIXMAN_a8, &opacityBits_);
    solid_ = makeOnePixel(PIXMAN_a8r8g8b8, &solidBits_);
}

Compositor::~Compositor() = default;

namespace {

// Larger quads (long repeating strips) are drawn straight, without a footprint.
constexpr int64_t kMaxFootprintPixels = int64_t{2304} * 1024;

FootprintKey footprintKey(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                          const AffineTransform& t, Color3B color, uint8_t opacity) {
    FootprintKey k;
    std::memset(&k, 0, sizeof k);
    k.textureStamp = texture.getSurface().stamp();
    k.texRect[0] = texRect.origin.x;
    k.texRect[1] = texRect.origin.y;
    k.texRect[2] = texRect.size.width;
    k.texRect[3] = texRect.size.height;
    k.quadSize[0] = quadSize.width;
    k.quadSize[1] = quadSize.height;
    const float m[6] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
    std::memcpy(k.transform, m, sizeof m);
    k.colour[0] = color.r;
    k.colour[1] = color.g;
    k.colour[2] = color.b;
    k.opacity = opacity;
    const TexParams& p = texture.getTexParams();
    k.params[0] = static_cast<uint8_t>(p.minFilter);
    k.params[1] = static_cast<uint8_t>(p.magFilter);
    k.params[2] = static_cast<uint8_t>(p.wrapS);
    k.params[3] = static_cast<uint8_t>(p.wrapT);
    return k;
}

}  // namespace

void Compositor::drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                             const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                             BlendFunc blend, const IntRect& clip) {
    BlendPlan plan = planBlend(blend);
    if (plan.skip || (opacity == 0 && plan.bounded)) return;
    if (plan.unsupported) warnUnsupported(blend);
    if (!target_.targetImage()) return;
    TexturedQuad tq;
    if (!tq.classify(texture, texRect, quadSize, toTarget, color, opacity, plan)) return;
    IntRect region = tq.pixels().intersect(clip).intersect(target_.bounds());
    if (region.empty()) return;

    if (plan.bounded && !plan.selfAlpha && tq.shape() == TexturedQuad::Shape::Rect &&
        !tq.isWholePixelCopy() &&
        drawThroughFootprint(texture, texRect, quadSize, toTarget, color, opacity, plan, clip)) {
        target_.markChanged();
        return;
    }
    TexturedQuad::Source source;
    if (!tq.bind(region, source)) return;

    Layer src{source.image, source.dx, source.dy};
    Layer modulation = source.opacityPending ? opacityMask(opacity) : Layer{};
    Shape shape = tq.shape() == TexturedQuad::Shape::Rect
                      ? Shape::Rect
                      : (tq.shape() == TexturedQuad::Shape::CoverageMask ? Shape::CoverageMask : Shape::Rows);
    // An opaque texture drawn over without modulation replaces what is under it.
    pixman_op_t op = plan.op == PIXMAN_OP_OVER && source.opaque ? PIXMAN_OP_SRC : plan.op;

    Pass passes[2];
    int count = 0;
    uint8_t coverageValue = 255;
    if (!plan.selfAlpha) {
        passes[count++] = {op, src, modulation};
        if (shape == Shape::CoverageMask) {
            // The coverage mask carries the opacity.
            coverageValue = source.opacityPending ? opacity : 255;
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
            fillCoverage(tq.quad(), region, 255);
            pixman_image_composite32(PIXMAN_OP_IN_REVERSE, coverage_.get(), nullptr, scratch_.get(),
                                     region.x0, region.y0, 0, 0, region.x0, region.y0,
                                     region.width(), region.height());
            clearCoverage(region);
            shape = Shape::Rect;
        }
    }
    execute(passes, count, tq.quad(), region, shape, coverageValue);
    target_.markChanged();
}

// The quad's source pixels are sampled with the whole-pixel translation taken out, into a
// buffer at the origin, then blended: they depend only on what the key holds, so a quad
// drawn again the same way (or moved by whole pixels only) can blend a stored copy with
// the very same result. False: draw it straight.
bool Compositor::drawThroughFootprint(const Texture2D& texture, const Rect& texRect,
                                      const Size& quadSize, const AffineTransform& toTarget,
                                      Color3B color, uint8_t opacity, const BlendPlan& plan,
                                      const IntRect& clip) {
    float ix = std::floor(toTarget.tx), iy = std::floor(toTarget.ty);
    if (!(std::fabs(ix) <= 1e6f && std::fabs(iy) <= 1e6f)) return false;  // NaN included
    AffineTransform local = toTarget;
    local.tx -= ix;
    local.ty -= iy;
    TexturedQuad probe;
    if (!probe.classify(texture, texRect, quadSize, local, color, opacity, plan)) return false;
    IntRect near = probe.pixels();
    local.tx -= static_cast<float>(near.x0);
    local.ty -= static_cast<float>(near.y0);
    TexturedQuad tq;
    if (!tq.classify(texture, texRect, quadSize, local, color, opacity, plan) ||
        tq.shape() != TexturedQuad::Shape::Rect)
        return false;
    IntRect footprint = tq.pixels();
    if (footprint.empty() || footprint.x0 < 0 || footprint.y0 < 0 ||
        int64_t{footprint.x1} * footprint.y1 > kMaxFootprintPixels)
        return false;
    const int ox = static_cast<int>(ix) + near.x0, oy = static_cast<int>(iy) + near.y0;
    IntRect shown{footprint.x0 + ox, footprint.y0 + oy, footprint.x1 + ox, footprint.y1 + oy};
    IntRect region = shown.intersect(clip).intersect(target_.bounds());
    if (region.empty()) return true;

    FootprintCache& cache = FootprintCache::instance();
    FootprintKey key = footprintKey(texture, texRect, quadSize, local, color, opacity);
    pixman_op_t op = plan.op;
    if (const FootprintCache::Entry* entry = cache.find(key)) {
        if (op == PIXMAN_OP_OVER && entry->opaque) op = PIXMAN_OP_SRC;
        pixman_image_composite32(op, entry->image.get(), nullptr, target_.targetImage(),
                                 region.x0 - ox, region.y0 - oy, 0, 0, region.x0, region.y0,
                                 region.width(), region.height());
        return true;
    }

    TexturedQuad::Source source;
    pixman_image_t* workspace = nullptr;
    if (!tq.bind(footprint, source) || !(workspace = cache.workspace(footprint.x1, footprint.y1)))
        return false;
    // A quad drawn repeatedly is sampled whole (even where clipped) and kept; any other only
    // where it shows. Both go through the footprint buffer, so kept and fresh pixels agree.
    bool keep = cache.noteMiss(key) && cache.fits(footprint.x1, footprint.y1);
    IntRect visible{region.x0 - ox, region.y0 - oy, region.x1 - ox, region.y1 - oy};
    if (!keep && op == PIXMAN_OP_OVER && source.opaque) {
        // Opaque samples replace what is under them, so the buffer would only be copied.
        pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, target_.targetImage(),
                                 visible.x0 + source.dx, visible.y0 + source.dy, 0, 0, region.x0,
                                 region.y0, region.width(), region.height());
        return true;
    }
    IntRect sampled = keep ? footprint : visible;
    Pass sample{PIXMAN_OP_SRC, {source.image, source.dx, source.dy},
                source.opacityPending ? opacityMask(opacity) : Layer{}};
    composite(sample, workspace, sampled.x0, sampled.y0, sampled.width(), sampled.height());
    if (op == PIXMAN_OP_OVER && source.opaque) op = PIXMAN_OP_SRC;
    pixman_image_composite32(op, workspace, nullptr, target_.targetImage(), visible.x0,
                             visible.y0, 0, 0, region.x0, region.y0, region.width(), region.height());
    if (keep)
        cache.store(key, footprint.x1, footprint.y1, source.opaque, cache.workspacePixels(),
                    cache.workspaceStride());
    return true;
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
