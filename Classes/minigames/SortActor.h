// One item of the sorting game's stack: a holder without a picture of its own whose child
// shows the item and carries its place.
#pragma once

#include "engine/render/Sprite.h"

class SortActor : public engine::Sprite {
public:
    // Item `itemId` (1 to 16), its picture "d<itemId>.png" at `at`.
    static SortActor* create(int itemId, const engine::Point& at);

    engine::Sprite* itemPicture = nullptr;  // a child
    int itemId = 1;
};
