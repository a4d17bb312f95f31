// The jumper game's camera: a follow action that keeps the jumper at half the window's width
// and 0.4 of its height, within its boundary, and drags the game's two backdrop pictures
// along (the ground at a quarter of the height, for depth).
#pragma once

#include "engine/actions/Follow.h"

class BRFollow : public engine::Follow {
public:
    static BRFollow* create(engine::Node* followedNode, const engine::Rect& rect);
    bool initWithTarget(engine::Node* followedNode, const engine::Rect& rect = engine::Rect()) override;
    void step(float dt) override;
};
