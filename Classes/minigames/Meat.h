// The steak of the turn-the-meat game. It rests 24 frames in its pan, then hops in place;
// a flip ordered while it rests makes it jump back into its pan (higher) or across to
// another pan. A jump is 13 steps, one every 6 frames, rising and falling by the same
// amount; the peak is 42 x (pans crossed + 1) points, the idle hop counting as one.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameTurnOverMeatScene;

class Meat : public engine::Sprite {
public:
    enum FlipKind { kIdle = 0, kSamePan = 1, kRight = 2, kLeft = 3 };
    static constexpr int kRestFrames = 24;
    static constexpr int kStepFrames = 6;

    // "meet1_1.png" resting in pan `pan` (1 to 4).
    static Meat* create(int pan);
    void update(float dt) override;

    // A rest that is over, or an ordered flip, starts its jump.
    void ChangeMetToJump();
    // A jump across `dx` points of `n` pans (the hops in place count 1 and 2).
    void ChangeMetToJumpProcess(float dx, int n);
    // The steak's 13 pictures of a jump of `kind`, once.
    void MeatRunJumpAction(int kind);
    // One step of the jump every 6 frames; the 13th lands.
    void MeatChangePostion();

    int flipKind = kIdle;
    int currentPan = 1;
    int steps = 0;
    int stepCount = 13;
    bool isReady = false;
    float stepX = 0;
    float velocityY = 0;
    float accelY = 0;
    int stepFrames = 0;
    bool isLanded = true;
    int restFrames = 0;

private:
    MiniGameTurnOverMeatScene* game() const;
    void land();
};
