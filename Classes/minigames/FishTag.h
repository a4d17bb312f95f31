// A fish of the fishing game: it swims across the sea and is replaced by a new one when it
// has left; the first fish the dropping or reeling hook touches hangs on the hook while it
// is reeled in, then flies into the boat and scores 2 (fish 1 to 5) or 5. A special fish
// is animated, swims at 2.1 and gives 5 s of play back when hooked.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameFishingScene;

class FishTag : public engine::Sprite {
public:
    enum CatchState { kSwimming = 0, kOnHook = 1, kFlying = 2 };

    // "y<fishType>.png".
    static FishTag* create(int fishType);
    void update(float dt) override;

    int fishType = 1;
    bool isSpecial = false;
    float speed = 0;
    engine::Size fishSize;
    int catchState = kSwimming;

private:
    MiniGameFishingScene* game() const;
    void swim(MiniGameFishingScene* scene);
};
