// KRRotateSprite: the turn follows the change of the finger's angle around the sprite.
#include "foundation/KRRotateSprite.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "foundation/KRRotateSpriteDelegate.h"

#include <cmath>
#include <numbers>

namespace {
engine::TouchDispatcher& dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}

// The finger's angle seen from the centre, as the engine's clockwise degrees.
float clockwiseAngle(const engine::Point& p, const engine::Point& centre) {
    return static_cast<float>(-std::atan((p.y - centre.y) / (p.x - centre.x)) * 180.0 /
                              std::numbers::pi);
}
}  // namespace

KRRotateSprite* KRRotateSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    return engine::createWith<KRRotateSprite>(
        [&](KRRotateSprite& s) { return s.initWithFile(file) && s.initSprite(); });
}

bool KRRotateSprite::initSprite() {
    delegate = nullptr;
    lastTouchPoint = engine::Point();
    touchEnabled = true;
    return true;
}

void KRRotateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled) return;
    if (enabled) {
        // A sprite outside the scene graph must not hold a handler (and a reference).
        if (isRunning()) dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
    } else {
        dispatcher().removeDelegate(this);
    }
    touchEnabled = enabled;
}

engine::Point KRRotateSprite::touchInParent(const engine::Touch* touch) const {
    engine::Node* parent = getParent();
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool KRRotateSprite::ccTouchBegan(engine::Touch* touch) {
    lastTouchPoint = touchInParent(touch);
    if (delegate) delegate->didStartRotateSprite(this);
    return true;
}

void KRRotateSprite::ccTouchMoved(engine::Touch* touch) {
    engine::Point p = touchInParent(touch);
    engine::Point last = lastTouchPoint;
    lastTouchPoint = p;
    const engine::Point& centre = getPosition();
    float dx = p.x - centre.x;
    float dxOld = last.x - centre.x;
    // Across the vertical line through the centre the arc tangent jumps by half a turn.
    if (dx * dxOld <= 0) return;
    float change = clockwiseAngle(p, centre) - clockwiseAngle(last, centre);
    setRotation(getRotation() + change);
    engine::log("rotation------:%f, rotateAngle:%f", getRotation(), change);
    if (delegate) delegate->didRotateSprite(this);
}

void KRRotateSprite::ccTouchEnded(engine::Touch*) {
    if (delegate) delegate->didEndRotateSprite(this);
}

void KRRotateSprite::ccTouchCancelled(engine::Touch*) {}

void KRRotateSprite::onEnter() {
    engine::Sprite::onEnter();
    if (touchEnabled) dispatcher().addTargetedDelegate(this, this, kTouchPriority, false);
}

void KRRotateSprite::onExit() {
    engine::Sprite::onExit();
    dispatcher().removeDelegate(this);
}
