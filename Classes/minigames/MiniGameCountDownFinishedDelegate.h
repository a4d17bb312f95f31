// Told when a game's 3-2-1-GO count-down has ended.
#pragma once

class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    // Never deleted through this interface.
    ~MiniGameCountDownFinishedDelegate() = default;
};
