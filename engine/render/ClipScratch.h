// Scratch surfaces that clipping nodes draw their stencil and children into, shared by all
// of them: one pair per nesting depth, sized to the clipped region rather than the target,
// and freed once a frame has drawn no clipping node at that depth (a scene covered by
// another keeps none). GL thread only.
#pragma once

#include "engine/render/Surface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SurfaceDrawContext;

class ClipScratch {
public:
    struct Pair {
        Surface stencil;
        Surface content;
        std::unique_ptr<SurfaceDrawContext> stencilCtx;
        std::unique_ptr<SurfaceDrawContext> contentCtx;
        uint64_t usedInFrame = 0;
        ~Pair();
    };

    static ClipScratch& instance();

    // The pair of the next depth, at least width x height pixels (its lower-left part is
    // the region); null when it cannot be made. Every acquire is matched by a release.
    Pair* acquire(int width, int height);
    void release();
    // Ends a frame: the pairs no clipping node used in it are freed.
    void endFrame();
    // Bytes held, for tests and benchmarks.
    std::size_t bytes() const;

private:
    ClipScratch() = default;
    std::vector<std::unique_ptr<Pair>> pairs_;
    std::size_t depth_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace engine
