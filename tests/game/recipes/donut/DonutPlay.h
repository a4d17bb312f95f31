// The donut's steps as a child plays them, one call a step, for the step and road tests:
// each waits for its tools, acts with touches, tilts and shakes only, presses the step's
// Next, and fails naming the step and the action that got no response.
#pragma once

#include "../common/DecoratePlay.h"
#include "../common/MixingPlay.h"

#include "engine/scene/Layer.h"
#include "engine/render/Label.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBLanguages.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBMenuLockItemImage.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "recipes/donut/DT_ChargingHandleScene.h"
#include "recipes/donut/DT_FryDonutScene.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/donut/DT_RollingPinScene.h"

#include <string>
#include <vector>

namespace recipes_test {

class DonutPlayTest : public virtual MixingPlayTest, public virtual DecorateMovesTest {
protected:
    static constexpr float kW = 320;
    static constexpr float kH = 480;

    // Whether the bubble shows the text of `key`.
    static bool shows(KRMessageSprite* bubble, const char* key) {
        return bubble && bubble->getLabel() &&
               bubble->getLabel()->getString() == QBSupports::QBLanguages::curLanguages()->valueForString(key);
    }
    static bool ready(KRTouchableSprite* tool) { return tool && tool->getTouchEnabled(); }

    // Mixing, up to the eggs: flour dragged, milk tilted, sugar and salt shaken.
    void mixUpToTheEggs(DT_ChargingHandleScene* mixing) {
        ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
        ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
        ASSERT_TRUE(stepUntil([&] { return mixing->getSugarShaker() && mixing->getSugarShaker()->isTouchEnabled(); }, 3))
            << "mixing: the shaker never arrived";
        ASSERT_TRUE(shakeUntil([&] { return mixing->getSaltShaker() && mixing->getSaltShaker()->isTouchEnabled(); }, 5))
            << "mixing: shaking did not pour the sugar";
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == CK_ChargingHandleScene::Stage::EggsAndCheese; }, 5))
            << "mixing: shaking did not pour the salt";
    }

    // Every stage, the three eggs first to last, then Next.
    void playMixing() {
        auto* mixing = stepUntilRunning<DT_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the step is not running";
        ASSERT_NO_FATAL_FAILURE(mixUpToTheEggs(mixing));
        ASSERT_NO_FATAL_FAILURE(addEggsAndCheese(mixing, {100, 101, 102}));
        ASSERT_NO_FATAL_FAILURE(stir(mixing));
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";
    }

    // The pin onto the lump; the rolling plays by itself; Next.
    void playRolling() {
        auto* rolling = stepUntilRunning<DT_RollingPinScene>(2);
        ASSERT_NE(rolling, nullptr) << "rolling: mixing's Next did not lead here";
        const engine::Point lump =
            rolling->getBoardSprite()->convertToWorldSpace(rolling->getDoughLump()->getPosition());
        dropOn(rolling->getPinSprite(), lump);
        ASSERT_EQ(rolling->getStage(), DT_RollingPinScene::Stage::VerticalStrokes) << "rolling: the pin did not start it";
        ASSERT_TRUE(pressNext(rolling, 5)) << "rolling: no Next after rolling";
    }

    // The mould onto the dough; Next.
    void playCutting() {
        auto* cutting = stepUntilRunning<DT_MakeDonutShapeScene>(2);
        ASSERT_NE(cutting, nullptr) << "cutting: rolling's Next did not lead here";
        const engine::Point dough = cutting->getMainLayer()->convertToWorldSpace(cutting->getDoughSheet()->getPosition());
        dropOn(cutting->getMouldSprite(), dough);
        ASSERT_EQ(cutting->getStage(), DT_MakeDonutShapeScene::Stage::Cutting) << "cutting: the mould did not cut";
        ASSERT_TRUE(pressNext(cutting, 3)) << "cutting: no Next after the cut";
    }

    // The raw donut into the oil, the fried donut onto the plate; Next.
    void playFrying() {
        auto* frying = stepUntilRunning<DT_FryDonutScene>(2);
        ASSERT_NE(frying, nullptr) << "frying: cutting's Next did not lead here";
        engine::Layer* layer = frying->getMainLayer();
        dropOn(frying->getRawDonut(), layer->convertToWorldSpace(frying->oilPoint()));
        ASSERT_EQ(frying->getStage(), DT_FryDonutScene::Stage::Frying) << "frying: the donut did not go into the oil";
        ASSERT_TRUE(stepUntil([&] { return ready(frying->getFriedDonut()); }, 6)) << "frying: the donut never fried";
        dropOn(frying->getFriedDonut(), layer->convertToWorldSpace(frying->platePoint()));
        ASSERT_TRUE(pressNext(frying, 3)) << "frying: no Next after the donut reached the plate";
    }

    // A topping picked and dragged onto the donut, Next, the reward, OK.
    void playDecorate() {
        auto* decorate = stepUntilRunning<DT_OrnamentDonutScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: frying's Next did not lead here";
        tapNode(testing_support::findByTag(decorate->getTabLayer(), CK_OrnamentCakeScene::kFirstTabTag + 2));
        stepSeconds(0.4);
        auto* cell = dynamic_cast<QBMenuLockItemImage*>(testing_support::findByTag(runningScene(), 30001));
        ASSERT_NE(cell, nullptr) << "decorate: the topping picker did not open";
        tapNode(cell);
        stepSeconds(0.4);
        ASSERT_NE(decorate->getPendingTopping(), nullptr) << "decorate: no topping";
        dropOn(decorate->getPendingTopping(), {200, 170});
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }
};

}  // namespace recipes_test
