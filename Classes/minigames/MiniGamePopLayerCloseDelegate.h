// Whoever can close a mini-game pop layer: one call, given the node asking for the close.
#pragma once

namespace engine {
class Node;
}  // namespace engine

class MiniGamePopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    // Never deleted through this interface.
    ~MiniGamePopLayerCloseDelegate() = default;
};
