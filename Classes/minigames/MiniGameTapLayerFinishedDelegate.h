// Told when the tap-to-start overlay has been tapped.
#pragma once

class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    // Never deleted through this interface.
    ~MiniGameTapLayerFinishedDelegate() = default;
};
