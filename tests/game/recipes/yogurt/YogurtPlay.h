// The frozen yogurt's steps as a child plays them, one call a step, for the step and road
// tests: each waits for its tools, acts with touches and tilts only, presses the step's Next,
// and fails naming the step and the action that got no response.
#pragma once

#include "../common/ToppingDecoratePlay.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "foundation/QBLanguages.h"
#include "recipes/yogurt/DecorateScene.h"
#include "recipes/yogurt/HeatMilkScene.h"
#include "recipes/yogurt/MakeMixtureScene.h"
#include "recipes/yogurt/MakeYogurtMaterialScene.h"
#include "recipes/yogurt/MakeYogurtSolidScene.h"

#include <string>

namespace recipes_test {

class YogurtPlayTest : public virtual ToppingDecorateMovesTest {
protected:
    static constexpr float kW = 320;
    static constexpr float kH = 480;

    // Whether the bubble is on screen with the text of `key`.
    static bool tipReads(KRMessageSprite* bubble, const char* key) {
        return bubble && bubble->isVisible() && bubble->getOpacity() > 0 && bubble->getLabel() &&
               bubble->getLabel()->getString() == QBSupports::QBLanguages::curLanguages()->valueForString(key);
    }
    static bool tipHidden(KRMessageSprite* bubble) { return !bubble || !bubble->isVisible() || bubble->getOpacity() == 0; }
    // Whether the sprite shows the picture of the frozen-yogurt folder.
    static bool shows(engine::Sprite* sprite, const std::string& file) {
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == engine::TextureCache::instance().addImage(("FrozenYogurt/" + file).c_str());
    }
    static bool nextShown(RecipeStepScene* step) { return step->getNextItem() && step->getNextItem()->isVisible(); }

    // A point of the bottom layer in world points.
    static engine::Point world(LineStepScene* step, engine::Point inBottom) {
        return step->getBottomLayer()->convertToWorldSpace(inBottom);
    }

    // The carton touched once it is armed; then the knob turned past its end once it takes touches.
    void pourAndHeatMilk(HeatMilkScene* milk) {
        ASSERT_TRUE(stepUntil([&] { return milk->getStage() == HeatMilkScene::Stage::CartonArmed; }, 2))
            << "milk: the carton never arrived";
        tapNode(milk->getMilkCarton());
        ASSERT_TRUE(stepUntil([&] { return milk->getStage() == HeatMilkScene::Stage::KnobArmed; }, 6))
            << "milk: touching the carton did not pour it";
        turnKnob(milk->getStoveSwitch()->getKnobSprite(), -80, 30);
        ASSERT_EQ(milk->getStage(), HeatMilkScene::Stage::StoveRunning) << "milk: the knob did not start the stove";
    }
    void playHeatMilk() {
        auto* milk = stepUntilRunning<HeatMilkScene>(3);
        ASSERT_NE(milk, nullptr) << "milk: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pourAndHeatMilk(milk));
        ASSERT_TRUE(pressNext(milk, 5)) << "milk: no Next after heating";
    }

    // The item touched, then its packet tilted until it has poured and left.
    void pourPowder(MakeMixtureScene* mixing, bool starter) {
        ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == MakeMixtureScene::Stage::ChoosingItem; }, 4))
            << "mixture: the items never became touchable";
        KRTouchableSprite* item = starter ? mixing->getStarterItem() : mixing->getMilkPowderItem();
        ASSERT_NE(item, nullptr) << "mixture: the item is gone";
        tapNode(item);
        ASSERT_EQ(mixing->getStage(), MakeMixtureScene::Stage::PacketArmed) << "mixture: touching the item gave no packet";
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getStage() == MakeMixtureScene::Stage::PacketPouring; }, 3))
            << "mixture: tilting did not pour the packet";
        input().tilt(0, 0, -1);
        ASSERT_TRUE(stepUntil([&] { return mixing->getStage() != MakeMixtureScene::Stage::PacketPouring &&
                                           mixing->getStage() != MakeMixtureScene::Stage::PacketLeaving; }, 4))
            << "mixture: the packet never left";
    }
    // The stick into the pot and stirred until Next shows.
    void stirUntilNext(MakeMixtureScene* mixing) {
        ASSERT_TRUE(stepUntil([&] { return mixing->getStirStick() != nullptr; }, 1)) << "mixture: no stick";
        grab(mixing->getStirStick());
        moveFingerTo(world(mixing, mixing->getPotSprite()->getPosition()));
        const bool next = stepUntil(
            [&] {
                wiggle(finger, 1);
                return nextShown(mixing);
            },
            4);
        release();
        ASSERT_TRUE(next) << "mixture: stirring did not bring Next";
    }
    void playMixture() {
        auto* mixing = stepUntilRunning<MakeMixtureScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixture: milk's Next did not lead here";
        ASSERT_NO_FATAL_FAILURE(pourPowder(mixing, true));
        ASSERT_NO_FATAL_FAILURE(pourPowder(mixing, false));
        ASSERT_NO_FATAL_FAILURE(stirUntilNext(mixing));
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixture: no Next";
    }

    void playMachine() {
        auto* machine = stepUntilRunning<MakeYogurtMaterialScene>(3);
        ASSERT_NE(machine, nullptr) << "machine: the mixture's Next did not lead here";
        ASSERT_TRUE(stepUntil([&] { return machine->getStage() == MakeYogurtMaterialScene::Stage::Waiting; }, 2))
            << "machine: the pot never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return machine->getStage() == MakeYogurtMaterialScene::Stage::Pouring; }, 3))
            << "machine: tilting did not pour the pot";
        input().tilt(0, 0, -1);
        ASSERT_TRUE(pressNext(machine, 5)) << "machine: no Next after the pour";
    }

    // A finger on the lever, moved down below its base.
    void pullLever(MakeYogurtSolidScene* dispensing) {
        const engine::Point lever = world(dispensing, dispensing->getLeverSprite()->getPosition());
        grab(dispensing->getLeverSprite());
        moveFingerTo(lever - engine::Point(0, 60), 6);
        release();
    }
    void playDispensing() {
        auto* dispensing = stepUntilRunning<MakeYogurtSolidScene>(3);
        ASSERT_NE(dispensing, nullptr) << "dispensing: the machine's Next did not lead here";
        pullLever(dispensing);
        ASSERT_EQ(dispensing->getStage(), MakeYogurtSolidScene::Stage::Dispensing) << "dispensing: the lever did not pull";
        ASSERT_TRUE(pressNext(dispensing, 7)) << "dispensing: no Next after the cup filled";
    }

    // A topping of the first tab put on the yogurt and dragged, Next, the reward, OK.
    void playDecorate() {
        auto* decorate = stepUntilRunning<DecorateScene>(3);
        ASSERT_NE(decorate, nullptr) << "decorate: the dispensing step's Next did not lead here";
        ASSERT_NO_FATAL_FAILURE(pickAt(decorate, 0, 0, DecorateScene::kFirstYogurtTabTag));
        ASSERT_NE(decorate->getNewestTopping(), nullptr) << "decorate: no topping";
        dropOn(decorate->getNewestTopping(), centreOf(decorate->getNewestTopping()) + engine::Point(10, 10));
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }
};

}  // namespace recipes_test
