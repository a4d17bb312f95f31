// SampleKernels: the vector forms of the per-pixel arithmetic in SampleKernels.h, compiled
// once per instruction set and picked at run time. Lanes are whole pixels, and whole rows
// run in vectors, edges included: a row's last few pixels go through a lane-sized buffer,
// and lanes past the row read clamped texels, so no lane touches memory outside the
// texels or the row.
//
// Upright rows (filteredOncePerTexel) filter their row pair vertically once per texel into
// a buffer that already holds the edge handling (clamped or transparent columns and rows),
// and pick each pixel's two filtered texels from contiguous loads. Other rows gather: the
// pixels with all four taps inside the bounds fetch each horizontal tap pair (adjacent in
// memory) at once; the rest clamp their taps and clear those beyond transparent edges.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/render/SampleKernels.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h

#include <hwy/highway.h>

#include "engine/render/SampleKernels.h"

#include <cstdlib>
#include <cstring>
#include <vector>

HWY_BEFORE_NAMESPACE();
namespace engine::sample_kernels {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using DU = hn::ScalableTag<uint32_t>;
using DI = hn::RebindToSigned<DU>;
using VU = hn::Vec<DU>;
using VI = hn::Vec<DI>;

// Most products here fit 16 bits: two channels share a lane, one in each half, and are
// multiplied as 16-bit halves (cheaper than 32-bit multiplies). PairWeight() puts a lane's
// weight into both halves for MulHalves(). One-lane vectors have no halves to split into.
HWY_INLINE VU PairWeight(VU w) {
#if HWY_TARGET == HWY_SCALAR
    return w;
#else
    return hn::Or(w, hn::ShiftLeft<16>(w));
#endif
}

HWY_INLINE VU MulHalves(DU du, VU x, VU w) {
#if HWY_TARGET == HWY_SCALAR
    (void)du;
    return hn::Mul(x, w);
#else
    const hn::Repartition<uint16_t, DU> d16;
    return hn::BitCast(du, hn::Mul(hn::BitCast(d16, x), hn::BitCast(d16, w)));
#endif
}

// Every channel of p times f / 255 (f per lane), as scale().
HWY_INLINE VU ScaleV(DU d, VU p, VU f) {
    const VU mask = hn::Set(d, 0x00FF00FFu);
    const VU round = hn::Set(d, 0x00800080u);
    const VU pf = PairWeight(f);
    VU rb = hn::Add(MulHalves(d, hn::And(p, mask), pf), round);
    VU ag = hn::Add(MulHalves(d, hn::And(hn::ShiftRight<8>(p), mask), pf), round);
    rb = hn::And(hn::ShiftRight<8>(hn::Add(rb, hn::And(hn::ShiftRight<8>(rb), mask))), mask);
    ag = hn::And(hn::Add(ag, hn::And(hn::ShiftRight<8>(ag), mask)), hn::Set(d, 0xFF00FF00u));
    return hn::Or(rb, ag);
}

HWY_INLINE VU AddSaturatedV(DU d, VU x, VU y) {
#if HWY_TARGET == HWY_SCALAR
    // One lane has no bytes to split into: the packed form of addSaturated().
    const VU mask = hn::Set(d, 0x00FF00FFu), carry = hn::Set(d, 0x10000100u);
    VU rb = hn::Add(hn::And(x, mask), hn::And(y, mask));
    VU ag = hn::Add(hn::And(hn::ShiftRight<8>(x), mask), hn::And(hn::ShiftRight<8>(y), mask));
    rb = hn::And(hn::Or(rb, hn::Sub(carry, hn::And(hn::ShiftRight<8>(rb), mask))), mask);
    ag = hn::And(hn::Or(ag, hn::Sub(carry, hn::And(hn::ShiftRight<8>(ag), mask))), mask);
    return hn::Or(rb, hn::ShiftLeft<8>(ag));
#else
    const hn::Repartition<uint8_t, DU> d8;
    return hn::BitCast(d, hn::SaturatedAdd(hn::BitCast(d8, x), hn::BitCast(d8, y)));
#endif
}

template <BlendOp kOp>
HWY_INLINE VU BlendV(DU d, VU s, VU dst) {
    if constexpr (kOp == BlendOp::Src) {
        return s;
    } else if constexpr (kOp == BlendOp::Add) {
        return AddSaturatedV(d, s, dst);
    } else {
        VU inverse = hn::Sub(hn::Set(d, 255u), hn::ShiftRight<24>(s));
        VU kept = ScaleV(d, dst, inverse);
        if constexpr (kOp == BlendOp::Over) return AddSaturatedV(d, s, kept);
        return kept;
    }
}

// round(c * f / 255) per lane, as mulDiv255() (both below 256, so the product lies in
// the lane's lower half).
HWY_INLINE VU MulChannelV(DU d, VU c, VU f) {
    VU t = hn::Add(MulHalves(d, c, f), hn::Set(d, 128u));
    return hn::ShiftRight<8>(hn::Add(t, hn::ShiftRight<8>(t)));
}

// What a row needs besides the texels: the tint per channel.
struct Tint {
    VU b, g, r, a;
    explicit Tint(DU d, uint32_t factors)
        : b(hn::Set(d, factors & 0xFFu)),
          g(hn::Set(d, (factors >> 8) & 0xFFu)),
          r(hn::Set(d, (factors >> 16) & 0xFFu)),
          a(hn::Set(d, factors >> 24)) {}
};

// The horizontal pass, one channel per lane, from the vertically filtered left and right
// taps (blue and red, green and alpha in the two halves of a lane), then the tint.
template <bool kModulate>
HWY_INLINE VU HorizontalV(DU du, VU lrb, VU rrb, VU lag, VU rag, VU wx, const Tint& tint) {
#if HWY_TARGET == HWY_SCALAR
    const VU low16 = hn::Set(du, 0xFFFFu);
    const VU iwx = hn::Sub(hn::Set(du, 128u), wx);
    VU b = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::And(lrb, low16), iwx), hn::Mul(hn::And(rrb, low16), wx)));
    VU r = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::ShiftRight<16>(lrb), iwx), hn::Mul(hn::ShiftRight<16>(rrb), wx)));
    VU g = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::And(lag, low16), iwx), hn::Mul(hn::And(rag, low16), wx)));
    VU a = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::ShiftRight<16>(lag), iwx), hn::Mul(hn::ShiftRight<16>(rag), wx)));
#else
    // One channel's left and right tap side by side in a lane (each at most 255 * 128, so
    // a signed 16-bit half), then one multiply-add of pairs with (128 - wx, wx).
    const DI di;
    const hn::Repartition<int16_t, DU> d16;
    const hn::Repartition<uint16_t, DU> du16;
    const auto weights = hn::BitCast(d16, hn::Or(hn::Sub(hn::Set(du, 128u), wx), hn::ShiftLeft<16>(wx)));
    auto lows = [&](VU l, VU r) { return hn::OddEven(hn::BitCast(du16, hn::ShiftLeft<16>(r)), hn::BitCast(du16, l)); };
    auto highs = [&](VU l, VU r) { return hn::OddEven(hn::BitCast(du16, r), hn::BitCast(du16, hn::ShiftRight<16>(l))); };
    auto filter = [&](hn::Vec<decltype(du16)> pair) {
        auto odd = hn::Zero(di);
        const auto even = hn::ReorderWidenMulAccumulate(di, hn::BitCast(d16, pair), weights, hn::Zero(di), odd);
        return hn::ShiftRight<14>(hn::BitCast(du, hn::RearrangeToOddPlusEven(even, odd)));
    };
    VU b = filter(lows(lrb, rrb));
    VU r = filter(highs(lrb, rrb));
    VU g = filter(lows(lag, rag));
    VU a = filter(highs(lag, rag));
#endif
    if constexpr (kModulate) {
        b = MulChannelV(du, b, tint.b);
        g = MulChannelV(du, g, tint.g);
        r = MulChannelV(du, r, tint.r);
        a = MulChannelV(du, a, tint.a);
    }
    return hn::Or(hn::Or(b, hn::ShiftLeft<8>(g)), hn::Or(hn::ShiftLeft<16>(r), hn::ShiftLeft<24>(a)));
}

// The whole filter from four taps: vertical pass two channels per lane (each at most
// 255 * 128, so no carry), then the horizontal one.
template <bool kModulate>
HWY_INLINE VU FilterV(DU du, VU tl, VU tr, VU bl, VU br, VU wx, VU wy, const Tint& tint) {
    const VU pairMask = hn::Set(du, 0x00FF00FFu);
    const VU iwy = PairWeight(hn::Sub(hn::Set(du, 128u), wy)), wy2 = PairWeight(wy);
    const VU lrb = hn::Add(MulHalves(du, hn::And(tl, pairMask), iwy), MulHalves(du, hn::And(bl, pairMask), wy2));
    const VU rrb = hn::Add(MulHalves(du, hn::And(tr, pairMask), iwy), MulHalves(du, hn::And(br, pairMask), wy2));
    const VU lag = hn::Add(MulHalves(du, hn::And(hn::ShiftRight<8>(tl), pairMask), iwy),
                           MulHalves(du, hn::And(hn::ShiftRight<8>(bl), pairMask), wy2));
    const VU rag = hn::Add(MulHalves(du, hn::And(hn::ShiftRight<8>(tr), pairMask), iwy),
                           MulHalves(du, hn::And(hn::ShiftRight<8>(br), pairMask), wy2));
    return HorizontalV<kModulate>(du, lrb, rrb, lag, rag, wx, tint);
}

// Blends a vector of samples onto `dst` (lanes pixels).
template <BlendOp kOp>
HWY_INLINE void StoreSamples(DU du, VU s, uint32_t* HWY_RESTRICT dst) {
    if constexpr (kOp == BlendOp::Src) {
        hn::StoreU(s, du, dst);
    } else if (kOp == BlendOp::Over && hn::AllTrue(du, hn::Eq(hn::ShiftRight<24>(s), hn::Set(du, 255u)))) {
        hn::StoreU(s, du, dst);  // opaque samples replace the destination
    } else {
        hn::StoreU(BlendV<kOp>(du, s, hn::LoadU(du, dst)), du, dst);
    }
}

// Blends the first `n` (< lanes) samples onto `dst`, through a buffer so no lane reads or
// writes past the row.
template <BlendOp kOp>
HWY_INLINE void StoreFirstSamples(DU du, VU s, uint32_t* HWY_RESTRICT dst, int n) {
    HWY_ALIGN uint32_t lane[HWY_MAX_BYTES / sizeof(uint32_t)] = {};
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(uint32_t);
    if constexpr (kOp != BlendOp::Src) std::memcpy(lane, dst, bytes);
    StoreSamples<kOp>(du, s, lane);
    std::memcpy(dst, lane, bytes);
}

template <BlendOp kOp>
HWY_INLINE void StoreRun(DU du, VU s, uint32_t* HWY_RESTRICT dst, int n, int lanes) {
    if (n >= lanes) StoreSamples<kOp>(du, s, dst);
    else StoreFirstSamples<kOp>(du, s, dst, n);
}

// The vertical pass of one row pair over `n` texel columns from `firstTexel`, two channels
// per lane (blue and red into rb, green and alpha into ag), with the quad's edge handling:
// columns and rows beyond the bounds repeat the edge or count as transparent.
void FilterColumns(const SampledQuad& q, int64_t v64, int64_t firstTexel, int n, uint32_t* HWY_RESTRICT rb,
                   uint32_t* HWY_RESTRICT ag) {
    const IntRect& b = q.bounds;
    const int64_t y = v64 >> 16;
    uint32_t wy = static_cast<uint32_t>(v64 >> 9) & 0x7Fu, iwy = 128u - wy;
    int64_t top = y, bottom = y + 1;
    if (q.transparentBeyond) {
        const bool topIn = top >= b.y0 && top < b.y1, bottomIn = bottom >= b.y0 && bottom < b.y1;
        if (!topIn && !bottomIn) {
            // (the vector past the end too, as below)
            std::fill(rb, rb + n + hn::Lanes(DU()), 0u);
            std::fill(ag, ag + n + hn::Lanes(DU()), 0u);
            return;
        }
        // A transparent row adds nothing: read the other one with no weight.
        if (!topIn) {
            top = bottom;
            iwy = 0;
        }
        if (!bottomIn) {
            bottom = top;
            wy = 0;
        }
    } else {
        top = std::clamp<int64_t>(top, b.y0, b.y1 - 1);
        bottom = std::clamp<int64_t>(bottom, b.y0, b.y1 - 1);
    }
    const uint32_t* topRow = q.texels + top * q.stride;
    const uint32_t* bottomRow = q.texels + bottom * q.stride;
    auto filterRb = [&](int64_t x) { return (topRow[x] & 0x00FF00FFu) * iwy + (bottomRow[x] & 0x00FF00FFu) * wy; };
    auto filterAg = [&](int64_t x) {
        return ((topRow[x] >> 8) & 0x00FF00FFu) * iwy + ((bottomRow[x] >> 8) & 0x00FF00FFu) * wy;
    };
    // Columns [j0, j1) lie inside the bounds.
    const int j0 = static_cast<int>(std::clamp<int64_t>(b.x0 - firstTexel, 0, n));
    const int j1 = static_cast<int>(std::clamp<int64_t>(b.x1 - firstTexel, 0, n));
    const DU du;
    const int lanes = static_cast<int>(hn::Lanes(du));
    // Columns beyond the bounds a vector at a time: the buffers have room for one more vector,
    // and the left fill's last vector is overwritten by the inside columns.
    auto fill = [&](int from, int to, uint32_t rbValue, uint32_t agValue) {
        for (int j = from; j < to; j += lanes) {
            hn::StoreU(hn::Set(du, rbValue), du, rb + j);
            hn::StoreU(hn::Set(du, agValue), du, ag + j);
        }
    };
    const bool clamped = !q.transparentBeyond;
    fill(0, j0, clamped ? filterRb(b.x0) : 0u, clamped ? filterAg(b.x0) : 0u);
    const VU pairMask = hn::Set(du, 0x00FF00FFu);
    const VU wyV = PairWeight(hn::Set(du, wy)), iwyV = PairWeight(hn::Set(du, iwy));
    auto columns = [&](int j) {
        const VU tv = hn::LoadU(du, topRow + (firstTexel + j)), bv = hn::LoadU(du, bottomRow + (firstTexel + j));
        hn::StoreU(hn::Add(MulHalves(du, hn::And(tv, pairMask), iwyV), MulHalves(du, hn::And(bv, pairMask), wyV)), du,
                   rb + j);
        hn::StoreU(hn::Add(MulHalves(du, hn::And(hn::ShiftRight<8>(tv), pairMask), iwyV),
                           MulHalves(du, hn::And(hn::ShiftRight<8>(bv), pairMask), wyV)),
                   du, ag + j);
    };
    int j = j0;
    for (; j + lanes <= j1; j += lanes) columns(j);
    // The last few again with a vector ending at the last column (the same values).
    if (j < j1 && j1 - j0 >= lanes) {
        columns(j1 - lanes);
        j = j1;
    }
    for (; j < j1; ++j) {
        rb[j] = filterRb(firstTexel + j);
        ag[j] = filterAg(firstTexel + j);
    }
    fill(j1, n, clamped ? filterRb(b.x1 - 1) : 0u, clamped ? filterAg(b.x1 - 1) : 0u);
    // A transparent vector past the end, so scans for visible columns stop there.
    hn::StoreU(hn::Zero(du), du, rb + n);
    hn::StoreU(hn::Zero(du), du, ag + n);
}

// The first pixel k whose column (u + k a) >> 16 (a > 0) reaches `column`.
int64_t firstPixelAt(int64_t u, int32_t a, int64_t column) {
    const int64_t distance = column * 65536 - u;
    return distance <= 0 ? 0 : (distance + a - 1) / a;
}

template <BlendOp kOp, bool kModulate>
void UprightRow(const SampledQuad& q, int64_t u64, int64_t v64, int count, uint32_t* HWY_RESTRICT dst) {
    const DU du;
    const DI di;
    const int lanes = static_cast<int>(hn::Lanes(du));
    // Lanes of a run that starts anywhere in the row get real filtered texels too.
    const int64_t firstTexel = u64 >> 16;
    const int64_t lastTexel = ((u64 + int64_t{count + lanes - 1} * q.a) >> 16) + 1;
    const int n = static_cast<int>(lastTexel - firstTexel + 1);
    const std::size_t room = static_cast<std::size_t>(n + lanes + 1);
    thread_local std::vector<uint32_t> filtered;
    if (filtered.size() < 2 * room) filtered.resize(2 * room);
    uint32_t* rb = filtered.data();
    uint32_t* ag = rb + room;
    FilterColumns(q, v64, firstTexel, n, rb, ag);
    // Texel positions from the buffer's first column.
    const int64_t u = u64 - firstTexel * 65536;
    int k = 0, end = count;
    if constexpr (kOp != BlendOp::Src) {
        // Pixels whose two columns are both transparent leave the destination as it is:
        // sample only between the row's first and last visible columns.
        auto visible = [&](int j) { return hn::Ne(hn::Or(hn::LoadU(du, rb + j), hn::LoadU(du, ag + j)), hn::Zero(du)); };
        int first = 0;
        while (first < n && hn::AllFalse(du, visible(first))) first += lanes;
        if (first >= n) return;
        first += static_cast<int>(hn::FindFirstTrue(du, visible(first)));
        // The last vector with a visible column (past the end all are transparent).
        int last = (n - 1) / lanes * lanes;
        while (hn::AllFalse(du, visible(last))) last -= lanes;
        last = std::min(last + lanes - 1, n - 1);
        k = static_cast<int>(std::min<int64_t>(firstPixelAt(u, q.a, first - 1), count));
        end = static_cast<int>(std::min<int64_t>(firstPixelAt(u, q.a, last + 1), count));
    }

    const Tint tint(du, q.factors);
    const auto weightMask = hn::Set(di, 0x7F);
    auto U = hn::Add(hn::Set(di, static_cast<int32_t>(u + int64_t{k} * q.a)), hn::Mul(hn::Iota(di, 0), hn::Set(di, q.a)));
    const auto stepU = hn::Set(di, q.a * lanes);
    for (; k < end; k += lanes, U = hn::Add(U, stepU)) {
        const auto column = hn::ShiftRight<16>(U);
        const int32_t first = hn::GetLane(column);
        const auto pick = hn::IndicesFromVec(du, hn::Sub(column, hn::Set(di, first)));
        const uint32_t* at = rb + first;
        const VU lrb = hn::TableLookupLanes(hn::LoadU(du, at), pick);
        const VU rrb = hn::TableLookupLanes(hn::LoadU(du, at + 1), pick);
        at = ag + first;
        const VU lag = hn::TableLookupLanes(hn::LoadU(du, at), pick);
        const VU rag = hn::TableLookupLanes(hn::LoadU(du, at + 1), pick);
        const VU wx = hn::BitCast(du, hn::And(hn::ShiftRight<9>(U), weightMask));
        StoreRun<kOp>(du, HorizontalV<kModulate>(du, lrb, rrb, lag, rag, wx, tint), dst + k, end - k, lanes);
    }
}

// The four taps of pixels whose taps all lie inside the bounds, at texel index idx of the
// top-left one: each horizontal pair (adjacent in memory) in one 64-bit fetch.
HWY_INLINE void InteriorTaps(DU du, const uint32_t* texels, int stride, VI idx, VU& tl, VU& tr, VU& bl,
                             VU& br) {
#if HWY_TARGET == HWY_SCALAR
    tl = hn::GatherIndex(du, texels, idx);
    tr = hn::GatherIndex(du, texels + 1, idx);
    bl = hn::GatherIndex(du, texels + stride, idx);
    br = hn::GatherIndex(du, texels + stride + 1, idx);
#else
    // Even pixels' pairs in one vector, odd pixels' in another: each pixel's tap then sits in
    // its own lane or the next one, one shift and blend away.
    const hn::Repartition<uint64_t, DU> d64;
#if HWY_TARGET == HWY_AVX2 && HWY_ARCH_X86_64
    // Here sixteen plain 64-bit loads beat four 64-bit gathers (measured: the gathers were
    // most of a turned row's time).
    alignas(32) int32_t at[8];
    hn::Store(idx, DI(), at);
    auto pair = [](const uint32_t* p) {
        int64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    auto four = [&](const uint32_t* row, int p0, int p1, int p2, int p3) {
        const __m128i low = _mm_insert_epi64(_mm_cvtsi64_si128(pair(row + at[p0])), pair(row + at[p1]), 1);
        const __m128i high = _mm_insert_epi64(_mm_cvtsi64_si128(pair(row + at[p2])), pair(row + at[p3]), 1);
        return hn::Vec<decltype(d64)>{_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1)};
    };
    const auto topEven = four(texels, 0, 2, 4, 6), topOdd = four(texels, 1, 3, 5, 7);
    const auto bottomEven = four(texels + stride, 0, 2, 4, 6), bottomOdd = four(texels + stride, 1, 3, 5, 7);
#else
    // Gathered by byte offsets, as a pair starts at any texel (not at a multiple of its
    // size); interior indices are never negative.
    const hn::Repartition<int64_t, DU> di64;
    const auto both = hn::BitCast(d64, idx);
    const auto evenOffsets = hn::BitCast(di64, hn::ShiftLeft<2>(hn::And(both, hn::Set(d64, 0xFFFFFFFFu))));
    const auto oddOffsets = hn::BitCast(di64, hn::ShiftLeft<2>(hn::ShiftRight<32>(both)));
    const uint64_t* top = reinterpret_cast<const uint64_t*>(texels);
    const uint64_t* bottom = reinterpret_cast<const uint64_t*>(texels + stride);
    const auto topEven = hn::GatherOffset(d64, top, evenOffsets), topOdd = hn::GatherOffset(d64, top, oddOffsets);
    const auto bottomEven = hn::GatherOffset(d64, bottom, evenOffsets);
    const auto bottomOdd = hn::GatherOffset(d64, bottom, oddOffsets);
#endif
    // A pair is (left, right) as (low, high) half of its 64 bits.
    auto lefts = [&](hn::Vec<decltype(d64)> even, hn::Vec<decltype(d64)> odd) {
        return hn::OddEven(hn::BitCast(du, hn::ShiftLeft<32>(odd)), hn::BitCast(du, even));
    };
    auto rights = [&](hn::Vec<decltype(d64)> even, hn::Vec<decltype(d64)> odd) {
        return hn::OddEven(hn::BitCast(du, odd), hn::BitCast(du, hn::ShiftRight<32>(even)));
    };
    tl = lefts(topEven, topOdd);
    tr = rights(topEven, topOdd);
    bl = lefts(bottomEven, bottomOdd);
    br = rights(bottomEven, bottomOdd);
#endif
}

// The bounds as lanes, for taps anywhere.
struct Edges {
    VI x0, x1, xLast, y0, y1, yLast;
    Edges(DI d, const IntRect& b)
        : x0(hn::Set(d, b.x0)),
          x1(hn::Set(d, b.x1)),
          xLast(hn::Set(d, b.x1 - 1)),
          y0(hn::Set(d, b.y0)),
          y1(hn::Set(d, b.y1)),
          yLast(hn::Set(d, b.y1 - 1)) {}
};

// The four taps of pixels anywhere: clamped to the bounds (so every lane reads a texel that
// exists), and under transparent edges cleared where they lie beyond.
HWY_INLINE void EdgeTaps(DU du, DI di, const SampledQuad& q, const Edges& e, VI U, VI V, VU& tl, VU& tr, VU& bl,
                         VU& br) {
    const VI one = hn::Set(di, 1);
    const VI left = hn::ShiftRight<16>(U), right = hn::Add(left, one);
    const VI up = hn::ShiftRight<16>(V), down = hn::Add(up, one);
    const VI cl = hn::Min(hn::Max(left, e.x0), e.xLast), cr = hn::Min(hn::Max(right, e.x0), e.xLast);
    const VI stride = hn::Set(di, q.stride);
    const VI rowUp = hn::Mul(hn::Min(hn::Max(up, e.y0), e.yLast), stride);
    const VI rowDown = hn::Mul(hn::Min(hn::Max(down, e.y0), e.yLast), stride);
    tl = hn::GatherIndex(du, q.texels, hn::Add(rowUp, cl));
    tr = hn::GatherIndex(du, q.texels, hn::Add(rowUp, cr));
    bl = hn::GatherIndex(du, q.texels, hn::Add(rowDown, cl));
    br = hn::GatherIndex(du, q.texels, hn::Add(rowDown, cr));
    if (q.transparentBeyond) {
        const VI before = hn::Sub(e.x0, one), above = hn::Sub(e.y0, one);
        const auto leftIn = hn::And(hn::Gt(left, before), hn::Lt(left, e.x1));
        const auto rightIn = hn::And(hn::Gt(right, before), hn::Lt(right, e.x1));
        const auto upIn = hn::And(hn::Gt(up, above), hn::Lt(up, e.y1));
        const auto downIn = hn::And(hn::Gt(down, above), hn::Lt(down, e.y1));
        tl = hn::IfThenElseZero(hn::RebindMask(du, hn::And(leftIn, upIn)), tl);
        tr = hn::IfThenElseZero(hn::RebindMask(du, hn::And(rightIn, upIn)), tr);
        bl = hn::IfThenElseZero(hn::RebindMask(du, hn::And(leftIn, downIn)), bl);
        br = hn::IfThenElseZero(hn::RebindMask(du, hn::And(rightIn, downIn)), br);
    }
}

// Any other row: the pixels [i0, i1) known to have all taps inside gather without edge
// handling, a whole vector at a time; the rest (and the last few) take the clamped taps.
template <BlendOp kOp, bool kModulate>
void GatheredRow(const SampledQuad& q, int64_t u64, int64_t v64, int count, int i0, int i1,
                 uint32_t* HWY_RESTRICT dst) {
    const DU du;
    const DI di;
    const int lanes = static_cast<int>(hn::Lanes(du));
    const Tint tint(du, q.factors);
    const Edges edges(di, q.bounds);
    const auto weightMask = hn::Set(di, 0x7F);
    auto U = hn::Add(hn::Set(di, static_cast<int32_t>(u64)), hn::Mul(hn::Iota(di, 0), hn::Set(di, q.a)));
    auto V = hn::Add(hn::Set(di, static_cast<int32_t>(v64)), hn::Mul(hn::Iota(di, 0), hn::Set(di, q.b)));
    const auto stepU = hn::Set(di, q.a * lanes);
    const auto stepV = hn::Set(di, q.b * lanes);
    const auto stride = hn::Set(di, q.stride);

    auto emit = [&](VU tl, VU tr, VU bl, VU br, int k) __attribute__((always_inline)) {
        if constexpr (kOp != BlendOp::Src) {
            // Transparent texels leave the destination as it is: skip the filter.
            if (hn::AllTrue(du, hn::Eq(hn::Or(hn::Or(tl, tr), hn::Or(bl, br)), hn::Zero(du)))) return;
        }
        const VU wx = hn::BitCast(du, hn::And(hn::ShiftRight<9>(U), weightMask));
        const VU wy = hn::BitCast(du, hn::And(hn::ShiftRight<9>(V), weightMask));
        StoreRun<kOp>(du, FilterV<kModulate>(du, tl, tr, bl, br, wx, wy, tint), dst + k, count - k, lanes);
    };
    auto edgeVector = [&](int k) __attribute__((always_inline)) {
        VU tl, tr, bl, br;
        EdgeTaps(du, di, q, edges, U, V, tl, tr, bl, br);
        emit(tl, tr, bl, br, k);
    };
    int k = 0;
    for (; k < i0 && k < count; k += lanes, U = hn::Add(U, stepU), V = hn::Add(V, stepV)) edgeVector(k);
    if (k + lanes <= i1) {
        // The next vector's taps are fetched before this one's branches, so a mispredicted
        // skip does not throw the gathers away; the last vector fetches its own taps again.
        auto index = [&](VI u, VI v) { return hn::Add(hn::Mul(hn::ShiftRight<16>(v), stride), hn::ShiftRight<16>(u)); };
        VU tl, tr, bl, br;
        InteriorTaps(du, q.texels, q.stride, index(U, V), tl, tr, bl, br);
        for (;;) {
            const bool more = k + 2 * lanes <= i1;
            const VI nextU = more ? hn::Add(U, stepU) : U, nextV = more ? hn::Add(V, stepV) : V;
            VU ntl, ntr, nbl, nbr;
            InteriorTaps(du, q.texels, q.stride, index(nextU, nextV), ntl, ntr, nbl, nbr);
            emit(tl, tr, bl, br, k);
            k += lanes;
            U = hn::Add(U, stepU);
            V = hn::Add(V, stepV);
            if (!more) break;
            tl = ntl;
            tr = ntr;
            bl = nbl;
            br = nbr;
        }
    }
    for (; k < count; k += lanes, U = hn::Add(U, stepU), V = hn::Add(V, stepV)) edgeVector(k);
}

template <BlendOp kOp, bool kModulate>
void RowT(const SampledQuad& q, int64_t u, int64_t v, int count, int i0, int i1, uint32_t* HWY_RESTRICT dst) {
    if (hn::Lanes(DU()) >= 4 && filteredOncePerTexel(q)) UprightRow<kOp, kModulate>(q, u, v, count, dst);
    else GatheredRow<kOp, kModulate>(q, u, v, count, i0, i1, dst);
}

template <bool kModulate>
void RowFor(BlendOp op, const SampledQuad& q, int64_t u, int64_t v, int count, int i0, int i1, uint32_t* dst) {
    switch (op) {
        case BlendOp::Src: return RowT<BlendOp::Src, kModulate>(q, u, v, count, i0, i1, dst);
        case BlendOp::Over: return RowT<BlendOp::Over, kModulate>(q, u, v, count, i0, i1, dst);
        case BlendOp::Add: return RowT<BlendOp::Add, kModulate>(q, u, v, count, i0, i1, dst);
        case BlendOp::OutReverse: return RowT<BlendOp::OutReverse, kModulate>(q, u, v, count, i0, i1, dst);
    }
}

void SampleSpan(const SampledQuad& q, int64_t u, int64_t v, int count, int i0, int i1, BlendOp op,
                uint32_t* dst) {
    const int lanes = static_cast<int>(hn::Lanes(DU()));
    // Every lane's texel coordinates, past the row's end too, must stay well inside 32 bits;
    // any sane quad's do.
    const int64_t padded = int64_t{count} + lanes;
    const int64_t limit = int64_t{1} << 30;
    auto fits = [&](int64_t start, int64_t step) {
        return std::llabs(start) < limit && std::llabs(start + padded * step) < limit && std::llabs(step) * lanes < limit;
    };
    if (!fits(u, q.a) || !fits(v, q.b)) {
        for (int k = 0; k < count; ++k)
            dst[k] = blendPixel(op, sampleAt(q, u + int64_t{k} * q.a, v + int64_t{k} * q.b), dst[k]);
        return;
    }
    if (q.factors == 0xFFFFFFFFu) RowFor<false>(op, q, u, v, count, i0, i1, dst);
    else RowFor<true>(op, q, u, v, count, i0, i1, dst);
}

template <BlendOp kOp>
void SpanT(const uint32_t* HWY_RESTRICT src, uint32_t* HWY_RESTRICT dst, int count) {
    const DU du;
    const int lanes = static_cast<int>(hn::Lanes(du));
    int k = 0;
    const VU opaque = hn::Set(du, 255u);
    for (; k + lanes <= count; k += lanes) {
        const VU s = hn::LoadU(du, src + k);
        // Stored quads are mostly wholly transparent or wholly opaque runs.
        if (hn::AllTrue(du, hn::Eq(s, hn::Zero(du)))) continue;
        if (kOp == BlendOp::Over && hn::AllTrue(du, hn::Eq(hn::ShiftRight<24>(s), opaque))) {
            hn::StoreU(s, du, dst + k);
            continue;
        }
        hn::StoreU(BlendV<kOp>(du, s, hn::LoadU(du, dst + k)), du, dst + k);
    }
    for (; k < count; ++k) dst[k] = blendPixel(kOp, src[k], dst[k]);
}

void BlendSpan(BlendOp op, const uint32_t* src, uint32_t* dst, int count) {
    switch (op) {
        case BlendOp::Src: std::memcpy(dst, src, static_cast<std::size_t>(count) * 4); return;
        case BlendOp::Over: return SpanT<BlendOp::Over>(src, dst, count);
        case BlendOp::Add: return SpanT<BlendOp::Add>(src, dst, count);
        case BlendOp::OutReverse: return SpanT<BlendOp::OutReverse>(src, dst, count);
    }
}

}  // namespace HWY_NAMESPACE
}  // namespace engine::sample_kernels
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace engine::sample_kernels {

HWY_EXPORT(SampleSpan);
HWY_EXPORT(BlendSpan);

void sampleSpan(const SampledQuad& quad, int64_t u, int64_t v, int count, int i0, int i1, BlendOp op,
                uint32_t* dst) {
    if (count > 0) HWY_DYNAMIC_DISPATCH(SampleSpan)(quad, u, v, count, i0, i1, op, dst);
}

void blendSpan(BlendOp op, const uint32_t* src, uint32_t* dst, int count) {
    if (count > 0) HWY_DYNAMIC_DISPATCH(BlendSpan)(op, src, dst, count);
}

}  // namespace engine::sample_kernels
#endif
