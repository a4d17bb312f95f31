// The chocolate line's last three steps as a child plays them: the stove's switch turned,
// the pot touched or tilted over the cake, a topping put on the glaze and the cake finished.
// Step tests and road tests use the same moves; each fails naming the step and the action.
#pragma once

#include "../common/StepPlay.h"
#include "../common/ToppingDecoratePlay.h"

#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/chocolate/Choc_DecorateScene.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include <cstdio>
#include <string>

namespace recipes_test {

// A taste's picture: `pattern` filled with the taste's number.
inline std::string tastePicture(const char* pattern, int taste) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, taste);
    return name;
}

class ChocolateFinishPlayTest : public virtual ToppingDecorateMovesTest {
protected:
    static constexpr int kChocolateFirstTab = 1000000;

    // The stove's switch turned past its end and let go; the melting runs to Next, pressed.
    void meltChocolate() {
        auto* melting = stepUntilRunning<Choc_SelectTasteToBoilScene>(3);
        ASSERT_NE(melting, nullptr) << "melting: the step never came";
        turnKnob(melting->getTimerSwitch()->getKnobSprite(), -80, 30);
        ASSERT_EQ(melting->getStage(), Choc_SelectTasteToBoilScene::Stage::Melting)
            << "melting: turning the switch did not light the stove";
        ASSERT_TRUE(pressNext(melting, 5)) << "melting: Next never came";
    }
    // The pot touched (or the device tilted) once it has arrived; the glaze runs to Next, pressed.
    void pourGlaze(bool byTilt = false) {
        using Stage = Choc_PourChocolateJamOnCake::Stage;
        auto* glaze = stepUntilRunning<Choc_PourChocolateJamOnCake>(3);
        ASSERT_NE(glaze, nullptr) << "glaze: the step never came";
        ASSERT_TRUE(stepUntil([&] { return glaze->getStage() == Stage::Waiting; }, 1)) << "glaze: the pot never arrived";
        if (byTilt) {
            ASSERT_TRUE(tiltLeftUntil([&] { return glaze->getStage() == Stage::Pouring; }, 2))
                << "glaze: tilting did not pour";
            input().tilt(0, 0, -1);
        } else {
            tapNode(glaze->getPotSprite());
            ASSERT_TRUE(stepUntil([&] { return glaze->getStage() == Stage::Pouring; }, 1))
                << "glaze: touching the pot did not pour";
        }
        ASSERT_TRUE(pressNext(glaze, 5)) << "glaze: Next never came";
    }
    // A free topping of tab `place` put on the glaze and dragged to `to`; then Next, the
    // reward and the finish dialog's OK.
    void decorateAndFinish(int place, engine::Point to) {
        auto* decorate = stepUntilRunning<Choc_DecorateScene>(3);
        ASSERT_NE(decorate, nullptr) << "decorate: the step never came";
        ASSERT_NO_FATAL_FAILURE(pickAt(decorate, place, 0, kChocolateFirstTab));
        ASSERT_NE(decorate->getNewestTopping(), nullptr) << "decorate: the pick placed no topping";
        dragNode(decorate->getNewestTopping(), to);
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }
};

}  // namespace recipes_test
