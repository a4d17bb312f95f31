// SampleKernels: the vector forms of the per-pixel arithmetic in SampleKernels.h, compiled
// once per instruction set and picked at run time. Lanes are whole pixels; the four taps
// are gathered (upright quads not drawn smaller are filtered vertically once per texel
// and picked from contiguous loads), filtered two channels per lane vertically and one per lane horizontally,
// then modulated and blended; a run's last few pixels take the scalar form.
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

// Every channel of p times f / 255 (f per lane), as scale().
HWY_INLINE VU ScaleV(DU d, VU p, VU f) {
    const VU mask = hn::Set(d, 0x00FF00FFu);
    const VU round = hn::Set(d, 0x00800080u);
    VU rb = hn::Add(hn::Mul(hn::And(p, mask), f), round);
    VU ag = hn::Add(hn::Mul(hn::And(hn::ShiftRight<8>(p), mask), f), round);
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

// round(c * f / 255) per lane, as mulDiv255().
HWY_INLINE VU MulChannelV(DU d, VU c, VU f) {
    VU t = hn::Add(hn::Mul(c, f), hn::Set(d, 128u));
    return hn::ShiftRight<8>(hn::Add(t, hn::ShiftRight<8>(t)));
}

template <BlendOp kOp, bool kModulate>
void RowT(const SampledQuad& q, int64_t u64, int64_t v64, int count, uint32_t* HWY_RESTRICT dst) {
    const DU du;
    const DI di;
    const int lanes = static_cast<int>(hn::Lanes(du));
    const uint32_t* texels = q.texels;
    const int stride = q.stride;
    int k = 0;
    // Lane steps must stay inside 32 bits; any sane quad's do.
    const bool vectors = std::llabs(int64_t{q.a} * lanes) < (int64_t{1} << 30) &&
                         std::llabs(int64_t{q.b} * lanes) < (int64_t{1} << 30);
    // An upright quad drawn at one texel per pixel or larger: every pixel of the row reads
    // the same row pair with the same vertical weight, so the vertical pass is done once per
    // texel beforehand, and each run of lanes needs at most `lanes + 1` neighbouring
    // filtered texels, picked from contiguous loads instead of gathered.
    const bool upright = vectors && count >= lanes && lanes >= 4 && q.b == 0 && q.a > 0 && q.a <= (1 << 16);
    thread_local std::vector<uint32_t> filtered;
    const uint32_t* filteredRb = nullptr;
    const uint32_t* filteredAg = nullptr;
    const int32_t firstTexel = static_cast<int32_t>(u64 >> 16);
    if (upright) {
        const int32_t lastTexel = static_cast<int32_t>((u64 + int64_t{count - 1} * q.a) >> 16) + 1;
        const int n = lastTexel - firstTexel + 1;
        const std::size_t room = static_cast<std::size_t>(n + lanes + 1);
        if (filtered.size() < 2 * room) filtered.resize(2 * room);
        uint32_t* rb = filtered.data();
        uint32_t* ag = rb + room;
        const uint32_t* top = texels + (v64 >> 16) * stride + firstTexel;
        const uint32_t* bottom = top + stride;
        const uint32_t wy = static_cast<uint32_t>(v64 >> 9) & 0x7Fu, iwy = 128u - wy;
        const VU pairMask = hn::Set(du, 0x00FF00FFu);
        const VU wyV = hn::Set(du, wy), iwyV = hn::Set(du, iwy);
        int j = 0;
        for (; j + lanes <= n; j += lanes) {
            const VU t = hn::LoadU(du, top + j), b = hn::LoadU(du, bottom + j);
            hn::StoreU(hn::Add(hn::Mul(hn::And(t, pairMask), iwyV), hn::Mul(hn::And(b, pairMask), wyV)), du, rb + j);
            hn::StoreU(hn::Add(hn::Mul(hn::And(hn::ShiftRight<8>(t), pairMask), iwyV),
                               hn::Mul(hn::And(hn::ShiftRight<8>(b), pairMask), wyV)),
                       du, ag + j);
        }
        for (; j < n; ++j) {
            rb[j] = (top[j] & 0x00FF00FFu) * iwy + (bottom[j] & 0x00FF00FFu) * wy;
            ag[j] = ((top[j] >> 8) & 0x00FF00FFu) * iwy + ((bottom[j] >> 8) & 0x00FF00FFu) * wy;
        }
        filteredRb = rb;
        filteredAg = ag;
    }
    if (vectors && count >= lanes) {
        auto U = hn::Add(hn::Set(di, static_cast<int32_t>(u64)), hn::Mul(hn::Iota(di, 0), hn::Set(di, q.a)));
        auto V = hn::Add(hn::Set(di, static_cast<int32_t>(v64)), hn::Mul(hn::Iota(di, 0), hn::Set(di, q.b)));
        const auto stepU = hn::Set(di, q.a * lanes);
        const auto stepV = hn::Set(di, q.b * lanes);
        const auto strideV = hn::Set(di, stride);
        const auto weightMask = hn::Set(di, 0x7F);
        const VU pairMask = hn::Set(du, 0x00FF00FFu);
        const VU low16 = hn::Set(du, 0xFFFFu);
        const VU full = hn::Set(du, 128u);
        const VU fb = hn::Set(du, q.factors & 0xFFu), fg = hn::Set(du, (q.factors >> 8) & 0xFFu);
        const VU fr = hn::Set(du, (q.factors >> 16) & 0xFFu), fa = hn::Set(du, q.factors >> 24);
        for (; k + lanes <= count; k += lanes) {
            const auto idx = hn::Add(hn::Mul(hn::ShiftRight<16>(V), strideV), hn::ShiftRight<16>(U));
            const VU wx = hn::BitCast(du, hn::And(hn::ShiftRight<9>(U), weightMask));
            const VU wy = hn::BitCast(du, hn::And(hn::ShiftRight<9>(V), weightMask));
            const VU iwx = hn::Sub(full, wx), iwy = hn::Sub(full, wy);
            VU lrb, rrb, lag, rag;
            if (upright) {
                const int32_t first = hn::GetLane(hn::ShiftRight<16>(U));
                const auto pick = hn::IndicesFromVec(du, hn::Sub(hn::ShiftRight<16>(U), hn::Set(di, first)));
                const std::size_t at = static_cast<std::size_t>(first - firstTexel);
                lrb = hn::TableLookupLanes(hn::LoadU(du, filteredRb + at), pick);
                rrb = hn::TableLookupLanes(hn::LoadU(du, filteredRb + at + 1), pick);
                lag = hn::TableLookupLanes(hn::LoadU(du, filteredAg + at), pick);
                rag = hn::TableLookupLanes(hn::LoadU(du, filteredAg + at + 1), pick);
                if constexpr (kOp != BlendOp::Src) {
                    // Transparent texels leave the destination as it is.
                    if (hn::AllTrue(du, hn::Eq(hn::Or(hn::Or(lrb, rrb), hn::Or(lag, rag)), hn::Zero(du)))) {
                        U = hn::Add(U, stepU);
                        continue;
                    }
                }
            } else {
                const VU tl = hn::GatherIndex(du, texels, idx);
                const VU tr = hn::GatherIndex(du, texels + 1, idx);
                const VU bl = hn::GatherIndex(du, texels + stride, idx);
                const VU br = hn::GatherIndex(du, texels + stride + 1, idx);
                if constexpr (kOp != BlendOp::Src) {
                    // Transparent texels leave the destination as it is: skip the filter.
                    if (hn::AllTrue(du, hn::Eq(hn::Or(hn::Or(tl, tr), hn::Or(bl, br)), hn::Zero(du)))) {
                        U = hn::Add(U, stepU);
                        V = hn::Add(V, stepV);
                        continue;
                    }
                }
                // Vertical pass, two channels per lane (each at most 255 * 128, so no carry).
                lrb = hn::Add(hn::Mul(hn::And(tl, pairMask), iwy), hn::Mul(hn::And(bl, pairMask), wy));
                rrb = hn::Add(hn::Mul(hn::And(tr, pairMask), iwy), hn::Mul(hn::And(br, pairMask), wy));
                lag = hn::Add(hn::Mul(hn::And(hn::ShiftRight<8>(tl), pairMask), iwy),
                              hn::Mul(hn::And(hn::ShiftRight<8>(bl), pairMask), wy));
                rag = hn::Add(hn::Mul(hn::And(hn::ShiftRight<8>(tr), pairMask), iwy),
                              hn::Mul(hn::And(hn::ShiftRight<8>(br), pairMask), wy));
            }
            // Horizontal pass, one channel per lane.
            VU b = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::And(lrb, low16), iwx), hn::Mul(hn::And(rrb, low16), wx)));
            VU r = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::ShiftRight<16>(lrb), iwx), hn::Mul(hn::ShiftRight<16>(rrb), wx)));
            VU g = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::And(lag, low16), iwx), hn::Mul(hn::And(rag, low16), wx)));
            VU a = hn::ShiftRight<14>(hn::Add(hn::Mul(hn::ShiftRight<16>(lag), iwx), hn::Mul(hn::ShiftRight<16>(rag), wx)));
            if constexpr (kModulate) {
                b = MulChannelV(du, b, fb);
                g = MulChannelV(du, g, fg);
                r = MulChannelV(du, r, fr);
                a = MulChannelV(du, a, fa);
            }
            const VU s = hn::Or(hn::Or(b, hn::ShiftLeft<8>(g)), hn::Or(hn::ShiftLeft<16>(r), hn::ShiftLeft<24>(a)));
            if constexpr (kOp == BlendOp::Src) {
                hn::StoreU(s, du, dst + k);
            } else if (kOp == BlendOp::Over && hn::AllTrue(du, hn::Eq(hn::ShiftRight<24>(s), hn::Set(du, 255u)))) {
                hn::StoreU(s, du, dst + k);  // opaque samples replace the destination
            } else {
                hn::StoreU(BlendV<kOp>(du, s, hn::LoadU(du, dst + k)), du, dst + k);
            }
            U = hn::Add(U, stepU);
            V = hn::Add(V, stepV);
        }
    }
    for (; k < count; ++k) {
        const int64_t u = u64 + int64_t{k} * q.a, v = v64 + int64_t{k} * q.b;
        const uint32_t* p = texels + (v >> 16) * stride + (u >> 16);
        uint32_t s = bilinear(p[0], p[1], p[stride], p[stride + 1], static_cast<unsigned>(u >> 9) & 0x7Fu,
                              static_cast<unsigned>(v >> 9) & 0x7Fu);
        if constexpr (kModulate) s = modulate(s, q.factors);
        dst[k] = blendPixel(kOp, s, dst[k]);
    }
}

template <bool kModulate>
void RowFor(BlendOp op, const SampledQuad& q, int64_t u, int64_t v, int count, uint32_t* dst) {
    switch (op) {
        case BlendOp::Src: return RowT<BlendOp::Src, kModulate>(q, u, v, count, dst);
        case BlendOp::Over: return RowT<BlendOp::Over, kModulate>(q, u, v, count, dst);
        case BlendOp::Add: return RowT<BlendOp::Add, kModulate>(q, u, v, count, dst);
        case BlendOp::OutReverse: return RowT<BlendOp::OutReverse, kModulate>(q, u, v, count, dst);
    }
}

void InteriorRow(const SampledQuad& q, int64_t u, int64_t v, int count, BlendOp op, uint32_t* dst) {
    if (q.factors == 0xFFFFFFFFu) RowFor<false>(op, q, u, v, count, dst);
    else RowFor<true>(op, q, u, v, count, dst);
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

HWY_EXPORT(InteriorRow);
HWY_EXPORT(BlendSpan);

void interiorRow(const SampledQuad& quad, int64_t u, int64_t v, int count, BlendOp op, uint32_t* dst) {
    if (count > 0) HWY_DYNAMIC_DISPATCH(InteriorRow)(quad, u, v, count, op, dst);
}

void blendSpan(BlendOp op, const uint32_t* src, uint32_t* dst, int count) {
    if (count > 0) HWY_DYNAMIC_DISPATCH(BlendSpan)(op, src, dst, count);
}

}  // namespace engine::sample_kernels
#endif
