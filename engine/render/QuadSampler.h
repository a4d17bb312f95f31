// The compositor's own sampling of transformed quads: bilinear filtering of premultiplied
// texels in 16.16 fixed point with 7-bit weights (so it agrees with pixman's bilinear
// filter), a per-channel tint and opacity applied to each sample, and the blend onto the
// destination in the same pass. Each row visits only the pixels the texture can reach.
#pragma once

#include "engine/render/IntRect.h"

#include <cstdint>

namespace engine {

// The operators of the bounded blend pairs, on premultiplied pixels.
enum class BlendOp : uint8_t {
    Src,         // d = s
    Over,        // d = s + d (1 - sa)
    Add,         // d = min(s + d, 1)
    OutReverse,  // d = d (1 - sa)
};

struct SampledQuad {
    // Texels, rows `stride` pixels apart, row 0 at the bottom (as the mapping counts).
    const uint32_t* texels = nullptr;
    int stride = 0;
    // The texels that exist; beyond them either transparent or the nearest edge texel.
    IntRect bounds;
    bool transparentBeyond = false;
    // Local pixel (x + 1/2, y + 1/2) to texel coordinates, 16.16 fixed point:
    // u = a x + c y + tx, v = b x + d y + ty.
    int32_t a = 0, b = 0, c = 0, d = 0, tx = 0, ty = 0;
    // Per-channel factors 0xAARRGGBB applied to every sample (255 = 1).
    uint32_t factors = 0xFFFFFFFFu;
};

// Samples local row `y`, pixels [x, x + count), and blends them onto `dst` (count pixels).
// Pixels the texture cannot reach are left alone, except under Src, which writes them
// transparent.
void sampleRow(const SampledQuad& quad, int x, int y, int count, BlendOp op, uint32_t* dst);

// Blends `count` ready pixels onto `dst` (the same arithmetic as sampleRow's blend).
void blendRow(BlendOp op, const uint32_t* src, uint32_t* dst, int count);

}  // namespace engine
