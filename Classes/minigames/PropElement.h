// The brick game's pick-ups and the rocket: an extra ball (kind 1) or a rocket pick-up
// (kind 2) falls until the paddle catches it; the rocket (kind 3) rides the paddle until a
// tap fires it straight up through the bricks.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameBreakOutScene;

class PropElement : public engine::Sprite {
public:
    enum Kind { kExtraBall = 1, kRocketPickUp = 2, kRocket = 3 };
    enum RocketState { kOnPaddle = 1, kFlying = 2 };
    static constexpr float kDropSpeed = 1.5f;
    static constexpr float kRocketSpeed = 2;

    static PropElement* create(MiniGameBreakOutScene* game, const char* picture, int kind);
    void update(float dt) override;
    // The rocket's part of a frame: riding the paddle, or flying and leaving at the top.
    void RocketProcess();

    int propKind = kExtraBall;
    float fallSpeed = 0;
    bool isFalling = false;
    int rocketState = kOnPaddle;

private:
    void caught();

    MiniGameBreakOutScene* game = nullptr;  // the parent
};
