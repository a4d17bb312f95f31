// The ice-cream cake's steps as a child plays them, one call a step, for the road tests:
// each waits for its step, acts with touches and tilts only, presses the step's Next, and
// fails naming the step and the action that got no response.
#pragma once

#include "../common/DecoratePlay.h"
#include "../common/MixingPlay.h"

#include "engine/scene/Layer.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBMenuLockItemImage.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

namespace recipes_test {

class IceCreamPlayTest : public virtual MixingPlayTest, public virtual DecorateMovesTest {
protected:
    // Every stage of the cheesecake's mixing, then Next.
    void playIceCreamMixing() {
        auto* mixing = stepUntilRunning<IC_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the ice-cream step is not running";
        playMixing(mixing);
    }

    // The bowl tilted into the mould, Next.
    void playIceCreamMould() {
        auto* mould = stepUntilRunning<IC_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mould: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pourIntoMould(mould));
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";
    }

    // Nothing to do but wait for Next.
    void playIceCreamOven() {
        auto* oven = stepUntilRunning<IC_BakedCakeScene>(2);
        ASSERT_NE(oven, nullptr) << "oven: the step is not running";
        ASSERT_TRUE(pressNext(oven, 5)) << "oven: no Next after baking";
    }

    // The scoop into the tub, let go; the spreader rubbed over the cake; Next.
    void playIceCreamFilling() {
        auto* filling = stepUntilRunning<IC_FillingIceCreamScene>(2);
        ASSERT_NE(filling, nullptr) << "filling: the step is not running";
        grab(filling->getScoopSprite());
        moveFingerTo(finger + (filling->getTubFront()->getPosition() - filling->scoopTip()));
        release();
        ASSERT_TRUE(filling->isScooped()) << "filling: the scoop brought up no ice cream";
        ASSERT_TRUE(stepUntil([&] { return filling->getStage() == IC_FillingIceCreamScene::Stage::Spreading; }, 2))
            << "filling: the spreader never came with the ball";
        grab(filling->getSpreaderSprite());
        for (engine::Point to : {engine::Point(-40, 10), engine::Point(40, -10), engine::Point(-20, 20)})
            moveFingerTo(finger + to, 4);
        release();
        ASSERT_TRUE(pressNext(filling, 3)) << "filling: no Next after spreading";
    }

    // The first topping of the first tab dragged to `to`, Next, the reward, OK.
    void playIceCreamDecorate(engine::Point to = engine::Point(200, 200)) {
        auto* decorate = stepUntilRunning<IC_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        tapNode(testing_support::findByTag(decorate->getTabLayer(), CK_OrnamentCakeScene::kFirstTabTag));
        stepSeconds(0.4);
        auto* cell = dynamic_cast<QBMenuLockItemImage*>(testing_support::findByTag(runningScene(), 10001));
        ASSERT_NE(cell, nullptr) << "decorate: the topping picker did not open";
        tapNode(cell);
        stepSeconds(0.4);
        ASSERT_NE(decorate->getPendingTopping(), nullptr) << "decorate: no topping";
        dropOn(decorate->getPendingTopping(), to);
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }

    // The door closes by itself; Next.
    void playIceCreamFreezer() {
        auto* freezer = stepUntilRunning<IC_ColdstoreScene>(2);
        ASSERT_NE(freezer, nullptr) << "freezer: the step is not running";
        ASSERT_TRUE(pressNext(freezer, 5)) << "freezer: no Next after the door closed";
    }
};

}  // namespace recipes_test
