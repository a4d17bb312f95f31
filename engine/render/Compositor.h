// Draws textured and solid quads into one Surface: transform, bilinear or nearest
// sampling, clamp or repeat, tint and opacity, the blend pairs, a pixel clip. Clamped
// bilinear quads under the bounded blends go through the own sampler (QuadSampler) and
// the footprint cache; everything else through pixman.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/IntRect.h"
#include "engine/render/PixmanImage.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RowBatch;
class Surface;
class Texture2D;
struct BlendPlan;
struct DeviceQuad;
enum class BlendOp : uint8_t;

class Compositor {
public:
    explicit Compositor(Surface& target);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Writable access to the pixels settles a deferred clear and queued work first.
    Surface& target() {
        settleClear();
        runBatch();
        return target_;
    }
    const Surface& target() const { return target_; }

    // Fills the target with `argb` before the next draw that depends on what is under it;
    // dropped when the first draw replaces the whole target anyway (an opaque background).
    void deferClear(uint32_t argb);
    // Carries out a deferred clear now (queues it while batching).
    void settleClear();

    // While batching, the own sampler's quads and blends of kept quads are queued and drawn
    // band by band at the next draw that cannot be queued, writable access, or endBatch:
    // the same pixels, with one hand-out to the row workers for most of a frame.
    void beginBatch();
    void endBatch();

    // `texRect` in texels with rows counted from the top; it is stretched over the
    // node-space quad (0, 0, quadSize); `toTarget` maps node space to target pixels.
    void drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                     const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                     BlendFunc blend, const IntRect& clip);
    void fillRect(const Rect& rect, const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                  BlendFunc blend, const IntRect& clip);

private:
    // A source or mask: image coordinates are target coordinates plus (dx, dy).
    struct Layer {
        pixman_image_t* image = nullptr;
        int dx = 0;
        int dy = 0;
    };
    struct Pass {
        pixman_op_t op = PIXMAN_OP_OVER;
        Layer src;
        Layer mask;
    };
    enum class Shape { Rect, CoverageMask, Rows };

    bool drawThroughFootprint(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                              const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                              const BlendPlan& plan, const IntRect& clip);
    void blendFootprint(const uint32_t* pixels, int stride, bool opaque, BlendOp op,
                        const IntRect& region, int ox, int oy, bool kept);
    void execute(const Pass* passes, int count, const DeviceQuad& quad, const IntRect& region,
                 Shape shape, uint8_t coverageValue);
    void composite(const Pass& pass, pixman_image_t* dst, int x, int y, int w, int h);
    void fillCoverage(const DeviceQuad& quad, const IntRect& region, uint8_t value);
    void clearCoverage(const IntRect& region);
    bool ensureScratch();
    bool ensureCoverage();
    Layer opacityMask(uint8_t opacity);
    Layer solidColor(Color3B color, uint8_t opacity);
    void warnUnsupported(BlendFunc blend);
    // Called before pixels of `region` are written; `replaces`: they are written without
    // reading what is there; `queued`: by a job of the batch, so queued work need not be
    // drawn first.
    void beforeWrite(const IntRect& region, bool replaces, bool queued = false);
    void runBatch();
    // A kept quad blended again while the rows it was sampled into are still queued: when
    // it lands on other rows than it was sampled for, other bands would read rows not yet
    // sampled, so the queue is drawn first.
    void beforeReuse(const void* entry, int rowOffset);

    Surface& target_;
    // Full-size helpers, made on first use and reused: the modulated source of tinted
    // draws, and the coverage of rotated quads (zero outside the draw in progress).
    int helperWidth_ = 0;
    int helperHeight_ = 0;
    std::vector<uint32_t> scratchPixels_;
    PixmanImagePtr scratch_;
    std::vector<uint32_t> coveragePixels_;
    int coverageStride_ = 0;
    PixmanImagePtr coverage_;
    // 1 x 1 repeating images rewritten per draw (pixman treats them as solid colours).
    uint32_t opacityBits_ = 0;
    uint32_t solidBits_ = 0;
    PixmanImagePtr opacity_;
    PixmanImagePtr solid_;
    std::vector<BlendFunc> warned_;
    bool clearPending_ = false;
    uint32_t clearColour_ = 0;
    std::unique_ptr<RowBatch> batch_;
    bool batching_ = false;
    // Kept quads sampled by queued work, with the target row their first row is sampled for.
    std::vector<std::pair<const void*, int>> queuedEntries_;
};

}  // namespace engine
