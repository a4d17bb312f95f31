// A display scene in small, for the drawing scene's tests: a cake node on a backdrop that it
// lends to the drawing scene, the doodle it keeps between visits, and the calls it got.
#pragma once

#include "draw/DrawScene.h"
#include "draw/DrawSceneDelegate.h"
#include "engine/base/RefPtr.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace draw_testing {

class RecordingDrawDelegate : public PimradDraw::DrawSceneDelegate {
public:
    // A scene holding the cake node: a 100 x 100 blue square centred on the design size.
    RecordingDrawDelegate();

    engine::Node* backgroundNode(engine::Layer* drawScene) override;
    engine::Node* coverDoodleNode(engine::Layer* drawScene) override;
    // Puts the cake node back and keeps the doodle, at the cake node's position.
    void didDoodleFinish(engine::Node* background, engine::Node* doodle) override;

    engine::Scene* displayScene() const { return scene_.get(); }
    engine::Node* cakeNode() const { return cake_.get(); }
    engine::Node* doodle() const { return doodle_.get(); }

    std::vector<std::string> calls;
    engine::Node* finishedBackground = nullptr;
    bool lendsCake = true;

private:
    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<engine::Node> cake_;
    engine::RefPtr<engine::Node> doodle_;
};

}  // namespace draw_testing
