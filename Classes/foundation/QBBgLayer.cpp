// QBBgLayer: creation from a picture and background swaps.
#include "foundation/QBBgLayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBUtilities.h"

#include <cmath>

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

void QBBgLayer::onEnter() {
    engine::Layer::onEnter();
    coverWindow();
}

void QBBgLayer::coverWindow() {
    engine::Node* parent = getParent();
    engine::Node* scene = parent;
    while (scene && !dynamic_cast<engine::Scene*>(scene)) scene = scene->getParent();
    float scale = 1;
    engine::Point origin(0, 0);
    if (parent && parent != scene) {
        // The parents' placing in the scene's space (a scene in a transition moves as a
        // whole): a point q of the parent lands on origin + scale * q. Layers are placed
        // unrotated with one scale for both axes.
        const auto inScene = [&](const engine::Point& point) {
            const engine::Point world = parent->convertToWorldSpace(point);
            return scene ? scene->convertToNodeSpace(world) : world;
        };
        origin = inScene(engine::Point(0, 0));
        scale = inScene(engine::Point(1, 0)).x - origin.x;
    }
    if (scale <= 0 || std::fabs(scale - 1) < 1e-4f) {
        // Unscaled parents (the scene itself, the drawing scene's picture node) keep the
        // picture where they put it; undo an earlier placing made for a scaled layer.
        if (placedInLayer) {
            setScale(1);
            setPosition(engine::Point(0, 0));
            placedInLayer = false;
        }
        return;
    }
    setAnchorPoint(engine::Point(0, 0));
    ignoreAnchorPointForPosition(true);
    setScale(1 / scale);
    setPosition(engine::Point(-origin.x / scale, -origin.y / scale));
    placedInLayer = true;
}
