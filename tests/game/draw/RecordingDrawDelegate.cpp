// The drawing tests' display scene in small.
#include "RecordingDrawDelegate.h"

namespace draw_testing {

// Stands in for the display side of the drawing scene and logs the name of each delegate call. The
// cake node goes out through one callback and returns through another to the same scene. A
// finished doodle is held, so the next request for a cover doodle returns it.
RecordingDrawDelegate::RecordingDrawDelegate() {
    scene_ = engine::Scene::create();
    engine::LayerColor* square = engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 100, 100);
    square->setPosition(-50, -50);
    cake_ = engine::Node::create();
    cake_->addChild(square);
    cake_->setPosition(160, 240);
    scene_->addChild(cake_.get());
}

engine::Node* RecordingDrawDelegate::backgroundNode(engine::Layer*) {
    calls.push_back("backgroundNode");
    return lendsCake ? cake_.get() : nullptr;
}

engine::Node* RecordingDrawDelegate::coverDoodleNode(engine::Layer*) {
    calls.push_back("coverDoodleNode");
    return doodle_.get();
}

void RecordingDrawDelegate::didDoodleFinish(engine::Node* background, engine::Node* doodle) {
    calls.push_back("didDoodleFinish");
    finishedBackground = background;
    if (background) {
        // The extra reference keeps the node alive between leaving its old parent and joining this
        // scene.
        engine::RefPtr<engine::Node> keep = background;
        background->removeFromParentAndCleanup(true);
        background->setPosition(160, 240);
        scene_->addChild(background);
    }
    doodle_ = doodle;
    if (doodle) {
        doodle->setPosition(160, 240);
        scene_->addChild(doodle, 100);
    }
}

}  // namespace draw_testing
