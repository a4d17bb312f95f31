// MiniGameBgLayer: creation from a picture and background swaps.
#include "minigames/MiniGameBgLayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameUtil.h"

namespace {
engine::Texture2D* cachedTexture(const char* file) {
    // A null name gives a null texture instead of reaching the cache, so the callers need just one
    // null test.
    return file ? engine::TextureCache::instance().addImage(file) : nullptr;
}
}  // namespace

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const char* file) { return layerWithTexture(cachedTexture(file)); }

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(engine::Texture2D* texture) {
    // The sprite is built inside the creation callback, so a failed initWithTexture is reported
    // through its return value.
    return engine::createWith<MiniGameBgLayer>([&](MiniGameBgLayer& l) { return l.initWithTexture(texture); });
}

bool MiniGameBgLayer::initWithFile(const char* file) { return initWithTexture(cachedTexture(file)); }

bool MiniGameBgLayer::initWithTexture(engine::Texture2D* texture) {
    // A null texture fails the whole layer, so a layer that initialised has a background sprite.
    if (!Layer::init() || !texture) return false;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return false;
    background = sprite;
    addChild(sprite);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The centre comes from the real window size, while the scale is worked out from the design
    // size; the picture therefore stays centred on windows of another shape.
    sprite->setPosition(win.width / 2, win.height / 2);
    sprite->setScale(MiniGameUtil::calculateFillScaleTimes(kMiniGameSizeDevice));
    return true;
}

void MiniGameBgLayer::setBackground(engine::Texture2D* texture) {
    // A null texture keeps the picture already shown. The swap reuses the same sprite, and the
    // position and scale from initWithTexture are not worked out again here.
    if (background && texture) background->setTexture(texture);
}

// A picture that cannot be loaded arrives as null and so leaves the old background in place.
void MiniGameBgLayer::setBackground(const char* file) { setBackground(cachedTexture(file)); }

engine::Texture2D* MiniGameBgLayer::getBackgroundTexture() const {
    // The result follows the last successful swap, since it is read from the sprite and not stored
    // separately.
    return background ? background->getTexture() : nullptr;
}
