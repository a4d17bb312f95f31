// The one accelerometer listener: replacement, clearing, layer switches and lifetime.
#include "EngineTest.h"
#include "RecordingLayer.h"

#include "engine/input/Accelerometer.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingLayer;

namespace {

class AccelerometerTest : public EngineTest {
protected:
    Accelerometer& accelerometer() { return director().getAccelerometer(); }
    RecordingLayer* tiltLayer(const char* name) {
        auto* layer = RecordingLayer::create(name, &log);
        layer->setAccelerometerEnabled(true);
        return layer;
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AccelerometerTest, OneListenerForTheWholeApplication) {
    Scene* scene = Scene::create();
    RecordingLayer* parent = tiltLayer("parent");
    RecordingLayer* child = tiltLayer("child");
    parent->addChild(child);
    scene->addChild(parent);
    director().runWithScene(scene);
    step();

    // The parent listens first, in its own onEnter; its child then takes over.
    input().tilt(0.5, -0.25, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"child:tilt 0.5,-0.25,1"}));

    // Setting a listener replaces the previous one.
    RecordingLayer* other = RecordingLayer::create("other", &log);
    scene->addChild(other);
    accelerometer().setDelegate(other);
    input().tilt(0, 0, -1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"other:tilt 0,0,-1"}));

    // A layer that exits while another listens leaves the listener alone.
    child->removeFromParent();
    input().tilt(1, 1, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"other:tilt 1,1,1"}));

    // A switched-on layer takes over at once while running, and leaves when switched off.
    parent->setAccelerometerEnabled(false);
    parent->setAccelerometerEnabled(true);
    input().tilt(2, 0, 0);
    parent->setAccelerometerEnabled(false);
    input().tilt(3, 0, 0);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"parent:tilt 2,0,0"}));

    // Clearing silences everyone, whoever held it.
    accelerometer().setDelegate(other);
    accelerometer().setDelegate(nullptr);
    input().tilt(4, 0, 0);
    EXPECT_TRUE(takeLog().empty());

    parent->setAccelerometerInterval(1.0f / 60);
    EXPECT_FLOAT_EQ(accelerometer().getAccelerometerInterval(), 1.0f / 60);
}

TEST_F(AccelerometerTest, ListenerMayRemoveAndFreeItselfWhileReading) {
    Scene* scene = Scene::create();
    RecordingLayer* layer = tiltLayer("layer");
    scene->addChild(layer);
    director().runWithScene(scene);
    step();
    layer->onTilt = [&] {
        layer->removeFromParent();  // exits (clearing the listener) and loses the scene's reference
        layer->name = "still alive";
    };
    input().tilt(0, 0, 1);
    input().tilt(0, 0, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"layer:tilt 0,0,1"}));
    EXPECT_EQ(accelerometer().getDelegate(), nullptr);
}
