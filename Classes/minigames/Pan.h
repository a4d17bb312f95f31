// One frying pan of the turn-the-meat game: its flickering fire and its pan picture, which
// sizzles (seven pictures over 23 frames) when the steak in it is flipped.
#pragma once

#include "engine/render/Sprite.h"

class Pan : public engine::Sprite {
public:
    static constexpr int kFirstTag = 11;

    // A pan without a picture of its own at (0, 0); the fire at `fireAt` and the pan
    // picture just above it. Null when the pictures cannot be loaded.
    static Pan* create(const engine::Point& fireAt);
    void update(float dt) override;

    // Runs from the next playing frame.
    void startSizzling() { isSizzling = true; }

    engine::Sprite* fireSprite = nullptr;  // children
    engine::Sprite* panSprite = nullptr;
    bool isSizzling = false;
    int sizzleFrames = 0;
};
