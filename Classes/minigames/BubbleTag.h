// A bubble of the fishing game: it rises from below the sea floor in half-second pushes
// until it reaches its height under the water line, then fades out and leaves a second
// later.
#pragma once

#include "engine/render/Sprite.h"

class BubbleTag : public engine::Sprite {
public:
    enum BubbleState { kRising = 0, kFading = 1 };
    static constexpr int kFadeFrames = 60;

    // "pao.png"; it rises until it reaches `topY`.
    static BubbleTag* create();
    void update(float dt) override;

    int bubbleState = kRising;
    int frameCounter = 0;
    float topY = 0;
};
