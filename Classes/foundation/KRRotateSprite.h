// A sprite turned by dragging a finger around its position (the oven and stove knobs).
// It claims every touch without a hit test and without swallowing.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/render/Sprite.h"

class KRRotateSpriteDelegate;

class KRRotateSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded. Touch is on after creation.
    static KRRotateSprite* spriteWithFileName(const char* file);

    virtual bool initSprite();
    // Registers (priority 1, not swallowing) or removes the handler; the same value again
    // does nothing. While the sprite is outside the scene graph only the value is kept:
    // entering registers it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    virtual KRRotateSpriteDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(KRRotateSpriteDelegate* d) { delegate = d; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    void onEnter() override;
    void onExit() override;

    static constexpr int kTouchPriority = 1;

protected:
    // The touch in the parent's space, where the sprite's position is the turn's centre.
    engine::Point touchInParent(const engine::Touch* touch) const;

    KRRotateSpriteDelegate* delegate = nullptr;  // not owned
    engine::Point lastTouchPoint;
    bool touchEnabled = false;
};
