// The jumper game's figure: it bounces on the spot until a launch is asked for, then flies;
// tilting steers it and it wraps round the screen's sides. Its height is the game's score.
#pragma once

#include "engine/render/Sprite.h"

class JumpGameLayer;

class Jumper : public engine::Sprite {
public:
    enum JumpState { kIdle = 0, kLaunchRequested = 1, kFlying = 2 };
    static constexpr float kGravity = 0.25f;
    static constexpr float kStartSpeed = 8;
    static constexpr float kLaunchSpeed = 18;
    static constexpr float kFlyingBounceSpeed = 9;

    static Jumper* create(JumpGameLayer* layer);
    // Runs only while the game is playing.
    void update(float dt) override;

    // The bounce's frames, dh1 to dh5 at 0.1 s.
    void playBounce();
    // A prop's kick: dh5, dh4, dh5 at 0.05 s.
    void playKick();

    engine::Sprite* pictureSprite = nullptr;  // a child
    float ySpeed = kStartSpeed;
    float xSpeed = 0;
    int jumpState = kIdle;
    float bounceSpeed = kStartSpeed;
    float fallStartY = 0;

private:
    void YSpeedUpdate();
    void comfirmGameOver();

    JumpGameLayer* layer = nullptr;  // the parent
};
