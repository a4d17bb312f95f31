// The bird of the bird game: it glides to the right before the start, then flies with its
// own vertical speed (gravity pulls it down, holding a finger lifts it), is kept below the
// top of the window, and is down once it touches the bottom during play.
#pragma once

#include "engine/render/Sprite.h"

class BirdFlyGameLayer;
class MiniGameBirdFlyScene;

class Bird : public engine::Sprite {
public:
    enum FlightState { kGliding = 0, kFlying = 1, kDown = 2 };
    static constexpr float kGravity = 0.5f;
    // The band under the window's top the bird may not climb into.
    static constexpr float kTopMargin = 100;

    // No picture of its own: "n1.png" flapping on its child.
    static Bird* create();
    void update(float dt) override;

    void YSpeedUpdate();
    void comfirmGameOver();
    // The flapping stops (down, or struck).
    void stopFlapping();

    engine::Sprite* pictureSprite = nullptr;  // a child
    float speedY = 0;
    float speedX = 0;
    int flightState = kGliding;

private:
    BirdFlyGameLayer* gameLayer() const;
};
