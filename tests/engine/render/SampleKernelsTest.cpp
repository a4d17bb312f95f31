// The vector row kernel gives the very bytes of the one-pixel arithmetic, on the gathered
// path (turned quads) and on the upright one (filtered once per texel, taps picked from
// loads), for scales up to and past one texel per pixel, tinted or not, under each blend.
#include "engine/render/SampleKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using engine::BlendOp;
using engine::IntRect;
using engine::SampledQuad;
namespace k = engine::sample_kernels;

namespace {

// Premultiplied texels with transparent, translucent and opaque runs.
std::vector<uint32_t> texelGrid(int w, int h) {
    std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = (x / 5 + y) % 3 == 0 ? 0u : ((x + y) % 4 == 0 ? 255u : 40u + (x * 37 + y * 11) % 200u);
            const uint32_t r = a * ((x * 13) % 256) / 255, g = a * ((y * 29) % 256) / 255, b = a * ((x + y) % 256) / 255;
            px[static_cast<std::size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
        }
    return px;
}

TEST(SampleKernelsTest, VectorRowsMatchThePixelArithmetic) {
    const int w = 96, h = 8;
    const std::vector<uint32_t> texels = texelGrid(w, h);
    const struct Case {
        const char* name;
        double texelsPerPixel;  // along the row
        double rise;            // texels up per pixel along the row (0: upright)
        uint32_t factors;
    } cases[] = {
        {"upright, one texel per pixel", 1.0, 0, 0xFFFFFFFFu},
        {"upright, magnified 1.5", 1 / 1.5, 0, 0xFFFFFFFFu},
        {"upright, magnified 3.375, tinted", 1 / 3.375, 0, 0xC0FF8040u},
        {"upright, slightly minified", 1.01, 0, 0xFFFFFFFFu},
        {"turned", 0.6, 0.05, 0x80FFFFFFu},
    };
    const BlendOp ops[] = {BlendOp::Src, BlendOp::Over, BlendOp::Add, BlendOp::OutReverse};
    for (const Case& c : cases) {
        for (BlendOp op : ops) {
            for (double phase : {0.0, 0.37, 0.81}) {
                SCOPED_TRACE(std::string(c.name) + " op " + std::to_string(static_cast<int>(op)) + " phase " +
                             std::to_string(phase));
                SampledQuad q;
                q.texels = texels.data();
                q.stride = w;
                q.bounds = IntRect{0, 0, w, h};
                q.a = static_cast<int32_t>(std::lround(c.texelsPerPixel * 65536));
                q.b = static_cast<int32_t>(std::lround(c.rise * 65536));
                q.factors = c.factors;
                const int count = 53;  // whole vectors and a tail
                const int64_t u = std::llround((2.0 + phase) * 65536), v = std::llround((2.0 + phase / 2) * 65536);
                std::vector<uint32_t> dst(count), expected(count);
                for (int i = 0; i < count; ++i) dst[static_cast<std::size_t>(i)] = 0x80402010u + static_cast<uint32_t>(i) * 0x01010101u;
                expected = dst;
                for (int i = 0; i < count; ++i) {
                    const int64_t pu = u + int64_t{i} * q.a, pv = v + int64_t{i} * q.b;
                    const uint32_t* p = q.texels + (pv >> 16) * w + (pu >> 16);
                    uint32_t s = k::bilinear(p[0], p[1], p[w], p[w + 1], static_cast<unsigned>(pu >> 9) & 0x7Fu,
                                             static_cast<unsigned>(pv >> 9) & 0x7Fu);
                    if (q.factors != 0xFFFFFFFFu) s = k::modulate(s, q.factors);
                    expected[static_cast<std::size_t>(i)] = k::blendPixel(op, s, expected[static_cast<std::size_t>(i)]);
                }
                k::interiorRow(q, u, v, count, op, dst.data());
                EXPECT_EQ(dst, expected);
            }
        }
    }
}

}  // namespace
