// QuadSampler: each row splits into the pixels no tap reaches (skipped) and the span the
// vector kernels sample, told which of its pixels have all four bilinear taps inside the
// texels (those need no edge handling).
// Every pixel's value depends only on its local coordinates, so a quad sampled into a
// buffer and blended later equals the same quad sampled straight onto the target.
#include "engine/render/QuadSampler.h"

#include "engine/render/SampleKernels.h"

#include <algorithm>

namespace engine {

namespace {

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

}  // namespace

void sampleRow(const SampledQuad& q, int x, int y, int count, BlendOp op, uint32_t* dst) {
    if (count <= 0) return;
    int64_t u, v;
    sample_kernels::rowStart(q, x, y, u, v);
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
    if (c1 <= c0) return;
    int i0 = 0, i1 = 0;
    if (!sample_kernels::filteredOncePerTexel(q)) {
        int u0, u1, v0, v1;
        stepsWithin(u, q.a, int64_t{b.x0} << 16, int64_t{b.x1 - 1} << 16, count, u0, u1);
        stepsWithin(v, q.b, int64_t{b.y0} << 16, int64_t{b.y1 - 1} << 16, count, v0, v1);
        i0 = std::max({u0, v0, c0}) - c0;
        i1 = std::min({u1, v1, c1}) - c0;
        if (i1 <= i0) i0 = i1 = 0;
    }
    sample_kernels::sampleSpan(q, u + int64_t{c0} * q.a, v + int64_t{c0} * q.b, c1 - c0, i0, i1, op, dst + c0);
}

void blendRow(BlendOp op, const uint32_t* src, uint32_t* dst, int count) {
    sample_kernels::blendSpan(op, src, dst, count);
}

}  // namespace engine
