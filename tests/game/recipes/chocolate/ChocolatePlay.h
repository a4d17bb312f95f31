// The chocolate line's first three steps as a child plays them: the powders tilted (or the
// bags touched), egg and butter dragged into the bowl, the three tools in a chosen order,
// the stick stirred, the bowl tilted into the mould, the oven's switch turned. Step tests
// and road tests use the same moves; each fails naming the step and the action.
#pragma once

#include "../common/StepPlay.h"

#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"
#include "recipes/chocolate/Choc_MakeMixtureScene.h"
#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"

#include <array>
#include <map>
#include <string>

namespace recipes_test {

enum class ChocTool { Sugar, Vanilla, Water };

inline const char* toolName(ChocTool tool) {
    switch (tool) {
        case ChocTool::Sugar: return "sugar";
        case ChocTool::Vanilla: return "vanilla";
        case ChocTool::Water: return "water";
    }
    return "?";
}

class ChocolatePlayTest : public virtual StepPlayTest {
protected:
    using Batter = Choc_MakeMixtureScene;
    using BatterStage = Choc_MakeMixtureScene::Stage;

    // The bowl's centre in world points.
    static engine::Point bowlInWorld(Batter* batter) {
        return batter->getBottomLayer()->convertToWorldSpace(batter->getBowlCentre());
    }
    bool waitForStage(Batter* batter, BatterStage stage, double seconds) {
        return stepUntil([&] { return batter->getStage() == stage; }, seconds);
    }

    // The flour, then the cocoa, each by a tilt or a touch, until the egg and butter can be moved.
    void pourPowders(Batter* batter, bool byTouch) {
        for (auto [waiting, name] : {std::pair{BatterStage::FlourWaiting, "flour"}, std::pair{BatterStage::CocoaWaiting, "cocoa"}}) {
            ASSERT_TRUE(waitForStage(batter, waiting, 5)) << "batter: the " << name << " bag never arrived";
            KRPourOutAccelerateSprite* bag = waiting == BatterStage::FlourWaiting ? batter->getFlourBag() : batter->getCocoaBag();
            const BatterStage running = waiting == BatterStage::FlourWaiting ? BatterStage::FlourRunning : BatterStage::CocoaRunning;
            if (byTouch) {
                tapNode(bag);
                ASSERT_TRUE(waitForStage(batter, running, 2)) << "batter: touching the " << name << " bag did not pour";
            } else {
                ASSERT_TRUE(tiltLeftUntil([&] { return batter->getStage() == running; }, 3))
                    << "batter: tilting did not pour the " << name;
                input().tilt(0, 0, -1);
            }
        }
        ASSERT_TRUE(waitForStage(batter, BatterStage::EggAndButter, 6)) << "batter: the egg and butter never came";
    }

    void addEggAndButter(Batter* batter) {
        ASSERT_TRUE(waitForStage(batter, BatterStage::EggAndButter, 6)) << "batter: the egg and butter never came";
        dropOn(batter->getEggSprite(), bowlInWorld(batter));
        ASSERT_TRUE(batter->isEggAdded()) << "batter: the egg dropped on the bowl did not go in";
        dropOn(batter->getButterSprite(), bowlInWorld(batter));
        ASSERT_TRUE(batter->isButterAdded()) << "batter: the butter dropped on the bowl did not go in";
    }

    KRTouchableSprite* waitingTool(Batter* batter, ChocTool tool) {
        switch (tool) {
            case ChocTool::Sugar: return batter->getSugarTool();
            case ChocTool::Vanilla: return batter->getVanillaTool();
            case ChocTool::Water: return batter->getWaterTool();
        }
        return nullptr;
    }

    // Touches the waiting tool, then shakes or tilts it (or touches it) until it has left.
    void useTool(Batter* batter, ChocTool tool, bool byTouch) {
        const std::string name = toolName(tool);
        ASSERT_TRUE(waitForStage(batter, BatterStage::ToolsWaiting, 4)) << "batter: the tools never waited for the " << name;
        KRTouchableSprite* waiting = waitingTool(batter, tool);
        ASSERT_NE(waiting, nullptr) << "batter: the " << name << " is not waiting";
        tapNode(waiting);
        ASSERT_EQ(batter->getStage(), BatterStage::ToolInUse) << "batter: touching the " << name << " did not take it";
        engine::Node* working = tool == ChocTool::Sugar ? static_cast<engine::Node*>(batter->getSugarShaker())
                                : tool == ChocTool::Vanilla ? static_cast<engine::Node*>(batter->getVanillaBottle())
                                                            : static_cast<engine::Node*>(batter->getWaterJug());
        ASSERT_NE(working, nullptr) << "batter: no working " << name;
        if (byTouch) {
            tapNode(working);
            ASSERT_TRUE(stepUntil([&] { return batter->isToolWorking(); }, 2)) << "batter: touching the " << name << " did nothing";
        } else if (tool == ChocTool::Sugar) {
            ASSERT_TRUE(shakeUntil([&] { return batter->isToolWorking(); }, 2)) << "batter: shaking did not pour the sugar";
            input().tilt(0, 0, -1);
        } else {
            ASSERT_TRUE(tiltLeftUntil([&] { return batter->isToolWorking(); }, 3)) << "batter: tilting did not pour the " << name;
            input().tilt(0, 0, -1);
        }
        ASSERT_TRUE(stepUntil([&] { return batter->getStage() != BatterStage::ToolInUse; }, 5))
            << "batter: the " << name << " never left";
    }

    // The stick held over the bowl and moved `moves` times by 2 points.
    void stir(Batter* batter, int moves) {
        ASSERT_TRUE(waitForStage(batter, BatterStage::Stirring, 3)) << "batter: the stick never came";
        KRTouchableSprite* stick = batter->getStirStick();
        grab(stick);
        wiggle(finger, moves);
        release();
    }

    // Every stage of the batter in one tool order, then Next.
    void playBatter(Batter* batter, std::array<ChocTool, 3> order = {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water},
                    bool byTouch = false) {
        ASSERT_NO_FATAL_FAILURE(pourPowders(batter, byTouch));
        ASSERT_NO_FATAL_FAILURE(addEggAndButter(batter));
        for (ChocTool tool : order) ASSERT_NO_FATAL_FAILURE(useTool(batter, tool, byTouch));
        ASSERT_NO_FATAL_FAILURE(stir(batter, 127));
        ASSERT_TRUE(batter->getNextItem()->isVisible()) << "batter: no Next after stirring";
        tapNode(batter->getNextItem());
    }

    // The bowl tilted (or touched) into the mould, then Next.
    void playPour(Choc_PourChocolateMixtureScene* pour, bool byTouch = false) {
        using Stage = Choc_PourChocolateMixtureScene::Stage;
        ASSERT_TRUE(stepUntil([&] { return pour->getStage() == Stage::Waiting; }, 2)) << "mould pour: the bowl never arrived";
        if (byTouch) {
            tapNode(pour->getBowlSprite());
            ASSERT_TRUE(stepUntil([&] { return pour->getStage() == Stage::Pouring; }, 2)) << "mould pour: touching did not pour";
        } else {
            ASSERT_TRUE(tiltLeftUntil([&] { return pour->getStage() == Stage::Pouring; }, 3)) << "mould pour: tilting did not pour";
            input().tilt(0, 0, -1);
        }
        ASSERT_TRUE(pressNext(pour, 5)) << "mould pour: no Next after the pour";
    }

    void turnSwitch(Choc_BakeChocolateMixtureScene* oven) {
        turnKnob(oven->getTimerSwitch()->getKnobSprite(), -80, 30);
    }

    // The switch turned past its mark, then Next.
    void playOven(Choc_BakeChocolateMixtureScene* oven) {
        turnSwitch(oven);
        ASSERT_EQ(oven->getStage(), Choc_BakeChocolateMixtureScene::Stage::Baking) << "oven: the switch did not start";
        ASSERT_TRUE(pressNext(oven, 4)) << "oven: no Next after baking";
    }

    // The sounds a player would still hear: the effect each file played last, when it has not
    // been stopped (a short effect played earlier has ended by itself); the Next button's
    // click aside.
    std::vector<std::string> effectsLeftPlaying() {
        std::map<std::string, unsigned int> last;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect)) last[c.file] = c.id;
        std::vector<std::string> left;
        for (const auto& [file, id] : last)
            if (file != "sub_button.wav" && sound().isEffectPlaying(id)) left.push_back(file);
        return left;
    }
};

}  // namespace recipes_test
