// Plays the batter lines' step scenes as a child would: tilts, shakes, drags onto a target,
// the oven knob turned, whole waits for a tool to arrive or a Next to appear. The step tests
// and the road tests use the same moves, so a road reads one line per action and fails
// naming the step and the action that got no response.
#pragma once

#include "PlayTest.h"

#include "engine/audio/SoundCall.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "minigames/MiniGameMainPage.h"
#include "recipes/common/MouldFillingStep.h"
#include "recipes/common/RecipeStepScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

class MicroWaveSwitchSptrite;

namespace recipes_test {

class StepPlayTest : public testing_support::PlayTest {
protected:
    // The step scene `Step` run on its own for a player with 100 coins at `level`; null if
    // it did not come up.
    template <class Step>
    Step* openStep(int level) {
        setPlayer(100, level);
        runScene(Step::scene());
        return running<Step>();
    }

    // How many times `file` was played as an effect.
    int plays(const std::string& file) {
        int n = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) ++n;
        return n;
    }
    // The times `file` was played as an effect, in seconds after `since`.
    std::vector<double> playTimes(const std::string& file, double since = 0) {
        std::vector<double> times;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) times.push_back(c.time - since);
        return times;
    }

    // A left tilt, one reading a frame, until `done` or `seconds` ran out.
    bool tiltLeftUntil(const std::function<bool()>& done, double seconds = 5) {
        return stepUntil(
            [&] {
                if (done()) return true;
                input().tilt(-0.5, 0, -0.8);
                return false;
            },
            seconds);
    }
    // A hard shake, one reading a frame, until `done` or `seconds` ran out.
    bool shakeUntil(const std::function<bool()>& done, double seconds = 5) {
        int n = 0;
        return stepUntil(
            [&] {
                if (done()) return true;
                input().tilt((n++ % 2) ? 1.8 : -1.8, 0, -1);
                return false;
            },
            seconds);
    }
    // The finger down on the node's centre and moved to `to` in `steps` moves; stays down.
    void grab(const engine::Node* node) { finger = centreOf(node); input().touchDown(finger); }
    void moveFingerTo(engine::Point to, int steps = 8) {
        const engine::Point from = finger;
        for (int i = 1; i <= steps; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / steps);
            input().touchMove(finger);
        }
    }
    void release() { input().touchUp(finger); }
    // The finger swings around `centre` by +-2 points, `moves` times.
    void wiggle(engine::Point centre, int moves) {
        for (int i = 0; i < moves; ++i) {
            finger = centre + engine::Point((i % 2) ? 2.0f : -2.0f, 0);
            input().touchMove(finger);
        }
    }
    // Drags the node's centre to `to` (world points) and lets go.
    void dropOn(const engine::Node* node, engine::Point to, int steps = 8) {
        grab(node);
        moveFingerTo(to, steps);
        release();
    }

    // The oven knob dragged clockwise from `fromDegrees` to `toDegrees` around its centre, let go.
    void turnKnob(const engine::Node* knob, float fromDegrees, float toDegrees) {
        const engine::Point c = centreOf(knob);
        auto around = [&](float degrees) {
            const double a = degrees * std::numbers::pi / 180.0;
            return c + engine::Point(static_cast<float>(40 * std::cos(a)), static_cast<float>(-40 * std::sin(a)));
        };
        input().touchDown(around(fromDegrees));
        for (float a = fromDegrees + 10; a < toDegrees; a += 10) input().touchMove(around(a));
        input().touchMove(around(toDegrees));
        input().touchUp(around(toDegrees));
    }

    // The mould step: waits for the bowl, then tilts until the batter pours (the phone is
    // left tilted).
    void pourIntoMould(MouldFillingStep* mould) {
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Waiting; }, 1))
            << "mould: the bowl never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Pouring; }, 2))
            << "mould: tilting did not pour";
    }

    // The hall orders the cake of the player's level; the shop, with everything owned, leads on.
    void orderAndShop(int cakeType) {
        setPlayer(1000, cakeType);
        CH_CakeInfo* cake = QBUtilities::getCakeByIndex(cakeType - 1);
        ASSERT_NE(cake, nullptr) << "the catalogue has no cake " << cakeType;
        for (const auto& item : cake->materials->snapshot())
            if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get()))
                store().setIntegerForKey(material->getKeyName().c_str(), 9);
        store().flush();
        runScene(CH_CakeHallScene::scene());
        auto* hall = running<CH_CakeHallScene>();
        ASSERT_NE(hall, nullptr);
        ASSERT_TRUE(stepUntil([&] { return hall->getOrder() == cakeType - 1 && hall->getToolBar()->getNextItem()->isVisible(); }, 5))
            << "hall: no order for the cake";
        tapNode(hall->getToolBar()->getNextItem());
        auto* shop = stepUntilRunning<CH_PrepareMaterialScene>();
        ASSERT_NE(shop, nullptr) << "hall: Next did not open the shop";
        ASSERT_TRUE(stepUntil([&] { return shop->getToolBar()->getNextItem()->isVisible(); }, 3))
            << "shop: the owned materials did not complete the cake";
        tapNode(shop->getToolBar()->getNextItem());
    }

    // The mini-game hub opened by the step's gift button, `seconds` spent in it with none of
    // the step's sounds played, closed by popping back to the step.
    void visitHub(RecipeStepScene* step, double seconds) {
        tapNode(step->getTopToolBar()->getGiftItem());
        ASSERT_TRUE(stepUntil([&] { return MiniGameMainPage::pageOf(runningScene()) != nullptr; }, 2))
            << "the gift button did not open the hub";
        const int plays = static_cast<int>(sound().callsOf(engine::SoundCall::Kind::PlayEffect).size());
        stepSeconds(seconds);
        EXPECT_EQ(static_cast<int>(sound().callsOf(engine::SoundCall::Kind::PlayEffect).size()), plays)
            << "the step's sounds went on under the hub";
        engine::Director::getInstance()->popScene();
        ASSERT_TRUE(stepUntil([&] { return running<RecipeStepScene>() == step; }, 1));
    }

    // Presses the step's own Next once it exists and is visible.
    bool pressNext(RecipeStepScene* step, double seconds = 8) {
        if (!stepUntil([&] { return step->getNextItem() && step->getNextItem()->isVisible(); }, seconds))
            return false;
        tapNode(step->getNextItem());
        return true;
    }

    engine::Point finger;
};

}  // namespace recipes_test
