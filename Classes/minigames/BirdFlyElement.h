// What the bird meets, and the far scenery behind it. A heart adds 3 s of play, a white
// balloon 1 s and a black balloon takes 3 s away (both balloons throw the bird up); a
// storm cloud strikes the bird, which falls. Balloons rise once they come near. Far
// clouds and hills jump ahead when they have scrolled out on the left.
#pragma once

#include "engine/render/Sprite.h"

class BirdFlyGameLayer;
class MiniGameBirdFlyScene;

class BirdFlyElement : public engine::Sprite {
public:
    enum Kind { kHeart = 0, kWhiteBalloon = 1, kBlackBalloon = 2, kStormCloud = 3, kFarCloud = 4, kFarHill = 5 };

    // An element of `kind` showing `picture` on its child (a far hill stands on its base).
    static BirdFlyElement* create(int kind, const char* picture);
    void update(float dt) override;

    void MoveProcess();
    void CloudAndGrassProcess();

    // The size of its picture.
    engine::Size getPictureSize() const;
    bool isBalloon() const { return elementKind == kWhiteBalloon || elementKind == kBlackBalloon; }

    engine::Sprite* pictureSprite = nullptr;  // a child
    int elementKind = kHeart;
    float riseSpeed = 0;
    int elementIndex = 0;

private:
    // Its layer's scene (the game layer's or the far layer's parent).
    MiniGameBirdFlyScene* scene() const;
    // The bird touching it takes its effect; all but a storm cloud then go.
    void hitTest(MiniGameBirdFlyScene* scene, BirdFlyGameLayer* layer);
    void showEffect(MiniGameBirdFlyScene* scene, BirdFlyGameLayer* layer, const char* picture);
    float screenX() const;
};
