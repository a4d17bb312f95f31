// ClipScratch: a pair is kept while it is large enough and not much larger than asked, so
// a clipping node drawn frame after frame in the same place allocates nothing.
#include "engine/render/ClipScratch.h"

#include "engine/render/SurfaceDrawContext.h"

namespace engine {

// Works as a stack of surface pairs indexed by nesting depth. acquire hands out the pair at depth_
// and moves one deeper; release only steps back, leaving the surfaces for the next acquire at that
// depth. Each acquire stamps its pair with the current frame, and endFrame frees pairs with an
// older stamp before it advances the counter.
ClipScratch::Pair::~Pair() = default;

ClipScratch& ClipScratch::instance() {
    static ClipScratch scratch;
    return scratch;
}

ClipScratch::Pair* ClipScratch::acquire(int width, int height) {
    if (depth_ == pairs_.size()) pairs_.push_back(nullptr);
    std::unique_ptr<Pair>& slot = pairs_[depth_];
    // A kept 100x100 pair serves 80x70 (10000 <= 11200) but is remade for 50x50 (10000 > 5000).
    const int64_t area = int64_t{width} * height;
    const bool fits = slot && slot->content.width() >= width && slot->content.height() >= height &&
                      int64_t{slot->content.width()} * slot->content.height() <= 2 * area;
    if (!fits) {
        slot.reset();
        auto pair = std::make_unique<Pair>();
        pair->stencil = Surface(width, height);
        pair->content = Surface(width, height);
        // depth_ has not moved yet, so a null result leaves nothing to release.
        if (pair->stencil.empty() || pair->content.empty()) return nullptr;
        pair->stencilCtx = std::make_unique<SurfaceDrawContext>(pair->stencil);
        pair->contentCtx = std::make_unique<SurfaceDrawContext>(pair->content);
        slot = std::move(pair);
    }
    slot->usedInFrame = frame_;
    ++depth_;
    return slot.get();
}

void ClipScratch::release() {
    if (depth_ > 0) --depth_;
}

void ClipScratch::endFrame() {
    // A pair freed below a live one stays as an empty slot, since the index is the depth; just the
    // empty tail is popped.
    for (std::unique_ptr<Pair>& pair : pairs_)
        if (pair && pair->usedInFrame != frame_) pair.reset();
    while (!pairs_.empty() && !pairs_.back()) pairs_.pop_back();
    ++frame_;
}

std::size_t ClipScratch::bytes() const {
    std::size_t total = 0;
    for (const std::unique_ptr<Pair>& pair : pairs_)
        if (pair)
            total += 2 * static_cast<std::size_t>(pair->content.width()) *
                     static_cast<std::size_t>(pair->content.height()) * 4u;
    return total;
}

}  // namespace engine
