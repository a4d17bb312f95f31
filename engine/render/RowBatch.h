// The pixel work of a frame's sampled and cached quads, queued in drawing order and then
// carried out band by band: the row workers are woken once a frame instead of once per
// large quad, and a frame of small sprites is shared out too. Every job writes each row
// from that row's own inputs, so bands drawn in any order on any thread give exactly the
// pixels the jobs drawn one after another give. GL thread only (the bands run inside run()).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/IntRect.h"
#include "engine/render/QuadSampler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Surface;
class Texture2D;

class RowBatch {
public:
    // The target must outlive the batch.
    explicit RowBatch(Surface& target);
    ~RowBatch();
    RowBatch(const RowBatch&) = delete;
    RowBatch& operator=(const RowBatch&) = delete;

    // Fills every row of the target with `argb`.
    void fill(uint32_t argb);
    // Samples the quad's local rows part.y0..part.y1 (pixels part.x0..part.x1) with Src into
    // `pixels` (rows part.width() apart); local row y belongs with target row y + rowOffset,
    // and is sampled by the band drawing that row (rows off the target by the bands at its
    // edges). `texture` is kept alive until the work is done.
    void sampleInto(const SampledQuad& quad, const IntRect& part, uint32_t* pixels, int rowOffset,
                    const Texture2D& texture);
    // Samples target pixels `region` straight onto the target; target pixel (x, y) is local
    // pixel (x - region.x0 + localX0, y - rowOffset).
    void sample(const SampledQuad& quad, int localX0, int rowOffset, const IntRect& region, BlendOp op,
                const Texture2D& texture);
    // Blends ready pixels onto target `region`: pixel (x, y) of `pixels` (rows `stride`
    // apart) lands on target pixel (x + ox, y + oy).
    void blend(const uint32_t* pixels, int stride, BlendOp op, const IntRect& region, int ox, int oy);

    bool empty() const { return jobs_.empty(); }
    // Carries out everything queued, then empties the batch.
    void run();

private:
    enum class Kind : uint8_t { Fill, SampleInto, Sample, Blend };
    struct Job {
        Kind kind = Kind::Fill;
        BlendOp op = BlendOp::Src;
        uint32_t argb = 0;
        SampledQuad quad;
        IntRect rect;  // Fill: unused; SampleInto: local part; Sample and Blend: target region
        uint32_t* into = nullptr;
        const uint32_t* from = nullptr;
        int stride = 0;
        int localX0 = 0;
        int ox = 0;
        int oy = 0;
    };
    void runBand(int y0, int y1) const;
    void add(const Job& job, int64_t pixels);

    Surface& target_;
    std::vector<Job> jobs_;
    // The textures queued work samples: a node that swaps its texture during the visit
    // cannot free texels a job still reads.
    std::vector<RefPtr<Texture2D>> textures_;
    int64_t pixels_ = 0;
    // Set for the length of run(): the target's pixels, taken once on the calling thread.
    uint32_t* frame_ = nullptr;
    int frameStride_ = 0;
    int frameHeight_ = 0;
};

}  // namespace engine
