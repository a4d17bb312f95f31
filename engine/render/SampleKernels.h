// The arithmetic of the compositor's own sampling: one pixel at a time (inline: the
// definition of every sampled byte, and the fallback for coordinates too far out for 32-bit
// lanes) and the vector kernels for whole rows, which give the very same bytes (chosen at
// run time for the processor's widest vectors).
#pragma once

#include "engine/render/PixelMath.h"
#include "engine/render/QuadSampler.h"

#include <algorithm>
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

// Texel coordinates of local pixel (x, y)'s centre, moved back by half a texel so the
// integer part is the top-left tap: exactly what stepping the fixed-point matrix from any
// earlier pixel of the row gives.
inline void rowStart(const SampledQuad& q, int x, int y, int64_t& u, int64_t& v) {
    const int64_t half = 0x8000;
    u = (((int64_t{q.a} + q.c) * half + int64_t{q.tx} * 65536 + half) >> 16) + int64_t{q.a} * x +
        int64_t{q.c} * y - half;
    v = (((int64_t{q.b} + q.d) * half + int64_t{q.ty} * 65536 + half) >> 16) + int64_t{q.b} * x +
        int64_t{q.d} * y - half;
}

// The texel at (x, y) with the quad's edge handling.
inline uint32_t texelAt(const SampledQuad& q, int64_t x, int64_t y) {
    const IntRect& b = q.bounds;
    if (q.transparentBeyond) {
        if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) return 0;
    } else {
        x = std::clamp<int64_t>(x, b.x0, b.x1 - 1);
        y = std::clamp<int64_t>(y, b.y0, b.y1 - 1);
    }
    return q.texels[y * q.stride + x];
}

// One sample with edge handling, tinted; u and v as rowStart gives them.
inline uint32_t sampleAt(const SampledQuad& q, int64_t u, int64_t v) {
    const int64_t x = u >> 16, y = v >> 16;
    const unsigned wx = static_cast<unsigned>(u >> 9) & 0x7Fu, wy = static_cast<unsigned>(v >> 9) & 0x7Fu;
    const uint32_t s = bilinear(texelAt(q, x, y), texelAt(q, x + 1, y), texelAt(q, x, y + 1),
                                texelAt(q, x + 1, y + 1), wx, wy);
    return q.factors == 0xFFFFFFFFu ? s : modulate(s, q.factors);
}

// Rows of an upright quad drawn at one texel per pixel or larger read one row pair with
// one vertical weight, so the kernels filter them once per texel and work out the edges
// themselves: the caller need not find the interior.
inline bool filteredOncePerTexel(const SampledQuad& q) { return q.b == 0 && q.a > 0 && q.a <= (1 << 16); }

// Samples `count` pixels with the quad's edge handling and blends them onto dst, starting
// at (u, v) (as rowStart gives) and stepping by (a, b). Pixels [i0, i1) are known to have
// all four taps inside the bounds (an empty range when the caller did not look).
void sampleSpan(const SampledQuad& quad, int64_t u, int64_t v, int count, int i0, int i1, BlendOp op,
                uint32_t* dst);

// sampleSpan for `count` pixels whose four taps all lie inside the bounds.
inline void interiorRow(const SampledQuad& quad, int64_t u, int64_t v, int count, BlendOp op, uint32_t* dst) {
    sampleSpan(quad, u, v, count, 0, count, op, dst);
}

// dst = src op dst over `count` pixels.
void blendSpan(BlendOp op, const uint32_t* src, uint32_t* dst, int count);

}  // namespace engine::sample_kernels
