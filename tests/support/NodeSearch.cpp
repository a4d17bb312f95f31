// NodeSearch: screens are named by their demangled class, as a failure message reads best.
#include "NodeSearch.h"

#include "foundation/QBIAPScene.h"
#include "recipes/common/StepStandInScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace testing_support {

// Turns nodes into readable names, one walking a subtree depth first and the other demangling a
// node's runtime class. In the walk an empty string means the branch held no screen, so the search
// goes on to the next child.
std::string screenName(engine::Node* root) {
    if (!root) return "";
    if (auto* standIn = dynamic_cast<StepStandInScene*>(root)) return standIn->getStepName() + " (stand-in)";
    if (dynamic_cast<QBIAPScene*>(root)) return className(*root);
    for (const auto& child : root->getChildren())
        if (std::string name = screenName(child.get()); !name.empty()) return name;
    return "";
}

std::string className(const engine::Node& node) {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used. The text is copied before the malloc'd
    // buffer is freed.
    std::string name = status == 0 && plain ? plain : typeid(node).name();
    std::free(plain);
    return name;
}

}  // namespace testing_support
