// PLACEHOLDER for the ice-cream cake's own display scene, until it is built: the factory the
// decorate step calls, leading to the shared display scene over the ice-cream background, so
// that the finished cake can still be eaten, drawn on, saved, mailed and left with Done.
// Replace it with the real scene (same factory).
#pragma once

namespace engine {
class Node;
class RenderTexture;
class Scene;
}  // namespace engine

class IC_DisplayScene {
public:
    // The cake node (shown whole), the texture of what is eaten, an extra node (may be null).
    static engine::Scene* scene(engine::Node* cake, engine::RenderTexture* texture, engine::Node* extra);
};
