// The ice-cream girl: body, face and hands grouped in a picture-less sprite. She blinks
// at random, bobs her right hand when a scoop lands, and dips out of view and back to
// take a served order and show the next one.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

class MiniGameGetIcecreamScene;

class Girl : public engine::Sprite {
public:
    enum DipState { kIdle = 0, kDipping = 1, kBackUp = 2 };

    // Laid out for `game` (not owned: the game holds the girl).
    static Girl* create(MiniGameGetIcecreamScene* game);
    void update(float dt) override;

    void GirlBlinkProcess();
    void RightHandShake();
    void GirlDownAndUpProcess();
    // A matching serve: the dip starts again from its first frame.
    void startDip();
    void frown();
    void resetFace();

    engine::Sprite* bodySprite = nullptr;  // children
    engine::Sprite* mouthSprite = nullptr;
    engine::Sprite* leftEyeSprite = nullptr;
    engine::Sprite* rightEyeSprite = nullptr;
    engine::Sprite* leftBrowSprite = nullptr;
    engine::Sprite* rightBrowSprite = nullptr;
    engine::Sprite* leftHandSprite = nullptr;
    engine::Sprite* rightHandSprite = nullptr;
    int dipState = kIdle;
    int dipFrames = 0;
    int blinkFrames = 0;
    int blinkInterval = 0;
    bool eyesClosed = false;
    bool shakeHand = false;
    engine::Point restPos;
    engine::Point loweredPos;

private:
    bool build();

    MiniGameGetIcecreamScene* game = nullptr;
};
