// What a display scene gives the drawing scene: the node to show under the canvas, the
// picture kept from the previous visit, and where the new picture goes when the player
// leaves. A plain interface; the drawing scene does not own its delegate.
#pragma once

namespace engine {
class Layer;
class Node;
}  // namespace engine

namespace PimradDraw {

class DrawSceneDelegate {
public:
    // Once, while the scene is built, before the canvas exists; null shows none.
    virtual engine::Node* backgroundNode(engine::Layer* drawScene) = 0;
    // Once, right after the canvas is placed; null starts an empty canvas.
    virtual engine::Node* coverDoodleNode(engine::Layer* drawScene) = 0;
    // Once, on leaving: the background node (still a child of the drawing scene) and the
    // new picture (a render texture without a parent).
    virtual void didDoodleFinish(engine::Node* background, engine::Node* doodle) = 0;

protected:
    // Never deleted through this interface.
    ~DrawSceneDelegate() = default;
};

}  // namespace PimradDraw
