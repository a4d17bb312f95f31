// Small generated pictures for the render-node tests, registered with the texture cache.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace render_fixtures {

// A w x h picture of one premultiplied colour, known to the texture cache as `name`.
inline void putSolidPicture(const std::string& name, int w, int h, engine::Color4B c) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    engine::TextureCache::instance().putPictureForTests(
        name, engine::Image::createWithPixels(w, h, std::move(rgba)));
}

// A sprite of a fresh solid picture (its name is derived from size and colour).
inline engine::Sprite* solidSprite(int w, int h, engine::Color4B c) {
    std::string name = "fixture_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                       std::to_string(c.r) + "_" + std::to_string(c.g) + "_" +
                       std::to_string(c.b) + "_" + std::to_string(c.a) + ".png";
    putSolidPicture(name, w, h, c);
    return engine::Sprite::create(name);
}

// "r,g,b,a", so that pixel comparisons print readably.
inline std::string rgba(engine::Color4B c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kClear{0, 0, 0, 0};
constexpr engine::Color4B kOpaqueBlack{0, 0, 0, 255};

}  // namespace render_fixtures
