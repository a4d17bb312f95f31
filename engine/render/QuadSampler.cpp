// QuadSampler: each row splits into the pixels whose four bilinear taps all lie inside the
// texels (the interior, sampled by the vector kernels without bounds checks), the rim
// around it (sampled here with edge handling) and the pixels no tap reaches (skipped).
// Every pixel's value depends only on its local coordinates, so a quad sampled into a
// buffer and blended later equals the same quad sampled straight onto the target.
#include "engine/render/QuadSampler.h"

#include "engine/render/SampleKernels.h"

#include <algorithm>

namespace engine {

namespace {

using sample_kernels::bilinear;
using sample_kernels::blendPixel;
using sample_kernels::modulate;

// floor(a / b) for b > 0.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The steps k in [0, count) with lo <= start + k step < hi, as [k0, k1).
void stepsWithin(int64_t start, int64_t step, int64_t lo, int64_t hi, int count, int& k0, int& k1) {
    int64_t first, end;
    if (step == 0) {
        bool in = start >= lo && start < hi;
        first = 0;
        end = in ? count : 0;
    } else if (step > 0) {
        first = lo <= start ? 0 : floorDiv(lo - start + step - 1, step);
        end = hi <= start ? 0 : floorDiv(hi - start + step - 1, step);
    } else {
        int64_t s = -step;
        first = start < hi ? 0 : floorDiv(start - hi, s) + 1;
        end = start < lo ? 0 : floorDiv(start - lo, s) + 1;
    }
    k0 = static_cast<int>(std::clamp<int64_t>(first, 0, count));
    k1 = static_cast<int>(std::clamp<int64_t>(end, 0, count));
    if (k1 < k0) k1 = k0;
}

uint32_t texelAt(const SampledQuad& q, int64_t x, int64_t y) {
    const IntRect& b = q.bounds;
    if (q.transparentBeyond) {
        if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) return 0;
    } else {
        x = std::clamp<int64_t>(x, b.x0, b.x1 - 1);
        y = std::clamp<int64_t>(y, b.y0, b.y1 - 1);
    }
    return q.texels[y * q.stride + x];
}

// One sample with edge handling; u and v already moved back by half a texel.
uint32_t sampleAt(const SampledQuad& q, int64_t u, int64_t v) {
    int64_t x = u >> 16, y = v >> 16;
    unsigned wx = static_cast<unsigned>(u >> 9) & 0x7Fu, wy = static_cast<unsigned>(v >> 9) & 0x7Fu;
    uint32_t s = bilinear(texelAt(q, x, y), texelAt(q, x + 1, y), texelAt(q, x, y + 1),
                          texelAt(q, x + 1, y + 1), wx, wy);
    return q.factors == 0xFFFFFFFFu ? s : modulate(s, q.factors);
}

void rim(const SampledQuad& q, int64_t u, int64_t v, int k0, int k1, BlendOp op, uint32_t* dst) {
    for (int k = k0; k < k1; ++k)
        dst[k] = blendPixel(op, sampleAt(q, u + int64_t{k} * q.a, v + int64_t{k} * q.b), dst[k]);
}

}  // namespace

void sampleRow(const SampledQuad& q, int x, int y, int count, BlendOp op, uint32_t* dst) {
    if (count <= 0) return;
    // Texel coordinates of the first pixel's centre, moved back by half a texel so the
    // integer part is the top-left tap: exactly what stepping the fixed-point matrix
    // from any earlier pixel of the row gives.
    const int64_t half = 0x8000;
    int64_t u = (((int64_t{q.a} + q.c) * half + int64_t{q.tx} * 65536 + half) >> 16) +
                int64_t{q.a} * x + int64_t{q.c} * y - half;
    int64_t v = (((int64_t{q.b} + q.d) * half + int64_t{q.ty} * 65536 + half) >> 16) +
                int64_t{q.b} * x + int64_t{q.d} * y - half;
    const IntRect& b = q.bounds;
    int c0 = 0, c1 = count;
    if (q.transparentBeyond) {
        // A tap reaches a texel when the top-left one is at most one before the bounds.
        int u0, u1, v0, v1;
        stepsWithin(u, q.a, int64_t{b.x0 - 1} << 16, int64_t{b.x1} << 16, count, u0, u1);
        stepsWithin(v, q.b, int64_t{b.y0 - 1} << 16, int64_t{b.y1} << 16, count, v0, v1);
        c0 = std::max(u0, v0);
        c1 = std::min(u1, v1);
        if (c1 < c0) c1 = c0;
    }
    if (op == BlendOp::Src) {
        std::fill(dst, dst + c0, 0u);
        std::fill(dst + c1, dst + count, 0u);
    }
    int u0, u1, v0, v1;
    stepsWithin(u, q.a, int64_t{b.x0} << 16, int64_t{b.x1 - 1} << 16, count, u0, u1);
    stepsWithin(v, q.b, int64_t{b.y0} << 16, int64_t{b.y1 - 1} << 16, count, v0, v1);
    int i0 = std::max({u0, v0, c0}), i1 = std::min({u1, v1, c1});
    if (i1 <= i0) {
        rim(q, u, v, c0, c1, op, dst);
        return;
    }
    rim(q, u, v, c0, i0, op, dst);
    sample_kernels::interiorRow(q, u + int64_t{i0} * q.a, v + int64_t{i0} * q.b, i1 - i0, op, dst + i0);
    rim(q, u, v, i1, c1, op, dst);
}

void blendRow(BlendOp op, const uint32_t* src, uint32_t* dst, int count) {
    sample_kernels::blendSpan(op, src, dst, count);
}

}  // namespace engine
