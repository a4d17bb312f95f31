// Whoever can close a modal pop layer: one call, given the node that asks for the close.
#pragma once

namespace engine {
class Node;
}  // namespace engine

class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    // Never deleted through this interface.
    ~PopLayerCloseDelegate() = default;
};
