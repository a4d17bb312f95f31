// Listener of a KRShakeAccelerateSprite: asked for more powder on every shaking frame and
// once on a touch.
#pragma once

class KRShakeAccelerateSprite;

class KRShakeAccelerateSpriteDelegate {
public:
    virtual void startOrResumeShakeOutFlour(KRShakeAccelerateSprite* sprite) = 0;

protected:
    // Never deleted through the interface: the scene that implements it owns itself.
    ~KRShakeAccelerateSpriteDelegate() = default;
};
