// A container emptied by tilting the device to the left (it turns with the tilt until it
// pours) or by a touch on it; the single accelerometer listener and a non-swallowing
// touch handler that claims every touch.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDelegate.h"
#include "engine/render/Sprite.h"

class KRPourOutAccelerateSpriteDelegate;

// Only the first orientation is acted on.
enum PourOutOrientationEnum {
    PourOutOrientationLeft = 0,
    PourOutOrientationRight = 1,
};

enum PourOutModeEnum {
    PourOutModeAccelerate = 0,  // tilt
    PourOutModeTouch = 1,       // pouring by touch has started
};

class KRPourOutAccelerateSprite : public engine::Sprite,
                                  public engine::AccelerometerDelegate,
                                  public engine::TargetedTouchDelegate {
public:
    // Null when the picture cannot be loaded. Touch and tilt are on after creation.
    static KRPourOutAccelerateSprite* spriteWithFileName(const char* file);

    virtual bool initSprite();
    virtual KRPourOutAccelerateSpriteDelegate* getDelegate() { return delegate; }
    virtual void setDelegate(KRPourOutAccelerateSpriteDelegate* d) { delegate = d; }
    bool ccTouchBegan(engine::Touch* touch) override;
    void didAccelerate(engine::Acceleration* acceleration) override;
    void onEnter() override;
    void onExit() override;

    // Clockwise degrees: the container pours by turning anticlockwise to `min`.
    void setPourOutAngleRange(float start, float min, float max);
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation);
    void setSpritePourOutMode(PourOutModeEnum mode);
    // Handler at priority 1, not swallowing; held only while the sprite is in the scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // While the sprite runs in the scene, becomes or clears the single listener.
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerStatu; }

    // The swinging arrow in the container's parent (none without a parent).
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void tipSpriteRemoveCallFunc(engine::Node* node);
    // Scenes move the arrow beside their container.
    engine::Sprite* getTipSprite() const { return tipSprite.get(); }

    // (0, 0, content width, content height), in the sprite's own space.
    engine::Rect getRect() const;
    engine::Point getPointInParentNode(const engine::Touch* touch, const engine::Node* node) const;

    PourOutOrientationEnum getPourOutOrientation() const { return pourOutOrientation; }
    PourOutModeEnum getPourOutMode() const { return pourOutMode; }
    float getMinAngle() const { return minAngle; }
    float getMaxAngle() const { return maxAngle; }
    float getTargetAngle() const { return targetAngle; }
    int getTipAngle() const { return tipAngle; }

    static constexpr int kTouchPriority = 1;
    static constexpr int kTipZOrder = 15;
    static constexpr float kTipStepSeconds = 0.01f;
    static constexpr float kTouchTurnDegreesPerSecond = 100.0f;

protected:
    void tipSwingStep(float dt);
    void touchTurnFinished();

    KRPourOutAccelerateSpriteDelegate* delegate = nullptr;  // not owned
    // In the parent's tree; kept here too, so that a parent clearing its children leaves
    // the swing step a live arrow.
    engine::RefPtr<engine::Sprite> tipSprite;
    bool touchEnabled = false;
    bool accelerometerStatu = false;
    PourOutOrientationEnum pourOutOrientation = PourOutOrientationLeft;
    PourOutModeEnum pourOutMode = PourOutModeAccelerate;
    float minAngle = 0;
    float maxAngle = 0;
    float targetAngle = 0;
    float angleStep = 0;
    float targetThreshold = 0;
    int tipMaxAngle = 0;
    int tipAngle = 0;
    bool tipRising = false;
};
