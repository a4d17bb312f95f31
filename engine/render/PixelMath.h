// Exact 8-bit arithmetic shared by the codecs, surfaces and the compositor.
#pragma once

#include <cstdint>

namespace engine {

// round(a * b / 255) for bytes, exact for every input pair.
constexpr uint8_t mulDiv255(unsigned a, unsigned b) {
    unsigned t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// Straight colour channel to premultiplied.
constexpr uint8_t premultiply(uint8_t c, uint8_t a) { return mulDiv255(c, a); }

// Premultiplied channel back to straight; a premultiplied value never exceeds its alpha,
// but clamp anyway so foreign buffers cannot overflow.
constexpr uint8_t unpremultiply(uint8_t c, uint8_t a) {
    if (a == 0) return 0;
    unsigned v = (c * 255u + a / 2u) / a;
    return static_cast<uint8_t>(v > 255u ? 255u : v);
}

// Native-endian 0xAARRGGBB, the layout of every pixel surface.
constexpr uint32_t packArgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

}  // namespace engine
