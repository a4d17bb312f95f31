// Listener of a KRRotateSprite: told when a finger starts turning it, after each turning
// step, and when the finger lifts.
#pragma once

class KRRotateSprite;

class KRRotateSpriteDelegate {
public:
    virtual ~KRRotateSpriteDelegate() {}
    virtual void didStartRotateSprite(KRRotateSprite* sprite) = 0;
    virtual void didRotateSprite(KRRotateSprite* sprite) = 0;
    virtual void didEndRotateSprite(KRRotateSprite* sprite) = 0;
};
