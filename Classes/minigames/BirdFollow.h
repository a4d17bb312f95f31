// The bird game's camera: the engine's follow action keeping the bird at a quarter of the
// window's width instead of its centre, scrolling the flying world sideways only and never
// past the world's ends; the far scenery follows at a quarter of the speed.
#pragma once

#include "engine/actions/Follow.h"

class BirdFollow : public engine::Follow {
public:
    // `rect` is the world; null when `target` is null.
    static BirdFollow* create(engine::Node* target, const engine::Rect& rect);
    bool initWithTarget(engine::Node* target, const engine::Rect& rect) override;
    // The game layer to (clamp(W / 4 - bird x), 0), then the far layer to a quarter of that.
    void step(float dt) override;
    BirdFollow* copy() const override;
};
