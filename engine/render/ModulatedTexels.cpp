// ModulatedTexels: the multiply is exact per byte, so sampling afterwards equals sampling
// first and modulating the sample, up to rounding.
#include "engine/render/ModulatedTexels.h"

#include "engine/render/ImageLimits.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Surface.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Two channels at a time: bytes 0 and 2 of `p` times bytes 0 and 2 of `f`, over 255.
inline uint32_t mulPair(uint32_t p, uint32_t f0, uint32_t f2) {
    // Adding 128 and then folding the high byte back in gives the rounded quotient by 255 without
    // dividing. For 200 times 128: 25600 + 128 = 25728, plus its high byte 100 is 25828, and the
    // shift leaves 100.
    uint32_t lo = (p & 0xFFu) * f0 + 128u;
    uint32_t hi = ((p >> 16) & 0xFFu) * f2 + 128u;
    lo = (lo + (lo >> 8)) >> 8;
    hi = (hi + (hi >> 8)) >> 8;
    return lo | (hi << 16);
}

}  // namespace

pixman_image_t* ModulatedTexels::prepare(const Surface& source, const IntRect& region,
                                         uint32_t factors, bool clampBeyondEdges) {
    IntRect r = clampBeyondEdges ? region : region.intersect(source.bounds());
    if (r.empty() || source.empty() || !imageSizeAllowed(r.width(), r.height())) return nullptr;
    // The clamp flag needs no place in this test: a region inside the source yields the same
    // texels either way, and one reaching outside can only have come from a clamping call.
    if (image_ && sourceStamp_ == source.stamp() && region_ == r && factors_ == factors)
        return image_.get();
    int w = r.width(), h = r.height();
    if (!image_ || w != width_ || h != height_) {
        // The image wraps the memory of pixels_, so it is dropped before the resize can move that
        // memory. If creation fails, image_ stays null and the next call comes through here again.
        image_.reset();
        pixels_.resize(static_cast<std::size_t>(w) * h);
        image_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels_.data(), w * 4));
        if (!image_) return nullptr;
        width_ = w;
        height_ = h;
    }
    uint32_t fb = factors & 0xFFu, fg = (factors >> 8) & 0xFFu, fr = (factors >> 16) & 0xFFu,
             fa = factors >> 24;
    for (int y = 0; y < h; ++y) {
        uint32_t* dst = pixels_.data() + static_cast<std::size_t>(y) * w;
        if (clampBeyondEdges) {
            const uint32_t* row = source.row(std::clamp(r.y0 + y, 0, source.height() - 1));
            for (int x = 0; x < w; ++x) {
                uint32_t p = row[std::clamp(r.x0 + x, 0, source.width() - 1)];
                // A fully zero texel stays zero under any factors, so it skips the multiply.
                dst[x] = factors == 0xFFFFFFFFu || p == 0
                             ? p
                             : mulPair(p, fb, fr) | (mulPair(p >> 8, fg, fa) << 8);
            }
            continue;
        }
        const uint32_t* src = source.row(r.y0 + y) + r.x0;
        if (factors == 0xFFFFFFFFu) {
            std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            uint32_t p = src[x];
            if (p == 0) {
                dst[x] = 0;
                continue;
            }
            // Shifting right by 8 brings green and alpha into bytes 0 and 2, where mulPair expects
            // them; the shift left returns them to their places.
            dst[x] = mulPair(p, fb, fr) | (mulPair(p >> 8, fg, fa) << 8);
        }
    }
    sourceStamp_ = source.stamp();
    region_ = r;
    factors_ = factors;
    return image_.get();
}

}  // namespace engine
