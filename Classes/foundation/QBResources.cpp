// QBResources: the two lists of picture families.
#include "foundation/QBResources.h"

#include <memory>

namespace {
std::unique_ptr<QBResources>& instance() {
    // Being local to the function, the holder is constructed on the first call, so it does not
    // depend on the order in which static objects start.
    static std::unique_ptr<QBResources> resources;
    return resources;
}
}  // namespace

QBResources* QBResources::shareResouces() {
    std::unique_ptr<QBResources>& resources = instance();
    if (!resources) resources.reset(new QBResources());
    return resources.get();
}

// Pointers and list references obtained from shareResouces earlier dangle after this call.
void QBResources::clearResources() { instance().reset(); }

QBResources::QBResources() {
    firstItems.emplace_back(1, 6, "sl_tp_dmz1_%d.png");
    firstItems.emplace_back(1, 8, "sl_fst%d.png");
    secondItems.emplace_back(1, 5, "%stp_dmz%d_%d.png", "a_", "b_", 2, 4);
    secondItems.emplace_back(1, 4, "sm_%sbg%d.png", "l_", "r_");
}
