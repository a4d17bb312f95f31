// Told when the game-over panel's OK is pressed: the game stores its best score and shows
// the result.
#pragma once

class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;

protected:
    // Never deleted through this interface.
    ~MiniGameGameOverDelegate() = default;
};
