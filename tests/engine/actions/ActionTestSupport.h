// Shared helpers of the action tests: a running scene, a node with opacity and colour,
// and a probe object that records the frames its callbacks come in.
#pragma once

#include "EngineTest.h"

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <vector>

namespace action_tests {

// A plain node that has opacity and colour, as drawn nodes do.
struct ColorNode : engine::Node, engine::RGBAProtocol {
    static ColorNode* create() { return engine::createObject<ColorNode>(); }
    const engine::Color3B& getColor() const override { return color; }
    void setColor(const engine::Color3B& c) override { color = c; }
    uint8_t getOpacity() const override { return opacity; }
    void setOpacity(uint8_t o) override { opacity = o; }
    engine::Color3B color = engine::kWhite;
    uint8_t opacity = 255;
};

// Records every call with the frame it came in (1 = the first frame after the run).
struct Probe : engine::Ref {
    static Probe* create() { return engine::createObject<Probe>(); }
    bool init() { return true; }
    Probe() { ++alive; }
    ~Probe() override { --alive; }

    void call() { record(nullptr, nullptr); }
    void callN(engine::Node* node) { record(node, nullptr); }
    void callND(engine::Node* node, void* data) { record(node, data); }

    std::vector<long> frames;
    std::vector<engine::Node*> nodes;
    std::vector<void*> data;
    std::function<void(engine::Node*)> onCall;  // runs inside the call
    static long baseFrame;
    static int alive;

private:
    void record(engine::Node* node, void* d) {
        frames.push_back(static_cast<long>(engine::Director::getInstance()->getFrameCount()) + 1 -
                         baseFrame);
        nodes.push_back(node);
        data.push_back(d);
        if (onCall) onCall(node);
    }
};

class ActionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
        Probe::baseFrame = 0;
    }

    template <class T = engine::Node>
    T* add(const engine::Point& position = engine::Point()) {
        T* node = engine::createObject<T>();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    // Runs the action and makes the next frame frame 1 for the probes.
    engine::Action* run(engine::Node* node, engine::Action* action) {
        Probe::baseFrame = static_cast<long>(director().getFrameCount());
        return node->runAction(action);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace action_tests
