// QBBgLayer: creation from a picture and background swaps.
#include "foundation/QBBgLayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBUtilities.h"

namespace {
engine::Texture2D* cachedTexture(const char* file) {
    return file ? engine::TextureCache::instance().addImage(file) : nullptr;
}
}  // namespace

QBBgLayer* QBBgLayer::layerWithFile(const char* file) { return layerWithTexture(cachedTexture(file)); }

QBBgLayer* QBBgLayer::layerWithTexture(engine::Texture2D* texture) {
    return engine::createWith<QBBgLayer>([&](QBBgLayer& l) { return l.initWithTexture(texture); });
}

bool QBBgLayer::initWithFile(const char* file) { return initWithTexture(cachedTexture(file)); }

bool QBBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!Layer::init() || !texture) return false;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return false;
    backgroundSprite = sprite;
    addChild(sprite);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    sprite->setPosition(win.width / 2, win.height / 2);
    sprite->setScale(QBUtilities::calculateFillScaleTimes(kSizeDevice));
    return true;
}

void QBBgLayer::setBackground(engine::Texture2D* texture) {
    if (backgroundSprite && texture) backgroundSprite->setTexture(texture);
}

void QBBgLayer::setBackground(const char* file) { setBackground(cachedTexture(file)); }

engine::Texture2D* QBBgLayer::getBackgroundTexture() const {
    return backgroundSprite ? backgroundSprite->getTexture() : nullptr;
}
