// The donut's steps as a child plays them, one call a step, for the step and road tests:
// each waits for its tools, acts with touches, tilts and shakes only, presses the step's
// Next, and fails naming the step and the action that got no response.
#pragma once

#include "../common/StepPlay.h"

#include "engine/audio/SoundCall.h"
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

class DonutPlayTest : public StepPlayTest {
protected:
    static constexpr float kW = 320;
    static constexpr float kH = 480;

    int plays(const std::string& file) {
        int n = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) ++n;
        return n;
    }
    std::vector<double> playTimes(const std::string& file) {
        std::vector<double> times;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) times.push_back(c.time);
        return times;
    }
    // Whether the bubble shows the text of `key`.
    static bool shows(KRMessageSprite* bubble, const char* key) {
        return bubble && bubble->getLabel() &&
               bubble->getLabel()->getString() == QBSupports::QBLanguages::curLanguages()->valueForString(key);
    }
    static bool ready(KRTouchableSprite* tool) { return tool && tool->getTouchEnabled(); }

    // The tool under `tag` in the mixing step's main layer, once it can be dragged.
    KRTouchableSprite* toolWhenReady(DT_ChargingHandleScene* step, int tag, double seconds = 5) {
        KRTouchableSprite* tool = nullptr;
        stepUntil(
            [&] {
                tool = dynamic_cast<KRTouchableSprite*>(step->getMainLayer()->getChildByTag(tag));
                return ready(tool);
            },
            seconds);
        return tool;
    }

    // Mixing, up to the eggs: flour dragged, milk tilted, sugar and salt shaken.
    void mixUpToTheEggs(DT_ChargingHandleScene* mixing) {
        const engine::Point bowl = mixing->getMixingBowl()->getPosition();
        KRTouchableSprite* bag = toolWhenReady(mixing, CK_ChargingHandleScene::kFlourBagTag);
        ASSERT_NE(bag, nullptr) << "mixing: the flour bag never arrived";
        dropOn(bag, bowl);
        ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 6))
            << "mixing: the flour did not pour";
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getSugarShaker() && mixing->getSugarShaker()->isTouchEnabled(); }, 6))
            << "mixing: tilting did not pour the milk";
        ASSERT_TRUE(shakeUntil([&] { return mixing->getSaltShaker() && mixing->getSaltShaker()->isTouchEnabled(); }, 5))
            << "mixing: shaking did not pour the sugar";
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == CK_ChargingHandleScene::Stage::EggsAndCheese; }, 5))
            << "mixing: shaking did not pour the salt";
    }

    // The three eggs in the given order, then the whisk stirred until Next; Next pressed.
    void mixTheRest(DT_ChargingHandleScene* mixing, const std::vector<int>& eggs = {100, 101, 102}) {
        const engine::Point bowl = mixing->getMixingBowl()->getPosition();
        for (int tag : eggs) {
            KRTouchableSprite* egg = toolWhenReady(mixing, tag);
            ASSERT_NE(egg, nullptr) << "mixing: egg " << tag << " never came free";
            dropOn(egg, bowl);
        }
        KRTouchableSprite* whisk = toolWhenReady(mixing, CK_ChargingHandleScene::kWhiskTag);
        ASSERT_NE(whisk, nullptr) << "mixing: the whisk never came";
        grab(whisk);
        moveFingerTo(engine::Point(bowl.x, bowl.y / 0.7f));
        wiggle(engine::Point(bowl.x, bowl.y / 0.7f), 130);
        release();
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";
    }

    void playMixing() {
        auto* mixing = stepUntilRunning<DT_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the step is not running";
        mixUpToTheEggs(mixing);
        if (HasFatalFailure()) return;
        mixTheRest(mixing);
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
        tapNode(decorate->getNextItem());
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished; }, 6))
            << "decorate: the reward never arrived";
        stepSeconds(0.3);
        engine::Node* ok = testing_support::findByPicture(decorate->getFinishDialog(), "UiHall/ui_done_1.png");
        ASSERT_NE(ok, nullptr) << "decorate: the finish dialog has no OK";
        tapNode(ok);
    }
};

}  // namespace recipes_test
