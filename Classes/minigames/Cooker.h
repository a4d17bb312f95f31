// The food-transfer cook: base, two arms and the chef grouped in a picture-less sprite.
// A pressed arm stays down for 18 frames, then comes up with its button.
#pragma once

#include "engine/render/Sprite.h"

class MiniGameFoodTransferScene;

class Cooker : public engine::Sprite {
public:
    // Laid out for `game` (not owned: the game holds the cook).
    static Cooker* create(MiniGameFoodTransferScene* game);
    void update(float dt) override;

    // Swings the arm of that side down (its button pressed); false while it is down.
    bool pressArm(bool rightSide);
    bool isArmDown(bool rightSide) const { return rightSide ? isRightArmDown : isLeftArmDown; }
    bool isArmHolding(bool rightSide) const { return rightSide ? isRightArmHolding : isLeftArmHolding; }
    void setArmHolding(bool rightSide) { (rightSide ? isRightArmHolding : isLeftArmHolding) = true; }

    engine::Sprite* baseSprite = nullptr;  // children
    engine::Sprite* leftArm = nullptr;
    engine::Sprite* rightArm = nullptr;
    engine::Sprite* chefSprite = nullptr;
    int leftArmFrames = 0;
    int rightArmFrames = 0;
    bool isLeftArmDown = false;
    bool isRightArmDown = false;
    bool isLeftArmHolding = false;
    bool isRightArmHolding = false;

private:
    bool build();
    // The arm of that side comes up after its frames.
    void stepArm(bool rightSide);

    MiniGameFoodTransferScene* game = nullptr;
};
