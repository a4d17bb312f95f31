// A cloud of the ladder game: an invisible sprite sized by its cloud picture, holding the
// wobbling visible cloud and its collectible or bomb.
#pragma once

#include "engine/render/Sprite.h"

class LadderProp : public engine::Sprite {
public:
    static constexpr int kNothing = 0;
    static constexpr int kBomb = 11;

    // A bomb cloud, a plain cloud with a collectible (`itemFlag` < 0) or a bare cloud;
    // null when its picture cannot be loaded.
    static LadderProp* create(bool isBomb, int itemFlag);
    // Landed on: the collectible fades out and the cloud dips.
    void propFadeOut();

    engine::Sprite* itemSprite = nullptr;  // children
    engine::Sprite* cloudSprite = nullptr;
    int propKind = kNothing;

private:
    bool build(bool isBomb, int itemFlag);
};
