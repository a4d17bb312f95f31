// Draws the running scene when a frame is rendered; the render module provides one that
// composites into a frame buffer.
#pragma once

namespace engine {

class Node;

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    virtual void renderFrame(Node& scene) = 0;
};

}  // namespace engine
