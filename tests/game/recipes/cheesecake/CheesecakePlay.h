// The cheesecake's steps as a child plays them, one call a step, for the road tests: each
// waits for its tools, acts with touches and tilts only, presses the step's Next, and fails
// naming the step and the action that got no response.
#pragma once

#include "../common/StepPlay.h"

#include "engine/scene/Layer.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace recipes_test {

class CheesecakePlayTest : public virtual StepPlayTest {
protected:
    // The tool under `tag` in the mixing bowl's layer, once it can be dragged.
    KRTouchableSprite* toolWhenReady(CK_ChargingHandleScene* step, int tag) {
        KRTouchableSprite* tool = nullptr;
        stepUntil(
            [&] {
                tool = dynamic_cast<KRTouchableSprite*>(step->getMainLayer()->getChildByTag(tag));
                return tool && tool->getTouchEnabled();
            },
            5);
        return tool;
    }

    // Flour, milk (tilted), sugar (shaken), the cheese and both eggs, stirring, Next.
    void playMixing() {
        auto* mixing = stepUntilRunning<CK_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the step is not running";
        const engine::Point bowl = mixing->getMixingBowl()->getPosition();
        KRTouchableSprite* bag = toolWhenReady(mixing, CK_ChargingHandleScene::kFlourBagTag);
        ASSERT_NE(bag, nullptr) << "mixing: the flour bag never arrived";
        dropOn(bag, bowl);
        ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 6))
            << "mixing: the flour did not pour";
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getSugarShaker() && mixing->getSugarShaker()->isTouchEnabled(); }, 6))
            << "mixing: tilting did not pour the milk";
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == CK_ChargingHandleScene::Stage::EggsAndCheese; }, 4))
            << "mixing: shaking did not pour the sugar";
        for (int tag : {CK_ChargingHandleScene::kCheeseTag, CK_ChargingHandleScene::kSecondEggTag,
                        CK_ChargingHandleScene::kFirstEggTag}) {
            KRTouchableSprite* item = toolWhenReady(mixing, tag);
            ASSERT_NE(item, nullptr) << "mixing: item " << tag << " never came free";
            dropOn(item, bowl);
        }
        KRTouchableSprite* whisk = toolWhenReady(mixing, CK_ChargingHandleScene::kWhiskTag);
        ASSERT_NE(whisk, nullptr) << "mixing: the whisk never came";
        grab(whisk);
        moveFingerTo(engine::Point(bowl.x, bowl.y / 0.7f));
        wiggle(engine::Point(bowl.x, bowl.y / 0.7f), 130);
        release();
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";
    }

    // The bowl tilted into the mould, Next.
    void playMould() {
        auto* mould = stepUntilRunning<CK_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mould: Next did not lead here";
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Waiting; }, 1))
            << "mould: the bowl never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Pouring; }, 2))
            << "mould: tilting did not pour";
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
