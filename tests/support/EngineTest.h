// Test fixture giving every test a fresh engine: an empty director on a 320 x 480
// window driven in fixed 1/60 s frames, a temporary writable folder with an empty
// settings store, the generated asset tree, a fixed clock, the default random state,
// a recording sound backend, captured log lines and input injection.
#pragma once

#include "InputInjector.h"

#include "TempFolder.h"

#include "engine/audio/RecordingSoundBackend.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

constexpr double kFrame = 1.0 / 60.0;
// The wall-clock time tests start at (seconds since 1970).
constexpr double kStartTime = 1800000000.0;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::RecordingSoundBackend& sound() { return *sound_; }
    engine::LogCapture& logs() { return *logs_; }
    // The writable folder, ending with '/'.
    const std::string& writablePath() const { return writable_->path(); }

    // A window of `width` x `height` frame pixels with the game's design width of 320.
    void setFrameSize(float width, float height);

    // Runs whole frames (the auto-release pool drains at the end of each).
    void step(int frames = 1, bool render = false);
    // Runs as many frames as `seconds` takes, rounded to the nearest frame.
    void stepSeconds(double seconds, bool render = false);

    // Touches (design points, y up), tilt and keys, dispatched at once.
    InputInjector& input() { return input_; }

    // A relaunch of the process as far as the engine is concerned: scenes and services
    // reset, the settings store re-read from disk; the writable folder stays.
    void simulateRelaunch();

private:
    void resetServices();

    std::unique_ptr<TempFolder> writable_;
    engine::RecordingSoundBackend* sound_ = nullptr;
    std::unique_ptr<engine::LogCapture> logs_;
    InputInjector input_;
};

}  // namespace testing_support
