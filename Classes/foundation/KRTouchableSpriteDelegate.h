// What a drag sprite tells its scene: a drag started, moved, ended.
#pragma once

class KRTouchableSprite;

class KRTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(KRTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(KRTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(KRTouchableSprite* sprite) = 0;

protected:
    // Never deleted through this interface.
    ~KRTouchableSpriteDelegate() = default;
};
