// One segment of a food-transfer belt: it runs down at its side's speed while the game
// plays and wraps to the top once it has left the bottom.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameFoodTransferScene;

class Transfer : public engine::Sprite {
public:
    // "csd_1.png" for the belt of that side of `game` (not owned: the game holds the belt).
    static Transfer* create(MiniGameFoodTransferScene* game, bool rightSide);
    void update(float dt) override;

    bool isRightSide = false;

private:
    MiniGameFoodTransferScene* game = nullptr;
};
