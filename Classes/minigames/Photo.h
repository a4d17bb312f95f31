// A change-colour tile: a cell background with the picture that flips on a tap, or the
// change-all tile, or a locked tile that keeps its picture.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameChangeColorScene;

class Photo : public engine::Sprite {
public:
    enum Kind { kPictureA = 1, kPictureB = 2, kChangeAll = 3, kLocked = 4 };

    // On `background` ("gezi_1.png" or "gezi_2.png"), showing picture `pictureId`, for
    // `game` (not owned: the game holds the tile).
    static Photo* create(MiniGameChangeColorScene* game, const char* background, int kind, int pictureId);
    // A tapped tile acts on the next playing frame.
    void update(float dt) override;
    // Puts the lock on the tile; its picture stays.
    void lock();

    engine::Sprite* pictureSprite = nullptr;  // children
    engine::Sprite* lockSprite = nullptr;
    engine::Sprite* flashSprite = nullptr;
    int photoKind = kPictureA;
    bool isTapped = false;
    int pictureId = 0;

private:
    void flip();

    MiniGameChangeColorScene* game = nullptr;
};
