// The brick game's paddle: a ball landing on its top bounces back up; a ball that meets its
// side is lost.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameBreakOutScene;

class Plate : public engine::Sprite {
public:
    static Plate* create(MiniGameBreakOutScene* game);
    void update(float dt) override;

private:
    MiniGameBreakOutScene* game = nullptr;  // the parent
};
