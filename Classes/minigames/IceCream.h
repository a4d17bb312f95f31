// One ice-cream scoop, of the order or of the player's stack. A dropped scoop falls for 9
// frames and then lands on the stack.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameGetIcecreamScene;

class IceCream : public engine::Sprite {
public:
    // "bjl<n>.png" for `game` (not owned: the game holds the scoop).
    static IceCream* create(MiniGameGetIcecreamScene* game, int picture);
    void update(float dt) override;
    // Sends the scoop falling onto `to` in 0.15 s.
    void fallTo(const engine::Point& to);

    bool hasLanded = false;
    bool isFalling = false;
    int fallFrames = 0;
    engine::Point landPos;

private:
    MiniGameGetIcecreamScene* game = nullptr;
};
