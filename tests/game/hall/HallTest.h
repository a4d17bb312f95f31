// The hall tests' fixture: a game fixture with the shipped catalogue loaded, a player's
// purse and level, and taps on nodes by their centres.
#pragma once

#include "GameTest.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Scene;
}

namespace hall_testing {

class HallTest : public testing_support::GameTest {
protected:
    void SetUp() override;

    // A new case within one test: engine services and game state fresh, an empty store,
    // the catalogue loaded again.
    void startOver();

    // Writes and flushes "My_Coins", "My_Level" and "Tip_Level_1".
    void setPlayer(int coins, int level, bool firstCakeDone = true);
    int coins() { return store().getIntegerForKey("My_Coins", 0); }
    int level() { return store().getIntegerForKey("My_Level", 1); }

    // Runs the scene as the first one and enters it.
    void runScene(engine::Scene* scene);
    // The centre of the node's content box, in world (design) points.
    static engine::Point centreOf(const engine::Node* node);
    // A finger down and up on the node's centre.
    void tapNode(const engine::Node* node);

    // How often the bridge was asked for `method`.
    int bridgeCalls(const std::string& method);

private:
    void loadCatalogue();
};

// The first node of type T in the subtree (depth first), or null.
template <class T>
T* findNode(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (const auto& child : root->getChildren())
        if (T* hit = findNode<T>(child.get())) return hit;
    return nullptr;
}

}  // namespace hall_testing
