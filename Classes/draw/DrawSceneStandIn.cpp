// The drawing scene's stand-in (built only while the drawing module is not in the tree).
#include "draw/DrawSceneStandIn.h"

#ifdef CAKE_DRAW_SCENE_STAND_IN

#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"

namespace PimradDraw {

// Runs a drawing visit without any drawing: building the layer borrows the delegate's nodes, and
// the end of the enter transition triggers leave(), which reports back and pops the scene. A null
// delegate still gives a working scene that pops without a report.
engine::Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    DrawScene* layer = create(delegate);
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->addChild(layer);
    return scene;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    return engine::createWith<DrawScene>([&](DrawScene& layer) { return layer.initWithDelegate(delegate); });
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* d) {
    if (!engine::Layer::init()) return false;
    delegate = d;
    if (!delegate) return true;
    // The lent nodes leave their old parents here, as the drawing scene takes them.
    if (engine::Node* node = delegate->backgroundNode(this)) {
        // The reference is taken before removeFromParent, since the old parent may hold the last
        // one and the node would be freed before addChild.
        background = engine::RefPtr<engine::Node>(node);
        node->removeFromParent();
        node->setPosition(kSizeDevice.width / 2, kSizeDevice.height / 2);
        addChild(node, 1);
    }
    if (engine::Node* previous = delegate->coverDoodleNode(this)) {
        startPicture = engine::RefPtr<engine::Node>(previous);
        previous->removeFromParent();
    }
    return true;
}

void DrawScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Leaving waits for the transition because popScene acts on the running scene, which this one
    // is not yet during init.
    leave();
}

void DrawScene::leave() {
    if (left) return;
    // Set before the delegate is called, so a nested call to leave() returns at once.
    left = true;
    engine::RefPtr<engine::RenderTexture> doodle(engine::RenderTexture::create(
        static_cast<int>(kSizeDevice.width), static_cast<int>(kSizeDevice.height)));
    WVAD::endFlurryTimedEvent("DrawScene");
    WVAD::showAD(false);
    if (delegate) delegate->didDoodleFinish(background.get(), doodle.get());
    engine::Director::getInstance()->popScene();
}

}  // namespace PimradDraw

#endif
