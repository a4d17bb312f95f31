// Told when the coin purchase pop-up has spent the coins.
#pragma once

namespace engine {
class Node;
}  // namespace engine

class MiniGamePurchaseFinishedDelegate {
public:
    virtual void purchaseFinished(engine::Node* node) = 0;

protected:
    // Never deleted through this interface.
    ~MiniGamePurchaseFinishedDelegate() = default;
};
