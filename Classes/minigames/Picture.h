// One cell of the odd-picture game's grid: a holder without a picture of its own whose
// child shows the picture and carries its place.
#pragma once

#include "engine/render/Sprite.h"

class Picture : public engine::Sprite {
public:
    // `file` centred at `at`, fading in over half a second.
    static Picture* create(const char* file, const engine::Point& at);

    engine::Sprite* getChildPicture() const { return childPicture; }

private:
    engine::Sprite* childPicture = nullptr;  // a child
};
