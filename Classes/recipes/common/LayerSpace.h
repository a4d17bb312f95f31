// Positions compared and placed across a step's sub-layers. The sub-layers are anchored to
// different corners and edges of the window, so their coordinates agree only on a window of
// exactly the design's shape: every comparison or placement between two of them goes
// through world space.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class LayerSpace {
public:
    // A point of `from`'s space as a point of `to`'s space.
    static engine::Point convert(engine::Point point, const engine::Node* from, const engine::Node* to);
    // Where `node` (its position, in its parent) lies in `space`.
    static engine::Point positionIn(const engine::Node* node, const engine::Node* space);
    // The distance from `node`'s position to `target`'s, measured in `target`'s parent, where
    // the target's sizes (a drop radius) are measured too.
    static float distanceTo(const engine::Node* node, const engine::Node* target);
};
