// KRTouchableSprite: the hit box, the drag in the parent's space, and a registration that
// follows the sprite's life in the scene.
#include "foundation/KRTouchableSprite.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBUtilities.h"

#include <algorithm>

namespace {
engine::TouchDispatcher& dispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}
}  // namespace

KRTouchableSprite* KRTouchableSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    return engine::createWith<KRTouchableSprite>([&](KRTouchableSprite& sprite) {
        // A failed load returns false before initSprite, and the caller then gets null.
        if (!sprite.initWithFile(file)) return false;
        sprite.initSprite();
        return true;
    });
}

// Only fields are reset. A handler already held by the dispatcher stays there with its old
// priority.
void KRTouchableSprite::initSprite() {
    delegate = nullptr;
    lastTouchPoint = engine::Point();
    touchableSpritePriority = 1;
    moveDelelgateOnExit = true;
    customRect = engine::Rect();
    hasCustomRect = false;
    isMoving = false;
    touchEnabled = true;
}

// --- registration -----------------------------------------------------------------------

void KRTouchableSprite::onEnter() {
    Sprite::onEnter();
    // With moveDelelgateOnExit off the handler outlives onExit, so entering again must not add a
    // second one.
    if (!dispatcher().hasDelegate(this)) registerWithTouchDispatcher();
}

void KRTouchableSprite::onExit() {
    Sprite::onExit();
    if (moveDelelgateOnExit) unregisterWithTouchDispatcher();
}

// The handler is registered whether or not touch is enabled; ccTouchBegan does the refusing.
void KRTouchableSprite::registerWithTouchDispatcher() {
    dispatcher().addTargetedDelegate(this, this, touchableSpritePriority, true);
}

void KRTouchableSprite::unregisterWithTouchDispatcher() {
    dispatcher().removeDelegate(this);
}

void KRTouchableSprite::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    // Later move and end events of the same touch are then ignored, even if touch is switched on
    // again before the finger lifts.
    if (!enabled) isMoving = false;
}

// --- geometry ---------------------------------------------------------------------------

void KRTouchableSprite::setRect(const engine::Rect& rect) {
    customRect = rect;
    // A separate flag marks the box as custom, so even an empty rectangle replaces the computed
    // one.
    hasCustomRect = true;
}

engine::Rect KRTouchableSprite::getRect() const {
    if (hasCustomRect) return customRect;
    // The minimum side doubles to 100 when high retina images are shown. With a minimum of 50,
    // content of 30 x 80 gives (-10, 0, 50, 80): the width grows by 10 on each side and the height
    // stays.
    const float minimum = QBUtilities::shouldShowHighRetinaImages() ? 100.0f : 50.0f;
    const engine::Size& content = getContentSize();
    const float w = std::max(content.width, minimum);
    const float h = std::max(content.height, minimum);
    return engine::Rect((content.width - w) / 2, (content.height - h) / 2, w, h);
}

engine::Point KRTouchableSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) const {
    return node ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
}

// A null name or a failed load leaves the current picture in place.
void KRTouchableSprite::setTouchPicture(const char* file) {
    if (!file) return;
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(file);
    if (texture) setTextureWithFullRect(texture);
}

// --- touch ------------------------------------------------------------------------------

bool KRTouchableSprite::ccTouchBegan(engine::Touch* touch) {
    if (!touchEnabled || !isVisibleWithAncestors()) return false;
    // Set before the report, so the delegate already sees the sprite as moving.
    isMoving = getRect().containsPoint(convertTouchToNodeSpace(touch));
    if (!isMoving) return false;
    if (delegate) delegate->didStartMovingSprite(this);
    // The report may have taken the sprite out of the scene (the dispatcher keeps it alive
    // for this call): then the drag is over before it began, and the touch stays claimed
    // so that nothing behind gets it.
    if (!getParent()) {
        isMoving = false;
        return true;
    }
    // Taken after the report and from the current parent, so a delegate that moves the sprite to
    // another parent still gets a drag measured in the right space.
    lastTouchPoint = getPointInParentNode(touch, getParent());
    return true;
}

void KRTouchableSprite::ccTouchMoved(engine::Touch* touch) {
    if (!touchEnabled || !isMoving) return;
    engine::Node* parent = getParent();
    // Taken out of the scene during the drag (its handler kept): nothing to move within.
    if (!parent) return;
    const engine::Point now = getPointInParentNode(touch, parent);
    // Moving by the difference keeps the finger's grip on the same spot. With the sprite at (90,
    // 95), a finger going from (100, 100) to (110, 100) puts it at (100, 95), not under the
    // finger.
    setPosition(getPosition() + (now - lastTouchPoint));
    // Updated before the report, so a position the delegate sets there is kept and the next move
    // adds to it.
    lastTouchPoint = now;
    if (delegate) delegate->didMoveSprite(this);
}

void KRTouchableSprite::ccTouchEnded(engine::Touch*) {
    if (!touchEnabled || !isMoving) return;
    // Cleared first, so the delegate sees the drag as finished and a repeated end reports nothing.
    isMoving = false;
    if (delegate) delegate->didEndMovingSprite(this);
}

// A cancelled touch reports the same end as a lifted finger, so the delegate cannot tell them
// apart.
void KRTouchableSprite::ccTouchCancelled(engine::Touch* touch) {
    ccTouchEnded(touch);
}
