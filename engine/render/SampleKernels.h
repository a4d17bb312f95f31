// The arithmetic of the compositor's own sampling: one pixel at a time (inline, for row
// rims and short runs) and the vector kernels for long runs, which give the very same
// bytes (chosen at run time for the processor's widest vectors).
#pragma once

#include "engine/render/PixelMath.h"
#include "engine/render/QuadSampler.h"

#include <cstdint>

namespace engine::sample_kernels {

// Bilinear filter of four premultiplied texels with 7-bit weights (0..127 towards the
// right and upper taps), truncated like pixman's.
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, unsigned wx, unsigned wy) {
    const unsigned iwx = 128 - wx, iwy = 128 - wy;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        unsigned l = ((tl >> shift) & 0xFFu) * iwy + ((bl >> shift) & 0xFFu) * wy;
        unsigned r = ((tr >> shift) & 0xFFu) * iwy + ((br >> shift) & 0xFFu) * wy;
        out |= ((l * iwx + r * wx) >> 14) << shift;
    }
    return out;
}

// Each channel of `s` times the matching channel of `factors` (0xAARRGGBB).
inline uint32_t modulate(uint32_t s, uint32_t factors) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= uint32_t{mulDiv255((s >> shift) & 0xFFu, (factors >> shift) & 0xFFu)} << shift;
    return out;
}

// Every channel of `p` times f / 255, rounded.
inline uint32_t scale(uint32_t p, uint32_t f) {
    uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Per-channel sum, saturated at 255.
inline uint32_t addSaturated(uint32_t x, uint32_t y) {
    uint32_t rb = (x & 0x00FF00FFu) + (y & 0x00FF00FFu);
    uint32_t ag = ((x >> 8) & 0x00FF00FFu) + ((y >> 8) & 0x00FF00FFu);
    rb = (rb | (0x10000100u - ((rb >> 8) & 0x00FF00FFu))) & 0x00FF00FFu;
    ag = (ag | (0x10000100u - ((ag >> 8) & 0x00FF00FFu))) & 0x00FF00FFu;
    return rb | (ag << 8);
}

inline uint32_t blendPixel(BlendOp op, uint32_t s, uint32_t d) {
    switch (op) {
        case BlendOp::Src: return s;
        case BlendOp::Over: return addSaturated(s, scale(d, 255u - (s >> 24)));
        case BlendOp::Add: return addSaturated(s, d);
        case BlendOp::OutReverse: return scale(d, 255u - (s >> 24));
    }
    return d;
}

// Samples `count` pixels whose four taps all lie inside the quad's bounds, starting at
// (u, v) (moved back by half a texel, as in sampleRow) and stepping by (a, b).
void interiorRow(const SampledQuad& quad, int64_t u, int64_t v, int count, BlendOp op, uint32_t* dst);

// dst = src op dst over `count` pixels.
void blendSpan(BlendOp op, const uint32_t* src, uint32_t* dst, int count);

}  // namespace engine::sample_kernels
