// Shared set-up of the cooking-sprite tests: a running scene with one layer, injected
// input, and a delegate of every sprite kind that records each report (with its time)
// and can act from inside it.
#pragma once

#include "EngineTest.h"
#include "InputInjector.h"
#include "TouchRecorder.h"

#include "engine/base/Geometry.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/KRRotateSpriteDelegate.h"
#include "foundation/KRShakeAccelerateSpriteDelegate.h"
#include "foundation/MicroWaveSwitchSptriteDelegate.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace sprites_test {

using Hook = std::function<void()>;

struct SpriteEvents : KRRotateSpriteDelegate,
                      MicroWaveSwitchSptriteDelegate,
                      KRPourOutAccelerateSpriteDelegate,
                      KRShakeAccelerateSpriteDelegate {
    int rotateStarts = 0, rotateSteps = 0, rotateEnds = 0;
    std::vector<double> runStarts, runStops, pours;
    std::vector<float> angles;
    int shakes = 0;
    Hook onRotateStart, onRotate, onRotateEnd, onRunStart, onRunStop, onAngle, onPour, onShake;

    void didStartRotateSprite(KRRotateSprite*) override { ++rotateStarts; call(onRotateStart); }
    void didRotateSprite(KRRotateSprite*) override { ++rotateSteps; call(onRotate); }
    void didEndRotateSprite(KRRotateSprite*) override { ++rotateEnds; call(onRotateEnd); }
    void didStartRunning(MicroWaveSwitchSptrite*) override { runStarts.push_back(now()); call(onRunStart); }
    void didStopRunnin(MicroWaveSwitchSptrite*) override { runStops.push_back(now()); call(onRunStop); }
    void didCheckPourOutSpriteAngle(float rotation) override { angles.push_back(rotation); call(onAngle); }
    void startPourOut(KRPourOutAccelerateSprite*) override { pours.push_back(now()); call(onPour); }
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite*) override { ++shakes; call(onShake); }

    static double now() { return engine::Director::getInstance()->getTotalTime(); }

private:
    static void call(const Hook& hook) {
        if (hook) hook();
    }
};

class CookingSpriteTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director().runWithScene(scene);
        step();
    }

    engine::TouchDispatcher& dispatcher() { return director().getTouchDispatcher(); }
    engine::AccelerometerDelegate* listener() { return director().getAccelerometer().getDelegate(); }
    double now() const { return SpriteEvents::now(); }

    // A handler behind the sprites (priority 2), to see what still reaches it.
    testing_support::RecordingTargeted* addHandlerBehind() {
        auto* behind = testing_support::RecordingTargeted::create("behind", &behindLog, false);
        dispatcher().addTargetedDelegate(behind, behind, 2, false);
        return behind;
    }

    // Steps frames until `done` holds, at most `seconds`; false when it never did.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // The point `radius` away from `centre` at `clockwiseDegrees` from the +x axis.
    static engine::Point around(engine::Point centre, float clockwiseDegrees, float radius) {
        double a = clockwiseDegrees * std::numbers::pi / 180.0;
        return centre + engine::Point(static_cast<float>(radius * std::cos(a)),
                                      static_cast<float>(-radius * std::sin(a)));
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    testing_support::InputInjector input;
    SpriteEvents events;
    testing_support::TouchLog behindLog;
};

}  // namespace sprites_test
