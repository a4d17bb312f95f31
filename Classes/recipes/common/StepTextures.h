// The small render-texture moves that jam, bites and flattening share: a texture of the
// design size laid over the design area, a node drawn into a texture, a texture cleared,
// and a brush that erases what it is drawn over.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

class StepTextures {
public:
    // A transparent texture of the whole points of `size`, centred on it, so that a point of
    // the design area is the texel of the same coordinates; null when it cannot be made.
    static engine::RenderTexture* designTexture(const engine::Size& size);
    // The node (with its own transform only) drawn over what the texture holds.
    static void drawInto(engine::RenderTexture* texture, engine::Node* node);
    static void clear(engine::RenderTexture* texture);
    // A sprite that, drawn into a texture, takes away alpha where its picture is opaque.
    static engine::Sprite* eraser(const char* picture);
    // The eraser moved to `at` (texel coordinates) and drawn once.
    static void eraseAt(engine::RenderTexture* texture, engine::Sprite* eraser, engine::Point at);
    // The brush drawn at every whole point of the way from `from` towards `to` (floor of the
    // distance many stamps, `from` included, `to` left to the next segment), in one pass.
    static void stampAlong(engine::RenderTexture* texture, engine::Sprite* brush, engine::Point from,
                           engine::Point to);
};
