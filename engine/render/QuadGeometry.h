// Where a node-space rectangle lands on a pixel grid: the transformed corners, whether the
// result is axis-aligned, and the pixels whose centres it covers (row spans when rotated).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/IntRect.h"

namespace engine {

struct DeviceQuad {
    // Corners in order around the quad (snapped to 1/256 pixel so shared edges agree).
    double x[4] = {0, 0, 0, 0};
    double y[4] = {0, 0, 0, 0};
    bool axisAligned = false;
    // Axis-aligned: exactly the covered pixels. Otherwise: the rows and columns that may
    // hold covered pixels; `span` gives each row's.
    IntRect pixels;

    // The half-open run [x0, x1) of row y whose pixel centres lie inside; false when none.
    bool span(int y, int& x0, int& x1) const;
};

DeviceQuad mapQuad(const AffineTransform& toTarget, const Rect& nodeRect);

}  // namespace engine
