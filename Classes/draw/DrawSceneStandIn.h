// The drawing scene as the display scenes reach it. When the drawing module is in the tree
// its own scene and delegate are used. Until then a stand-in with the same names: it takes
// the lent node, gives it back at once with an empty picture of the design size and pops,
// so a display scene's drawing round trip works end to end.
#pragma once

#if __has_include("draw/DrawScene.h")
#include "draw/DrawScene.h"
#else
#define CAKE_DRAW_SCENE_STAND_IN 1

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Scene;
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

class DrawScene : public engine::Layer {
public:
    // A scene holding the drawing layer; null when it cannot be made.
    static engine::Scene* scene(DrawSceneDelegate* delegate);
    static DrawScene* create(DrawSceneDelegate* delegate);
    virtual bool initWithDelegate(DrawSceneDelegate* delegate);

    // Leaving at once once entered: the picture goes back and the scene pops.
    void onEnterTransitionDidFinish() override;
    // Once: hands the node and a new empty picture back, then pops.
    void leave();

    engine::Node* getBackground() const { return background.get(); }

private:
    DrawSceneDelegate* delegate = nullptr;  // not owned
    engine::RefPtr<engine::Node> background;
    engine::RefPtr<engine::Node> startPicture;
    bool left = false;
};

}  // namespace PimradDraw

#endif
