// The vector row kernel gives the very bytes of the one-pixel arithmetic, on the gathered
// path (turned quads) and on the upright one (filtered once per texel, taps picked from
// loads), for scales up to and past one texel per pixel, tinted or not, under each blend;
// whole rows too, across clamped and transparent edges, on every instruction set the
// processor has, without reading a byte beyond the texels.
#include "engine/render/SampleKernels.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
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
            // Transparent texels come in runs of five: x 0..4 in row 0 give (0 + 0) % 3 == 0.
            // Elsewhere every fourth texel is opaque, as at (8, 0), and the rest have alpha
            // 40..239, as 225 at (5, 0).
            const uint32_t a = (x / 5 + y) % 3 == 0 ? 0u : ((x + y) % 4 == 0 ? 255u : 40u + (x * 37 + y * 11) % 200u);
            // Multiplying by alpha and dividing by 255 keeps each colour at or below alpha, as
            // premultiplied pixels need.
            const uint32_t r = a * ((x * 13) % 256) / 255, g = a * ((y * 29) % 256) / 255, b = a * ((x + y) % 256) / 255;
            // Packed as alpha, red, green, blue from the highest byte down.
            px[static_cast<std::size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
        }
    return px;
}

TEST(SampleKernelsTest, VectorRowsMatchThePixelArithmetic) {
    // Large enough that no sample leaves the grid, since the expected values are read without edge
    // handling. The longest row ends near column 2.81 + 52 * 1.01 = 55.3, and the turned one near
    // row 5.0, whose lower neighbour is row 6 of 0..7.
    const int w = 96, h = 8;
    const std::vector<uint32_t> texels = texelGrid(w, h);
    const struct Case {
        const char* name;
        double texelsPerPixel;  // along the row
        double rise;            // texels up per pixel along the row (0: upright)
        // All ones means untinted; the check further down skips modulate for that value.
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
                // Only the step along a row is set. interiorRow is given its starting position
                // directly, so the column step and the offset play no part.
                SampledQuad q;
                q.texels = texels.data();
                q.stride = w;
                q.bounds = IntRect{0, 0, w, h};
                // Steps and positions are 16.16 fixed point: 1 / 1.5 texels per pixel becomes
                // 43691.
                q.a = static_cast<int32_t>(std::lround(c.texelsPerPixel * 65536));
                q.b = static_cast<int32_t>(std::lround(c.rise * 65536));
                q.factors = c.factors;
                // 53 leaves a remainder for vectors of 4, 8 or 16 pixels: 13 * 4 + 1, 6 * 8 + 5
                // and 3 * 16 + 5.
                const int count = 53;  // whole vectors and a tail
                const int64_t u = std::llround((2.0 + phase) * 65536), v = std::llround((2.0 + phase / 2) * 65536);
                std::vector<uint32_t> dst(count), expected(count);
                // Each channel rises by one per pixel without carrying into the next: the top byte
                // goes from 128 to 180. A result written to the wrong pixel therefore meets a
                // different background.
                for (int i = 0; i < count; ++i) dst[static_cast<std::size_t>(i)] = 0x80402010u + static_cast<uint32_t>(i) * 0x01010101u;
                expected = dst;
                for (int i = 0; i < count; ++i) {
                    const int64_t pu = u + int64_t{i} * q.a, pv = v + int64_t{i} * q.b;
                    // The bits above 16 pick the top-left texel of the four being mixed; the
                    // others are one to the right, one row on, and both.
                    const uint32_t* p = q.texels + (pv >> 16) * w + (pu >> 16);
                    // The weights are the top seven bits of the fraction. For u = 2.37 the fixed
                    // value is 155320, and 155320 >> 9 is 303, which masks to 47 of 128.
                    uint32_t s = k::bilinear(p[0], p[1], p[w], p[w + 1], static_cast<unsigned>(pu >> 9) & 0x7Fu,
                                             static_cast<unsigned>(pv >> 9) & 0x7Fu);
                    // The tint comes after filtering and before blending, and the vector kernel
                    // must round in that same order to match.
                    if (q.factors != 0xFFFFFFFFu) s = k::modulate(s, q.factors);
                    expected[static_cast<std::size_t>(i)] = k::blendPixel(op, s, expected[static_cast<std::size_t>(i)]);
                }
                k::interiorRow(q, u, v, count, op, dst.data());
                EXPECT_EQ(dst, expected);
            }
        }
    }
}

// Texels laid against an inaccessible page, before or after them, so a read past either
// end faults even where the sanitizer does not look (vector gathers).
class GuardedTexels {
public:
    // Lays out one closed page, the data pages, and another closed page. 476 bytes on 4096-byte
    // pages need one data page: the texels start at offset 4096, or at 8192 - 476 = 7716 when laid
    // against the end. The unused part of the data page stays readable, so each layout catches
    // overruns on one side only.
    GuardedTexels(const std::vector<uint32_t>& texels, bool againstEnd) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t bytes = texels.size() * sizeof(uint32_t);
        // Rounds up to whole pages, since protection works by the page.
        const std::size_t pages = (bytes + page - 1) / page;
        size_ = (pages + 2) * page;
        void* block = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::runtime_error("mmap");
        base_ = static_cast<uint8_t*>(block);
        mprotect(base_, page, PROT_NONE);
        mprotect(base_ + (pages + 1) * page, page, PROT_NONE);
        uint8_t* at = againstEnd ? base_ + (pages + 1) * page - bytes : base_ + page;
        std::memcpy(at, texels.data(), bytes);
        data_ = reinterpret_cast<const uint32_t*>(at);
    }
    // Unmaps the guards together with the texels, so a pointer from data() must not outlive this
    // object.
    ~GuardedTexels() { munmap(base_, size_); }
    // A copy would unmap the same block a second time.
    GuardedTexels(const GuardedTexels&) = delete;
    GuardedTexels& operator=(const GuardedTexels&) = delete;
    const uint32_t* data() const { return data_; }

private:
    uint8_t* base_ = nullptr;
    std::size_t size_ = 0;
    const uint32_t* data_ = nullptr;
};

TEST(SampleKernelsTest, WholeRowsMatchThePixelArithmeticAcrossEdgesOnEveryInstructionSet) {
    const int w = 17, h = 7;
    const std::vector<uint32_t> grid = texelGrid(w, h);
    const struct Case {
        const char* name;
        double degrees;
        // The inverse of the step used for sampling: 1.5 pixels per texel means moving 0.667
        // texels for each pixel.
        double pixelsPerTexel;
        bool mirrored;
    } cases[] = {
        {"upright, one texel per pixel", 0, 1.0, false},
        {"upright, magnified 1.5", 0, 1.5, false},
        {"upright, magnified 3.375", 0, 3.375, false},
        {"upright, minified", 0, 0.6, false},
        {"upright, mirrored", 0, 1.5, true},
        {"turned 31", 31, 1.4, false},
        {"turned back 172", 172, 0.9, false},
        {"quarter turn", 90, 1.3, false},
    };
    // Texels outside the inner rect still exist in memory with colours of their own, so using one
    // by mistake gives wrong bytes where the guard pages would stay silent.
    const struct Edge {
        const char* name;
        bool transparent;
        IntRect bounds;
    } edges[] = {
        {"clamped", false, {0, 0, w, h}},
        {"transparent", true, {0, 0, w, h}},
        {"transparent inner rect", true, {2, 1, w - 3, h - 2}},
    };
    // The tint 0xB0FF6020 has four different bytes, so mixing up two channels changes the result.
    const struct Blend {
        BlendOp op;
        uint32_t factors;
        const char* name;
    } blends[] = {
        {BlendOp::Src, 0xFFFFFFFFu, "src"},
        {BlendOp::Src, 0xB0FF6020u, "src tinted"},
        {BlendOp::Over, 0xFFFFFFFFu, "over"},
        {BlendOp::Over, 0xB0FF6020u, "over tinted"},
        {BlendOp::Add, 0xC0C0C0C0u, "add faded"},
        {BlendOp::OutReverse, 0xFFFFFFFFu, "out-reverse"},
    };
    // Has to exceed the largest reach below, which is 44 at 3.375 pixels per texel; rows and
    // columns then start at 46 and stay positive.
    const int kSpan = 90;  // pixels each side of the texels' centre
    // Every run's pixels before and after, worked out once by the one-pixel arithmetic.
    struct Check {
        // Names the case in a failure message, since the checks run long after the loops that
        // built them.
        std::string what;
        // Points at the plain grid while the expected pixels are worked out; the vector run swaps
        // in guarded texels on its own copy.
        SampledQuad quad;
        int x, y;
        BlendOp op;
        std::vector<uint32_t> before, expected;
    };
    std::vector<Check> checks;
    for (const Case& c : cases)
        for (const Edge& e : edges)
            for (const Blend& blend : blends) {
                // Local pixels to texels: about the texels' centre, at a sub-pixel phase.
                const double r = c.degrees * M_PI / 180.0, s = 1 / c.pixelsPerTexel;
                SampledQuad q;
                q.texels = grid.data();
                q.stride = w;
                q.bounds = e.bounds;
                q.transparentBeyond = e.transparent;
                q.factors = blend.factors;
                // Mirroring negates only this step, so the row walks the texels from right to
                // left. At a quarter turn it rounds to 0 and the row walks along a texel column,
                // moved by b alone.
                q.a = static_cast<int32_t>(std::lround(std::cos(r) * s * (c.mirrored ? -65536 : 65536)));
                q.b = static_cast<int32_t>(std::lround(std::sin(r) * s * 65536));
                q.c = static_cast<int32_t>(std::lround(-std::sin(r) * s * 65536));
                q.d = static_cast<int32_t>(std::lround(std::cos(r) * s * 65536));
                // Taking off (a + c) * kSpan cancels the steps to pixel (90, 90), so the texels'
                // centre, moved by 0.29 to column 8.79, falls around that pixel at every angle and
                // scale.
                q.tx = static_cast<int32_t>(std::lround((w / 2.0 + 0.29) * 65536)) - (q.a + q.c) * kSpan;
                q.ty = static_cast<int32_t>(std::lround((h / 2.0 + 0.13) * 65536)) - (q.b + q.d) * kSpan;
                // Rows through and past the texels: the whole row, and short runs (partial
                // vectors) starting here and there.
                const int reach = static_cast<int>(std::ceil((w + h) * c.pixelsPerTexel / 2)) + 3;
                // The counts 7, 9 and 17 fall just beside 8 and 16, and 1 and 3 are shorter than a
                // vector of four.
                const struct Run {
                    int x, count;
                } runs[] = {{kSpan - reach, 2 * reach}, {kSpan - reach + 1, 1}, {kSpan - 5, 3},
                            {kSpan - reach + 2, 7}, {kSpan + 1, 9}, {kSpan - 2, 17}};
                for (int y = kSpan - reach; y <= kSpan + reach; ++y)
                    for (const Run& run : runs) {
                        Check check{std::string(c.name) + ", " + e.name + ", " + blend.name + ", row " +
                                        std::to_string(y) + " from " + std::to_string(run.x) + ", " +
                                        std::to_string(run.count) + " pixels",
                                    q, run.x, y, blend.op, {}, {}};
                        // The background varies with both column and row. The remainder stays
                        // below 0x7F7F7F7F, so adding it to 0x80402010 can't overflow 32 bits.
                        for (int i = 0; i < run.count; ++i)
                            check.before.push_back(0x80402010u + static_cast<uint32_t>(i * 7 + y) * 0x01030507u % 0x7F7F7F7Fu);
                        check.expected = check.before;
                        // Every pixel finds its position from rowStart on its own, so a run that
                        // starts mid-row or steps along in vectors must land on the very same
                        // positions.
                        for (int i = 0; i < run.count; ++i) {
                            int64_t u, v;
                            k::rowStart(q, run.x + i, y, u, v);
                            uint32_t& px = check.expected[static_cast<std::size_t>(i)];
                            px = k::blendPixel(blend.op, k::sampleAt(q, u, v), px);
                        }
                        checks.push_back(std::move(check));
                    }
            }
    // The values do not depend on where the texels lie: alternate between the layouts.
    const GuardedTexels startGuarded(grid, false), endGuarded(grid, true);
    // Covers the instruction sets that were both compiled in and found on this processor.
    for (int64_t target : hwy::SupportedAndGeneratedTargets()) {
        // Limits Highway's dispatch to this one target, so the sampleRow call below runs that
        // version.
        hwy::SetSupportedTargetsForTest(target);
        for (std::size_t n = 0; n < checks.size(); ++n) {
            const Check& check = checks[n];
            SampledQuad q = check.quad;
            // Odd checks use the texels laid against the end and even ones those at the start, so
            // each instruction set meets both guards.
            q.texels = (n % 2 ? endGuarded : startGuarded).data();
            std::vector<uint32_t> dst = check.before;
            engine::sampleRow(q, check.x, check.y, static_cast<int>(dst.size()), check.op, dst.data());
            ASSERT_EQ(dst, check.expected) << hwy::TargetName(target) << ": " << check.what;
        }
    }
    // Zero lifts the restriction, so later tests in the process get the normal choice of target
    // again.
    hwy::SetSupportedTargetsForTest(0);
}

}  // namespace
