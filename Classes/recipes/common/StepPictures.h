// Small picture helpers the recipe steps share: a sprite that is never null (a missing
// picture shows nothing instead of stopping the step), and a child placed at fractions of
// its parent's size.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class StepPictures {
public:
    // The picture as a sprite, or an empty sprite when it cannot be loaded.
    static engine::Sprite* sprite(const char* file);
    // The picture added to `parent` at `z`, at (fraction.x, fraction.y) of the parent's size.
    static engine::Sprite* childOf(engine::Node* parent, const char* file, int z,
                                   engine::Point fraction);
    // The picture added to `parent` at `z` with its lower-left corner on the parent's origin
    // (a container's front, contents or stream drawn to the container's own size).
    static engine::Sprite* onOrigin(engine::Node* parent, const char* file, int z);
};
