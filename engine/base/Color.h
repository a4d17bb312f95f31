// Colours in bytes and floats, and the blend-function pair of a drawn node.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
};

// A channel or opacity in [0, 1] as a byte, rounded; out-of-range values (NaN too) clamp.
inline uint8_t unitToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

// Blend factors, named by their GL values so that the game's (source, destination) pairs read as GL names them.
enum BlendFactor : unsigned int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 0x0300,
    kBlendOneMinusSrcColor = 0x0301,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendOneMinusDstAlpha = 0x0305,
    kBlendDstColor = 0x0306,
    kBlendOneMinusDstColor = 0x0307,
};

struct BlendFunc {
    unsigned int src = kBlendOne;
    unsigned int dst = kBlendOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

// Premultiplied "over": the default of every drawn node.
constexpr BlendFunc kBlendPremultipliedOver{kBlendOne, kBlendOneMinusSrcAlpha};

}  // namespace engine
