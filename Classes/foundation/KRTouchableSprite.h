// The drag-and-drop sprite: it takes a touch that lands on it, follows the finger in its
// parent's space and reports the start, each move and the end to its scene.
#pragma once

#include "engine/input/TouchDelegate.h"
#include "engine/render/Sprite.h"

class KRTouchableSpriteDelegate;

class KRTouchableSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded.
    static KRTouchableSprite* spriteWithFileName(const char* file);

    // Back to the values after creation: no delegate, priority 1, handler removed on exit,
    // no custom hit box, not moving, touch on.
    virtual void initSprite();
    virtual KRTouchableSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KRTouchableSpriteDelegate* d) { delegate = d; }

    // Refused while touch is off, the sprite or an ancestor is hidden, or the touch misses
    // the hit box. A hit reports the start and claims the touch.
    bool ccTouchBegan(engine::Touch* touch) override;
    // Moves the sprite by the finger's movement in the parent's space.
    void ccTouchMoved(engine::Touch* touch) override;
    // Both end a drag under way and report it.
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    virtual bool getMoveDelelgateOnExit() const { return moveDelelgateOnExit; }
    virtual void setMoveDelelgateOnExit(bool remove) { moveDelelgateOnExit = remove; }

    // Registers unless the dispatcher already holds a handler for the sprite.
    void onEnter() override;
    // Removes the handler only while moveDelelgateOnExit is set.
    void onExit() override;

    bool getTouchEnabled() const { return touchEnabled; }
    // Never registers or removes the handler; switching off ends a drag silently.
    void setTouchEnabled(bool enabled);
    // Takes effect at the next registration.
    void setTouchableSpritePriority(int priority) { touchableSpritePriority = priority; }
    int getTouchableSpritePriority() const { return touchableSpritePriority; }
    // Swallowing, at touchableSpritePriority.
    void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

    // A fixed hit box in the sprite's own space.
    void setRect(const engine::Rect& rect);
    // The custom box, or the content box grown to at least 50 x 50 about its centre.
    engine::Rect getRect() const;
    // The touch in `node`'s space (GL space when the node is null).
    engine::Point getPointInParentNode(engine::Touch* touch, engine::Node* node) const;
    // Shows the whole of another picture (through the texture cache).
    void setTouchPicture(const char* file);

    bool getIsMoving() const { return isMoving; }
    const engine::Point& getLastTouchPoint() const { return lastTouchPoint; }

private:
    KRTouchableSpriteDelegate* delegate = nullptr;  // not owned: the scene
    // The previous touch location, in the parent's space.
    engine::Point lastTouchPoint;
    int touchableSpritePriority = 1;
    bool moveDelelgateOnExit = true;
    engine::Rect customRect;
    bool hasCustomRect = false;
    bool isMoving = false;
    bool touchEnabled = true;
};
