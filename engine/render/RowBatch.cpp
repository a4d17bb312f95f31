// RowBatch: jobs kept in a vector reused from frame to frame (a steady frame queues
// without allocating); each band walks the whole list and draws its own rows of each job.
#include "engine/render/RowBatch.h"

#include "engine/render/RowWorkers.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <climits>

namespace engine {

RowBatch::RowBatch(Surface& target) : target_(target) {
    jobs_.reserve(64);
    textures_.reserve(64);
}

RowBatch::~RowBatch() = default;

void RowBatch::add(const Job& job, int64_t pixels) {
    jobs_.push_back(job);
    // The sum is only a cost estimate that decides how many threads share the work; it does not
    // affect the pixels drawn.
    pixels_ += pixels;
}

void RowBatch::fill(uint32_t argb) {
    Job job;
    job.kind = Kind::Fill;
    job.argb = argb;
    // Filling memory is far cheaper than sampling it.
    add(job, int64_t{target_.width()} * target_.height() / 8);
}

void RowBatch::sampleInto(const SampledQuad& quad, const IntRect& part, uint32_t* pixels, int rowOffset,
                          const Texture2D& texture) {
    Job job;
    job.kind = Kind::SampleInto;
    job.quad = quad;
    job.rect = part;
    // Only the texture gets a reference below. The buffer stays the caller's and must remain valid
    // until run() has finished.
    job.into = pixels;
    job.oy = rowOffset;
    textures_.emplace_back(const_cast<Texture2D*>(&texture));
    add(job, int64_t{part.width()} * part.height());
}

void RowBatch::sample(const SampledQuad& quad, int localX0, int rowOffset, const IntRect& region, BlendOp op,
                      const Texture2D& texture) {
    Job job;
    job.kind = Kind::Sample;
    job.op = op;
    job.quad = quad;
    job.rect = region;
    job.localX0 = localX0;
    job.oy = rowOffset;
    textures_.emplace_back(const_cast<Texture2D*>(&texture));
    add(job, int64_t{region.width()} * region.height());
}

void RowBatch::blend(const uint32_t* pixels, int stride, BlendOp op, const IntRect& region, int ox, int oy) {
    Job job;
    job.kind = Kind::Blend;
    job.op = op;
    job.rect = region;
    job.from = pixels;
    job.stride = stride;
    job.ox = ox;
    job.oy = oy;
    // Weighted like a fill, at an eighth of sampling; a 2 x 3 region rounds down to no cost but is
    // still drawn.
    add(job, int64_t{region.width()} * region.height() / 8);
}

void RowBatch::run() {
    if (jobs_.empty()) return;
    // With an empty target nothing is drawn, not even into sampleInto() buffers, yet the queue is
    // still emptied below.
    if (!target_.empty()) {
        // Taken here, once: Surface::row() marks the surface changed, which the bands must
        // not do from several threads.
        frame_ = target_.row(0);
        frameStride_ = target_.width();
        frameHeight_ = target_.height();
        auto band = [this](int y0, int y1) { runBand(y0, y1); };
        // forRows returns only when all bands are done, so no thread still reads the jobs or
        // texels released next.
        RowWorkers::instance().forRows(0, frameHeight_, pixels_, band);
    }
    jobs_.clear();
    textures_.clear();
    pixels_ = 0;
    frame_ = nullptr;
}

// Walks the jobs in queue order, so a Blend finds its buffer rows already sampled when both jobs
// tie them to the same target rows.
void RowBatch::runBand(int y0, int y1) const {
    // Rows of a sampled part that lie off the target belong to the bands at its edges.
    const int64_t lo = y0 == 0 ? INT64_MIN / 4 : y0;
    // A quarter of the 64-bit range leaves room to subtract job.oy without overflow.
    const int64_t hi = y1 == frameHeight_ ? INT64_MAX / 4 : y1;
    for (const Job& job : jobs_) {
        switch (job.kind) {
            case Kind::Fill:
                std::fill(frame_ + static_cast<std::size_t>(y0) * frameStride_,
                          frame_ + static_cast<std::size_t>(y1) * frameStride_, job.argb);
                break;
            case Kind::SampleInto: {
                const IntRect& part = job.rect;
                // Target rows become local rows. With oy = -10 and part rows 0 to 50, local rows 0
                // to 9 fall on target rows -10 to -1, which belong to no band; the open lower
                // limit gives them to the first band, so the buffer is filled completely.
                const int64_t from = std::max<int64_t>(lo - job.oy, part.y0);
                const int64_t to = std::min<int64_t>(hi - job.oy, part.y1);
                for (int64_t y = from; y < to; ++y)
                    sampleRow(job.quad, part.x0, static_cast<int>(y), part.width(), BlendOp::Src,
                              job.into + static_cast<std::size_t>(y - part.y0) * part.width());
                break;
            }
            case Kind::Sample: {
                const IntRect& r = job.rect;
                // Only rows are clipped here. Each row is written for the region's full width, so
                // its columns must already lie within the target.
                for (int y = std::max(y0, r.y0), end = std::min(y1, r.y1); y < end; ++y)
                    sampleRow(job.quad, job.localX0, y - job.oy, r.width(), job.op,
                              frame_ + static_cast<std::size_t>(y) * frameStride_ + r.x0);
                break;
            }
            case Kind::Blend: {
                const IntRect& r = job.rect;
                // The region may not start before (ox, oy), or the source offset would go
                // negative. For y = 7, oy = 5, stride 8, x0 = 12 and ox = 10, reading starts at 2
                // * 8 + 2 = 18.
                for (int y = std::max(y0, r.y0), end = std::min(y1, r.y1); y < end; ++y)
                    blendRow(job.op, job.from + static_cast<std::size_t>(y - job.oy) * job.stride + (r.x0 - job.ox),
                             frame_ + static_cast<std::size_t>(y) * frameStride_ + r.x0, r.width());
                break;
            }
        }
    }
}

}  // namespace engine
