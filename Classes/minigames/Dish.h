// A food-transfer plate: empty, with food or with a bomb. It rides its belt down, blinks
// while loaded in the catch zone, and is taken by the arm of its side that is down and
// free: food slides onto the cart and scores, a bomb explodes and ends the game 18 frames
// later.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameFoodTransferScene;

class Dish : public engine::Sprite {
public:
    enum LoadKind { kNothing = 0, kFood = 1, kBomb = 2 };
    enum State { kRiding = 0, kTaken = 1 };

    // "pz.png" with its hidden glow, for `game` (not owned: the game holds the plate).
    static Dish* create(MiniGameFoodTransferScene* game);
    void update(float dt) override;

    // Puts `picture` on the plate as its load.
    void load(LoadKind kind, const char* picture);

    engine::Sprite* foodSprite = nullptr;  // children
    engine::Sprite* glowSprite = nullptr;
    bool isBlinking = false;
    bool isLoaded = false;
    int loadKind = kNothing;
    int dishState = kRiding;
    bool isLeftSide = false;
    int bombFrames = 0;

private:
    void stopBlinking();
    void ride(float speed);
    void take();

    MiniGameFoodTransferScene* game = nullptr;
};
