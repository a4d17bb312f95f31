// One textured quad on a pixel grid: where it lands, how its shape is bounded, and the
// pixman source (texture view or modulated copy) that samples it.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendPlan.h"
#include "engine/render/IntRect.h"
#include "engine/render/QuadGeometry.h"

#include <pixman.h>

namespace engine {

class Texture2D;
struct SampledQuad;

class TexturedQuad {
public:
    enum class Shape {
        Rect,          // the composite rectangle is the quad (axis-aligned, or bounded by sampling)
        CoverageMask,  // rotated: a mask of covered pixels cuts the shape
        Rows,          // rotated under an unbounded operator: each covered run on its own
    };

    // False when the quad is degenerate and draws nothing.
    bool classify(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                  const AffineTransform& toTarget, Color3B color, uint8_t opacity,
                  const BlendPlan& plan);

    const DeviceQuad& quad() const { return quad_; }
    Shape shape() const { return shape_; }
    // Target pixels the quad may touch (smoothed edges included).
    const IntRect& pixels() const { return quad_.pixels; }
    // Axis-aligned at a whole-pixel offset and unscaled: texels are copied.
    bool isWholePixelCopy() const;

    struct Source {
        pixman_image_t* image = nullptr;
        int dx = 0;  // image coordinates = target coordinates + (dx, dy)
        int dy = 0;
        // The opacity is not in the sampled texels and needs a mask.
        bool opacityPending = false;
        // Every sampled pixel inside the quad is opaque.
        bool opaque = false;
        // A whole-pixel copy of texels, no transform.
        bool copy = false;
    };
    // Sets up the sampled image; `range` is where it will be sampled (kept inside pixman's
    // fixed-point range). False when the mapping cannot be represented.
    bool bind(const IntRect& range, Source& out) const;
    // Sets up the compositor's own sampler for a quad of Rect shape over `range`, tint
    // and opacity included; `opaque` as Source::opaque. False when only pixman can
    // sample it (repeating or nearest-filtered texels, a mapping out of fixed range).
    bool describe(const IntRect& range, SampledQuad& out, bool& opaque) const;

private:
    const Texture2D* texture_ = nullptr;
    Rect texRect_;
    Size quadSize_;
    AffineTransform toTarget_;
    Color3B color_;
    uint8_t opacity_ = 255;
    DeviceQuad quad_;
    Shape shape_ = Shape::Rect;
    bool repeat_ = false;   // either axis repeats
    bool repeatS_ = false;
    bool repeatT_ = false;
    bool tinted_ = false;
    bool boundedBySampling_ = false;
    Rect rowsUp_;        // the rect in surface rows (counted from the bottom)
    IntRect rectTexels_;  // the same, rounded to whole texels
};

}  // namespace engine
