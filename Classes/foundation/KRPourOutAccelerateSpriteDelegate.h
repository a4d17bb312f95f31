// Listener of a KRPourOutAccelerateSprite: the container's angle after each reading, and
// the moment it pours.
#pragma once

class KRPourOutAccelerateSprite;

class KRPourOutAccelerateSpriteDelegate {
public:
    virtual void didCheckPourOutSpriteAngle(float rotation) = 0;
    virtual void startPourOut(KRPourOutAccelerateSprite* sprite) = 0;

protected:
    // Never deleted through the interface: the scene that implements it owns itself.
    ~KRPourOutAccelerateSpriteDelegate() = default;
};
