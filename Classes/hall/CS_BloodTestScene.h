// The microscope: a lens steered with an on-screen joystick over a field of drifting,
// pulsing cells. No road of the game opens it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBIAPScene.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class CS_BloodTestScene : public QBIAPScene, public KRTouchableSpriteDelegate {
public:
    // "xibaobeij.jpg" at z 0, the bottom head-up layer at z 1, the scene layer at z 3 and
    // the top head-up layer at z 4; null when a part cannot be made.
    static engine::Scene* scene();
    static CS_BloodTestScene* create();
    bool init() override;
    // Stops the joystick's sound and its repeat, so nothing plays for a scene gone.
    void onExit() override;

    // The joystick: a drag on the knob starts "machine1.mp3" (again every 1.5 s), the knob
    // stays within kKnobRadius of the base's centre, and on release the sound stops and
    // the knob goes back to the centre in 0.3 s.
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // Every 1/60 s: the lens steps 6 points along each axis the knob leans along by more
    // than half of kDeadRadius, kept within its bounds; the frame follows it.
    void moveLens(float dt);
    void repeatSound(float dt);
    // "main_button.wav", then the scene is popped.
    void back(engine::Ref* sender);

    engine::Sprite* getLens() const { return lens; }
    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getJoystickBase() const { return joystickBase; }
    KRTouchableSprite* getKnob() const { return knob; }
    engine::Sprite* getCellField() const { return cellField; }
    engine::MenuItemImage* getBackItem() const { return backItem; }
    int getCellCount() const { return cellCount; }
    unsigned getSoundId() const { return soundId; }

    // The lens's bounds in design points: x within kSideMargin + half the lens width of
    // both sides, y at least that far above the bottom and kTopMargin + half the lens
    // width below the top (all times the scale factor).
    float minLensX() const;
    float maxLensX() const;
    float minLensY() const;
    float maxLensY() const;
    // The window's height in the bottom layer's points.
    float visibleHeight() const;

    static constexpr float kKnobRadius = 20.5f;
    static constexpr float kDeadRadius = 15.5f;
    static constexpr float kLensStep = 6;
    static constexpr float kSideMargin = 5;
    static constexpr float kTopMargin = 50;
    static constexpr float kSoundRepeatSeconds = 1.5f;
    static constexpr float kKnobReturnSeconds = 0.3f;
    static constexpr const char* kJoystickSound = "machine1.mp3";

private:
    void addCells();
    // The knob's offset from the base's centre, in world points.
    engine::Point knobOffset() const;
    engine::Point baseCentreInWorld() const;
    void stopSound();

    // Shared with the scene, which adds them.
    engine::RefPtr<engine::Layer> bottomLayer;
    engine::RefPtr<engine::Layer> topLayer;
    engine::Sprite* cellField = nullptr;
    engine::Sprite* frame = nullptr;
    engine::Sprite* lens = nullptr;
    engine::Sprite* joystickBase = nullptr;
    KRTouchableSprite* knob = nullptr;
    engine::Point lastKnobWorld;
    engine::MenuItemImage* backItem = nullptr;
    unsigned soundId = 0;
    int cellCount = 0;
    float scaleFactor = 1;
};
