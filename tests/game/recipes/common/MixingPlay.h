// The stages of any mixing step (the cheesecake's and its look-alikes) as a child plays
// them, one call a stage, each waiting for its tool first: the look-alike steps' tests and
// roads stop at the stage they look at.
#pragma once

#include "StepPlay.h"

#include "engine/scene/Layer.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"

#include <vector>

namespace recipes_test {

class MixingPlayTest : public virtual StepPlayTest {
protected:
    using MixingStage = CK_ChargingHandleScene::Stage;

    // The tool under `tag` in the step's main layer, once it can be dragged.
    KRTouchableSprite* toolWhenReady(CK_ChargingHandleScene* step, int tag, double seconds = 5) {
        KRTouchableSprite* tool = nullptr;
        stepUntil(
            [&] {
                tool = dynamic_cast<KRTouchableSprite*>(step->getMainLayer()->getChildByTag(tag));
                return tool && tool->getTouchEnabled();
            },
            seconds);
        return tool;
    }

    void addFlour(CK_ChargingHandleScene* step) {
        KRTouchableSprite* bag = toolWhenReady(step, CK_ChargingHandleScene::kFlourBagTag, 2);
        ASSERT_NE(bag, nullptr) << "mixing: the flour bag never arrived";
        dropOn(bag, step->getMixingBowl()->getPosition());
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == MixingStage::Milk; }, 5))
            << "mixing: the flour did not pour";
    }
    void addMilk(CK_ChargingHandleScene* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getMilkCarton() && step->getMilkCarton()->isTouchEnabled(); }, 6))
            << "mixing: the carton never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() == MixingStage::Sugar; }, 6))
            << "mixing: tilting did not pour the milk";
    }
    void addSugar(CK_ChargingHandleScene* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getSugarShaker() && step->getSugarShaker()->isTouchEnabled(); }, 3))
            << "mixing: the shaker never arrived";
        ASSERT_TRUE(shakeUntil([&] { return step->getStage() == MixingStage::EggsAndCheese; }, 4))
            << "mixing: shaking did not pour the sugar";
    }
    void addEggsAndCheese(CK_ChargingHandleScene* step,
                          const std::vector<int>& order = {CK_ChargingHandleScene::kCheeseTag,
                                                           CK_ChargingHandleScene::kSecondEggTag,
                                                           CK_ChargingHandleScene::kFirstEggTag}) {
        for (int tag : order) {
            KRTouchableSprite* item = toolWhenReady(step, tag);
            ASSERT_NE(item, nullptr) << "mixing: item " << tag << " never came free";
            dropOn(item, step->getMixingBowl()->getPosition());
        }
    }
    // The whisk moved over the bowl until the batter is made; the finger lifted.
    void stir(CK_ChargingHandleScene* step) {
        KRTouchableSprite* whisk = toolWhenReady(step, CK_ChargingHandleScene::kWhiskTag);
        ASSERT_NE(whisk, nullptr) << "mixing: the whisk never came";
        const engine::Point bowl = step->getMixingBowl()->getPosition();
        const engine::Point over(bowl.x, bowl.y / 0.7f);
        grab(whisk);
        moveFingerTo(over);
        wiggle(over, 130);
        release();
        ASSERT_EQ(step->getStage(), MixingStage::Done) << "mixing: stirring did not finish";
    }
    // Every stage, then Next.
    void playMixing(CK_ChargingHandleScene* step) {
        ASSERT_NO_FATAL_FAILURE(addFlour(step));
        ASSERT_NO_FATAL_FAILURE(addMilk(step));
        ASSERT_NO_FATAL_FAILURE(addSugar(step));
        ASSERT_NO_FATAL_FAILURE(addEggsAndCheese(step));
        ASSERT_NO_FATAL_FAILURE(stir(step));
        ASSERT_TRUE(pressNext(step, 1)) << "mixing: no Next after stirring";
    }
};

}  // namespace recipes_test
