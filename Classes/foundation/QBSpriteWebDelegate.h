// What a web sprite tells its owner, on the GL thread.
#pragma once

namespace QBUI {

class QBSpriteWeb;

class QBSpriteWebDelegate {
public:
    // The sprite gave up: it shows its failure picture, or keeps the one it had.
    virtual void spriteWebDidFail(QBSpriteWeb* sprite) = 0;
    // The downloaded (or named asset) picture is shown.
    virtual void spriteWebDidFinish(QBSpriteWeb* sprite) = 0;

protected:
    // Never deleted through this interface.
    ~QBSpriteWebDelegate() = default;
};

}  // namespace QBUI
