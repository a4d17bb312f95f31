// A ball of the brick game: it moves by its speed every frame, bounces off the side walls
// and the top of the field, and is lost below the bottom bar.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameBreakOutScene;

class Ball : public engine::Sprite {
public:
    static Ball* create(MiniGameBreakOutScene* game);
    void update(float dt) override;
    // Out of play: hidden, and one ball fewer in the game.
    void lose();

    float angle = 0;  // radians
    float velocityY = 0;
    float velocityX = 0;
    bool isLost = false;

private:
    MiniGameBreakOutScene* game = nullptr;  // the parent
};
