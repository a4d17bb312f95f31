// The map from target pixels to texture texels (rows from the bottom) for one textured
// quad, kept inside pixman's 16.16 fixed-point range.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/IntRect.h"

#include <pixman.h>

namespace engine {

struct TexelMapping {
    // Target (x, y) to texel (a x + c y + tx, b x + d y + ty).
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Whole-texel translation without scaling: sampling is a plain copy.
    bool integerTranslation(int& dx, int& dy) const;
    // Texels per target pixel (area); below 1 the texture is magnified.
    double areaScale() const;
    pixman_transform_t toPixman() const;
};

// Builds the mapping of `texRect` (rows from the top, as nodes give it) stretched over the
// node-space quad (0, 0, quadSize). A repeating axis is reduced by whole periods and a
// clamped axis sampled wholly beyond an edge is moved next to it; both change nothing on
// screen. False when the quad is degenerate or the mapping over `region` does not fit.
bool mapTargetToTexels(const AffineTransform& toTarget, const Rect& texRect, const Size& quadSize,
                       int texWidth, int texHeight, bool repeatS, bool repeatT,
                       const IntRect& region, TexelMapping& out);

}  // namespace engine
