// A brick of the brick game: the first ball that meets it bounces off and the brick breaks
// (a point, and maybe a pick-up); a flying rocket breaks it too and flies on.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameBreakOutScene;

class Brick : public engine::Sprite {
public:
    static Brick* create(MiniGameBreakOutScene* game, const char* picture);
    void update(float dt) override;
    // Broken by a rocket flying through it; true when it broke.
    bool HitRockrt();
    // Below the drop line a broken brick may let a pick-up fall.
    void CreateProp();

private:
    void breakUp();

    MiniGameBreakOutScene* game = nullptr;  // the parent
};
