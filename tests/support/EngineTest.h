// Test fixture giving every test a fresh engine: an empty director on a 320 x 480
// window, driven in fixed 1/60 s frames.
#pragma once

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace testing_support {

constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return *engine::Director::getInstance(); }

    // A window of `width` x `height` frame pixels with the game's design width of 320.
    void setFrameSize(float width, float height);

    // Runs whole frames (the auto-release pool drains at the end of each).
    void step(int frames = 1, bool render = false);
    // Runs as many frames as `seconds` takes, rounded to the nearest frame.
    void stepSeconds(double seconds, bool render = false);
};

}  // namespace testing_support
