// Compositor: culls each quad against the clip, then blends it straight, or through its
// footprint (sampled once at the origin, possibly kept), with the blend plan's passes.
// While batching (a frame), own-sampler quads and blends of kept ones are queued for the
// row workers' bands; outside it the rows of a large quad are shared out on their own.
#include "engine/render/Compositor.h"

#include "engine/platform/Log.h"
#include "engine/render/BlendPlan.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/PixelMath.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/QuadSampler.h"
#include "engine/render/RowBatch.h"
#include "engine/render/RowWorkers.h"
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

// The footprint path's operators, which the own blend carries out.
bool blendOpFor(pixman_op_t op, BlendOp& out) {
    switch (op) {
        case PIXMAN_OP_SRC: out = BlendOp::Src; return true;
        case PIXMAN_OP_OVER: out = BlendOp::Over; return true;
        case PIXMAN_OP_ADD: out = BlendOp::Add; return true;
        case PIXMAN_OP_OUT_REVERSE: out = BlendOp::OutReverse; return true;
        default: return false;
    }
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

    // Plain whole-pixel copies go straight to pixman; tinted or faded ones are sampled
    // like any other quad, which needs no modulated texel copy.
    const bool modulated = opacity < 255 || (!plan.alphaOnly && color != kWhite);
    if (plan.bounded && !plan.selfAlpha && tq.shape() == TexturedQuad::Shape::Rect &&
        (modulated || !tq.isWholePixelCopy()) &&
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

// The quad's source pixels are sampled with the whole-pixel translation taken out, at the
// origin of its footprint, then blended: they depend only on what the key holds, so a quad
// drawn again the same way (or moved by whole pixels only) can blend a stored copy with
// the very same result. A footprint larger than the frame (a background that overhangs
// it) is kept only where it lies on the frame. False: draw it straight.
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
    const IntRect footprint = tq.pixels();
    if (footprint.empty() || footprint.x0 < 0 || footprint.y0 < 0) return false;
    const int ox = static_cast<int>(ix) + near.x0, oy = static_cast<int>(iy) + near.y0;
    const IntRect onTarget{-ox, -oy, target_.width() - ox, target_.height() - oy};
    // The part sampled when kept: all of it, or what lies on the frame when it is larger.
    IntRect part = footprint;
    const bool oversized = int64_t{footprint.width()} * footprint.height() >
                           std::min(kMaxFootprintPixels, int64_t{target_.width()} * target_.height());
    if (oversized) part = footprint.intersect(onTarget);
    if (int64_t{part.width()} * part.height() > kMaxFootprintPixels) return false;
    const IntRect visible = part.intersect(onTarget).intersect(
        IntRect{clip.x0 - ox, clip.y0 - oy, clip.x1 - ox, clip.y1 - oy});
    if (visible.empty()) return true;
    const IntRect region{visible.x0 + ox, visible.y0 + oy, visible.x1 + ox, visible.y1 + oy};

    BlendOp op;
    if (!blendOpFor(plan.op, op)) return false;
    FootprintCache& cache = FootprintCache::instance();
    FootprintKey key = footprintKey(texture, texRect, quadSize, local, color, opacity);
    if (oversized) {
        key.part[0] = part.x0;
        key.part[1] = part.y0;
        key.part[2] = part.x1;
        key.part[3] = part.y1;
    }
    if (const FootprintCache::Entry* entry = cache.find(key)) {
        beforeReuse(entry, oy + part.y0);
        blendFootprint(entry->pixels.data(), entry->width, entry->opaque, op, region, ox + part.x0,
                       oy + part.y0, true);
        return true;
    }

    SampledQuad sampler;
    TexturedQuad::Source source;
    bool opaque = false;
    const bool own = tq.describe(footprint, sampler, opaque);
    if (!own) {
        if (!tq.bind(footprint, source)) return false;
        opaque = source.opaque;
    }
    // Opaque samples replace what is under them.
    const BlendOp direct = op == BlendOp::Over && opaque ? BlendOp::Src : op;
    // A quad drawn the same way again is sampled whole (even where clipped) into a new
    // entry and blended from there; any other only where it shows. Every sampled pixel
    // depends on its footprint coordinates alone, so kept and fresh pixels agree.
    FootprintCache::Entry* entry = cache.noteMiss(key) && cache.fits(part.width(), part.height())
                                       ? cache.reserve(key, part.width(), part.height(), opaque)
                                       : nullptr;
    if (entry) {
        uint32_t* pixels = entry->pixels.data();
        const int stride = part.width();
        if (own && batching_) {
            batch_->sampleInto(sampler, part, pixels, oy, texture);
            queuedEntries_.emplace_back(entry, oy + part.y0);
        } else if (own) {
            auto rows = [&](int y0, int y1) {
                for (int y = y0; y < y1; ++y)
                    sampleRow(sampler, part.x0, y, part.width(), BlendOp::Src,
                              pixels + static_cast<std::size_t>(y - part.y0) * stride);
            };
            RowWorkers::instance().forRows(part.y0, part.y1, int64_t{part.width()} * part.height(), rows);
        } else {
            PixmanImagePtr into(pixman_image_create_bits(PIXMAN_a8r8g8b8, part.width(), part.height(),
                                                         pixels, stride * 4));
            if (!into) return false;
            Pass sample{PIXMAN_OP_SRC, {source.image, source.dx + part.x0, source.dy + part.y0},
                        source.opacityPending ? opacityMask(opacity) : Layer{}};
            sample.mask.dx += part.x0;
            sample.mask.dy += part.y0;
            composite(sample, into.get(), 0, 0, part.width(), part.height());
        }
        blendFootprint(pixels, stride, opaque, op, region, ox + part.x0, oy + part.y0, true);
        return true;
    }
    if (own) {
        beforeWrite(region, direct == BlendOp::Src, batching_);
        if (batching_) {
            batch_->sample(sampler, visible.x0, oy, region, direct, texture);
            return true;
        }
        uint32_t* frame = target_.row(0);
        const int stride = target_.width();
        auto rows = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                sampleRow(sampler, visible.x0, y - oy, region.width(), direct,
                          frame + static_cast<std::size_t>(y) * stride + region.x0);
        };
        RowWorkers::instance().forRows(region.y0, region.y1, int64_t{region.width()} * region.height(), rows);
        return true;
    }
    if (direct == BlendOp::Src) {
        beforeWrite(region, true);
        pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, target_.targetImage(),
                                 visible.x0 + source.dx, visible.y0 + source.dy, 0, 0, region.x0,
                                 region.y0, region.width(), region.height());
        return true;
    }
    pixman_image_t* workspace = cache.workspace(visible.x1, visible.y1);
    if (!workspace) return false;
    Pass sample{PIXMAN_OP_SRC, {source.image, source.dx, source.dy},
                source.opacityPending ? opacityMask(opacity) : Layer{}};
    composite(sample, workspace, visible.x0, visible.y0, visible.width(), visible.height());
    // The workspace is reused by the next quad: blended now, not queued.
    blendFootprint(cache.workspacePixels(), cache.workspaceStride(), opaque, op, region, ox, oy, false);
    return true;
}

// Footprint pixel (x, y) lands on target pixel (x + ox, y + oy). `kept`: the pixels stay
// as they are until the frame ends (a kept quad), so the blend may be queued.
void Compositor::blendFootprint(const uint32_t* pixels, int stride, bool opaque, BlendOp op,
                                const IntRect& region, int ox, int oy, bool kept) {
    if (op == BlendOp::Over && opaque) op = BlendOp::Src;
    const bool queue = batching_ && kept;
    beforeWrite(region, op == BlendOp::Src, queue);
    if (queue) {
        batch_->blend(pixels, stride, op, region, ox, oy);
        return;
    }
    uint32_t* frame = target_.row(0);
    const int frameStride = target_.width();
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            blendRow(op, pixels + static_cast<std::size_t>(y - oy) * stride + (region.x0 - ox),
                     frame + static_cast<std::size_t>(y) * frameStride + region.x0, region.width());
    };
    // A plain blend is much cheaper than sampling: only very large ones are worth sharing out.
    RowWorkers::instance().forRows(region.y0, region.y1, int64_t{region.width()} * region.height() / 8, rows);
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
    // A single source pass over a rectangle (an opaque picture drawn over) ignores what is
    // under it.
    beforeWrite(region, shape == Shape::Rect && count == 1 && passes[0].op == PIXMAN_OP_SRC);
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

void Compositor::deferClear(uint32_t argb) {
    clearPending_ = true;
    clearColour_ = argb;
}

void Compositor::settleClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (target_.empty()) return;
    if (batching_) {
        batch_->fill(clearColour_);
        return;
    }
    uint32_t* pixels = target_.row(0);
    const int width = target_.width();
    const uint32_t colour = clearColour_;
    auto rows = [&](int y0, int y1) {
        std::fill(pixels + static_cast<std::size_t>(y0) * width, pixels + static_cast<std::size_t>(y1) * width,
                  colour);
    };
    // At phone sizes one thread alone cannot fill memory that fast.
    RowWorkers::instance().forRows(0, target_.height(), int64_t{width} * target_.height() / 8, rows);
}

void Compositor::beforeWrite(const IntRect& region, bool replaces, bool queued) {
    if (clearPending_) {
        if (replaces && region == target_.bounds()) clearPending_ = false;
        else settleClear();
    }
    if (!queued) runBatch();
}

void Compositor::beginBatch() {
    if (!batch_) batch_ = std::make_unique<RowBatch>(target_);
    batching_ = true;
}

void Compositor::endBatch() {
    runBatch();
    batching_ = false;
}

void Compositor::runBatch() {
    if (batch_ && !batch_->empty()) batch_->run();
    queuedEntries_.clear();
}

void Compositor::beforeReuse(const void* entry, int rowOffset) {
    for (const auto& [queued, offset] : queuedEntries_) {
        if (queued == entry && offset != rowOffset) {
            runBatch();
            return;
        }
    }
}

void Compositor::warnUnsupported(BlendFunc blend) {
    if (std::find(warned_.begin(), warned_.end(), blend) != warned_.end()) return;
    warned_.push_back(blend);
    log("Compositor: blend pair {0x%x, 0x%x} is not supported; drawing premultiplied over",
        blend.src, blend.dst);
}

}  // namespace engine
