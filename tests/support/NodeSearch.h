// Finding nodes in a running scene's tree by class, without a test framework, so the
// benchmarks that play the game find their way through it as the tests do.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace testing_support {

// The first node of type T in the subtree (depth first), or null.
template <class T>
T* findNode(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (const auto& child : root->getChildren())
        if (T* hit = findNode<T>(child.get())) return hit;
    return nullptr;
}

// The class name of the first screen (a QBIAPScene: a step, a display, the hall) in the
// subtree, depth first; "<name> (stand-in)" for a recipe-step stand-in; empty if none.
std::string screenName(engine::Node* root);
// The node's demangled class name.
std::string className(const engine::Node& node);

}  // namespace testing_support
