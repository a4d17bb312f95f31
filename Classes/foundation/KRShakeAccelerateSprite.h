// A shaker emptied by shaking the device (any axis at 1.5 g or more, checked every frame)
// or by a touch on it; the single accelerometer listener and a non-swallowing touch
// handler that claims every touch.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDelegate.h"
#include "engine/render/Sprite.h"

class KRShakeAccelerateSpriteDelegate;

class KRShakeAccelerateSprite : public engine::Sprite,
                                public engine::AccelerometerDelegate,
                                public engine::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded. Tilt is on and touch off after creation.
    static KRShakeAccelerateSprite* spriteWithFileName(const char* file);

    virtual bool initSprite();
    virtual KRShakeAccelerateSpriteDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(KRShakeAccelerateSpriteDelegate* d) { delegate = d; }
    bool ccTouchBegan(engine::Touch* touch) override;
    void didAccelerate(engine::Acceleration* acceleration) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Handler at priority 1, not swallowing; held only while the sprite is in the scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // While the sprite runs in the scene, becomes or clears the single listener.
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerStatu; }

    // Two bobbing arrows in the shaker's parent (none without a parent); stopping hides them.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    engine::Sprite* getLeftTipSprite() const { return leftTipSprite.get(); }
    engine::Sprite* getRightTipSprite() const { return rightTipSprite.get(); }
    const engine::Point& getLeftTipBase() const { return leftTipBase; }
    const engine::Point& getRightTipBase() const { return rightTipBase; }

    // (0, 0, content width, content height), in the sprite's own space.
    engine::Rect getRect() const;
    engine::Point getPointInParentNode(const engine::Touch* touch, const engine::Node* node) const;

    static constexpr int kTouchPriority = 1;
    static constexpr int kTipZOrder = 2;
    static constexpr float kTipStepSeconds = 0.01f;

protected:
    void tipBobStep(float dt);
    void placeTips();
    void dropTips();

    KRShakeAccelerateSpriteDelegate* delegate = nullptr;  // not owned
    bool touchEnabled = false;
    bool accelerometerStatu = false;
    float accelX = 0, shakeThresholdX = 0;
    float accelY = 0, shakeThresholdY = 0;
    float accelZ = 0, shakeThresholdZ = 0;
    // In the parent's tree; kept here too, so that the bob step never meets a freed arrow.
    engine::RefPtr<engine::Sprite> leftTipSprite, rightTipSprite;
    engine::Point leftTipBase, rightTipBase;
    int tipMaxOffset = 0;
    int tipOffset = 0;
    bool tipRising = false;
};
