// LayerSpace: conversions through world space.
#include "recipes/common/LayerSpace.h"

#include "engine/scene/Node.h"

// Carries points between nodes by way of world space; the other two methods build on this
// conversion. The same node on both sides, or a null one, returns the point unchanged.
engine::Point LayerSpace::convert(engine::Point point, const engine::Node* from, const engine::Node* to) {
    if (from == to || !from || !to) return point;
    return to->convertToNodeSpace(from->convertToWorldSpace(point));
}

engine::Point LayerSpace::positionIn(const engine::Node* node, const engine::Node* space) {
    // A position is expressed in the parent's space, so the parent is the source.
    return convert(node->getPosition(), node->getParent(), space);
}

float LayerSpace::distanceTo(const engine::Node* node, const engine::Node* target) {
    return positionIn(node, target->getParent()).distance(target->getPosition());
}
