// The cheesecake's steps as a child plays them, one call a step, for the road tests: each
// waits for its tools, acts with touches and tilts only, presses the step's Next, and fails
// naming the step and the action that got no response.
#pragma once

#include "../common/DecoratePlay.h"
#include "../common/MixingPlay.h"

#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace recipes_test {

class CheesecakePlayTest : public virtual MixingPlayTest, public virtual DecorateMovesTest {
protected:
    using MixingPlayTest::playMixing;

    // Every stage of the mixing, then Next.
    void playMixing() {
        auto* mixing = stepUntilRunning<CK_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the step is not running";
        playMixing(mixing);
    }

    // The bowl tilted into the mould, Next.
    void playMould() {
        auto* mould = stepUntilRunning<CK_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mould: Next did not lead here";
        ASSERT_NO_FATAL_FAILURE(pourIntoMould(mould));
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";
    }

    // The knob turned to its end, Next.
    void playOven() {
        auto* oven = stepUntilRunning<CK_BakeCakeScene>(2);
        ASSERT_NE(oven, nullptr) << "oven: Next did not lead here";
        turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30);
        ASSERT_TRUE(pressNext(oven, 3)) << "oven: no Next after baking";
    }
};

}  // namespace recipes_test
