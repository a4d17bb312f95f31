// A texture's texels of one region multiplied per channel by a tint and an opacity (or
// copied as they are), kept as their own sampling image so the compositor's fast paths
// apply; reused while the texture, region and factors stay the same.
#pragma once

#include "engine/render/IntRect.h"
#include "engine/render/PixmanImage.h"

#include <cstdint>
#include <vector>

namespace engine {

class Surface;

class ModulatedTexels {
public:
    // An image of region's size whose texel (0, 0) is the source's (region.x0, region.y0),
    // each channel multiplied by the matching channel of `factors` (0xAARRGGBB, 255 = 1).
    // The region is cut to the source, or with `clampBeyondEdges` reaches past it and
    // repeats the edge texels there. Null for an empty or oversized region.
    pixman_image_t* prepare(const Surface& source, const IntRect& region, uint32_t factors,
                            bool clampBeyondEdges = false);

private:
    std::vector<uint32_t> pixels_;
    PixmanImagePtr image_;
    int width_ = 0;
    int height_ = 0;
    uint64_t sourceStamp_ = 0;
    IntRect region_;
    uint32_t factors_ = 0;
};

}  // namespace engine
