// The corner lights of a solved change-colour grid: four pictures at the corner tiles that
// swap every 6 frames; after 30 frames the effect goes and the next stage is dealt.
#pragma once

#include "engine/render/Sprite.h"

#include <array>

class MiniGameChangeColorScene;

class WinEffect : public engine::Sprite {
public:
    enum Corner { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3 };

    // Empty and hidden, for `game` (not owned: the game holds the effect).
    static WinEffect* create(MiniGameChangeColorScene* game);
    void update(float dt) override;

    // The corner's picture at `position`, in its starting state (1 or 2).
    void setCorner(Corner corner, const engine::Point& position, int state);
    void activate();

    std::array<engine::Sprite*, 4> cornerSprites{};  // children
    std::array<int, 4> cornerStates{};
    int frames = 0;
    bool isActive = false;

private:
    void showCorner(int corner);

    MiniGameChangeColorScene* game = nullptr;
};
