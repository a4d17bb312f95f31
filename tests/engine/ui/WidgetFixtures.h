// Helpers for the widget tests: solid pictures known to the texture cache, sprites and
// nine-slice sprites made from them, and a scene to put widgets in.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace widget_fixtures {

// A w x h picture of one colour under a name derived from its size and colour.
inline std::string solidPicture(int w, int h, engine::Color4B c) {
    std::string name = "widget_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                       std::to_string(c.r) + "_" + std::to_string(c.g) + "_" +
                       std::to_string(c.b) + "_" + std::to_string(c.a) + ".png";
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    engine::TextureCache::instance().putPictureForTests(
        name, engine::Image::createWithPixels(w, h, std::move(rgba)));
    return name;
}

inline engine::Sprite* solidSprite(int w, int h, engine::Color4B c) {
    return engine::Sprite::create(solidPicture(w, h, c));
}

inline engine::Scale9Sprite* solidScale9(int w, int h, engine::Color4B c) {
    return engine::Scale9Sprite::create(solidPicture(w, h, c));
}

// A new scene, made the running one.
inline engine::Scene* runNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    return scene;
}

inline std::string rgba(engine::Color4B c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kOpaqueBlack{0, 0, 0, 255};

}  // namespace widget_fixtures
