// A shell on the fishing game's sea floor: it fades in, starts opening and closing after
// 90 frames (from then on it can be hooked during play), and fades away at the end of its
// life. A hooked shell flies into the boat and scores 10.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameFishingScene;

class ShellTag : public engine::Sprite {
public:
    enum ShellState { kLying = 0, kOnHook = 1, kFlying = 2, kFading = 3 };
    static constexpr int kOpenFrames = 90;
    static constexpr int kFadeFrames = 90;

    // "beike1.png", lying for `lifeFrames` frames.
    static ShellTag* create(int lifeFrames);
    void update(float dt) override;

    int shellState = kLying;
    int lifeFrames = 0;
    int frameCounter = 0;

private:
    MiniGameFishingScene* game() const;
    void lie(MiniGameFishingScene* scene);
};
