// The brownie line's steps as a child plays them, one call a step (or a stage), for the step
// and road tests: each waits for its ingredient to arrive, acts with taps, drags and tilts
// only, and fails naming the step and the action that got no response.
#pragma once

#include "../common/StepPlay.h"
#include "../common/ToppingDecoratePlay.h"

#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/brownie/Br_BakeBrowniesScene.h"
#include "recipes/brownie/Br_DecorateScene.h"
#include "recipes/brownie/Br_DisplayScene.h"
#include "recipes/brownie/Br_FillContainerWithJamScene.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/brownie/Br_SelectTasteToBoilScene.h"
#include "recipes/brownie/Br_SliceBrowniesScene.h"

#include <string>

namespace recipes_test {

// Small helpers act on one stage, and the play methods string them together from melting to
// display, each first waiting for its scene to run. A fatal check leaves only the helper it stands
// in, so callers wrap helpers in ASSERT_NO_FATAL_FAILURE. The virtual base lets a test class join
// this with another class that shares the base and still hold a single fixture.
class BrowniePlayTest : public virtual ToppingDecorateMovesTest {
protected:
    using Melting = Br_SelectTasteToBoilScene;
    using Batter = Br_MakeMixtureScene;
    using Tin = Br_FillContainerWithJamScene;
    using Oven = Br_BakeBrowniesScene;
    using Slicing = Br_SliceBrowniesScene;
    using Decorate = Br_DecorateScene;

    // The step run on its own for the brownie of `taste`.
    template <class Step>
    Step* openBrownieStep(int taste) {
        // The taste lives in the shared game object and is set before the step opens, so that it
        // is already there while the step is being built.
        GameSharedService::getGameInstance()->brownieTaste = taste;
        return openStep<Step>(5);
    }

    // A point of a layer in world (touch) points.
    static engine::Point world(const engine::Node* layer, engine::Point p) { return layer->convertToWorldSpace(p); }
    // A node's position is given in its parent's points, so the parent does the conversion; the
    // node must have one.
    static engine::Point worldOf(const engine::Node* node) { return world(node->getParent(), node->getPosition()); }

    // --- melting ------------------------------------------------------------------------
    engine::Point panDrop(Melting* step) { return world(step->getBottomLayer(), step->dropZoneCentre()); }
    void putBothInPan(Melting* step) {
        ASSERT_EQ(step->getStage(), Melting::Stage::Loading) << "melting: not loading";
        // A landed ingredient is recognised by its getter turning null. After a miss the getter
        // would still return the item, and the check below would name it.
        dropOn(step->getChocolateDrag(), panDrop(step));
        ASSERT_EQ(step->getChocolateDrag(), nullptr) << "melting: the chocolate did not land";
        dropOn(step->getButterDrag(), panDrop(step));
        ASSERT_EQ(step->getButterDrag(), nullptr) << "melting: the butter did not land";
    }
    void turnStoveOn(Melting* step) {
        // The ingredients have landed, but the switch becomes ready only some time later, so the
        // knob is not turned before that stage is reached.
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == Melting::Stage::SwitchReady; }, 3))
            << "melting: the switch never became ready";
        turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
        ASSERT_EQ(step->getStage(), Melting::Stage::Melting) << "melting: the switch did not start";
    }
    void playMelting() {
        auto* step = stepUntilRunning<Melting>(3);
        ASSERT_NE(step, nullptr) << "melting: the step is not running";
        ASSERT_NO_FATAL_FAILURE(putBothInPan(step));
        ASSERT_NO_FATAL_FAILURE(turnStoveOn(step));
        ASSERT_TRUE(pressNext(step, 6)) << "melting: no Next after the melting";
    }

    // --- batter -------------------------------------------------------------------------
    engine::Point bowlPoint(Batter* step) { return worldOf(step->getBowlSprite()); }
    void pourFlour(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getFlourBag() && step->getFlourBag()->isTouchEnabled(); }, 2))
            << "batter: the flour bag never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() == Batter::Stage::ThreeMaterials; }, 6))
            << "batter: tilting did not pour the flour";
        // The device is laid level again, so that the next thing to pour does not arrive while the
        // pouring tilt is still on.
        input().tilt(0, 0, -1);
    }
    // The row of three, once it takes touches.
    bool rowReady(Batter* step) {
        // An item already used up is null and is skipped, so the row counts as ready with one or
        // two items left, or none. Callers that need a certain item must ask for it as well.
        for (KRTouchableSprite* item : {step->getEggDrag(), step->getVanillaDrag(), step->getSugarDrag()})
            if (item && !item->getTouchEnabled()) return false;
        return !step->getVanillaBottle() && !step->getSugarShaker();
    }
    void addEgg(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getEggDrag() && rowReady(step); }, 4)) << "batter: no egg to take";
        dropOn(step->getEggDrag(), bowlPoint(step));
        ASSERT_EQ(step->getEggDrag(), nullptr) << "batter: the egg did not land";
    }
    void addVanilla(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getVanillaDrag() && rowReady(step); }, 4)) << "batter: no vanilla";
        tapNode(step->getVanillaDrag());
        // The bottle has to be there right after the tap, without a frame in between. A second
        // tap, on the bottle itself, makes it pour, and its getter turns null once it has left.
        ASSERT_NE(step->getVanillaBottle(), nullptr) << "batter: touching the vanilla brought no bottle";
        tapNode(step->getVanillaBottle());
        ASSERT_TRUE(stepUntil([&] { return !step->getVanillaBottle(); }, 6)) << "batter: the vanilla never poured";
    }
    void addSugar(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getSugarDrag() && rowReady(step); }, 4)) << "batter: no sugar";
        tapNode(step->getSugarDrag());
        ASSERT_NE(step->getSugarShaker(), nullptr) << "batter: touching the sugar brought no shaker";
        tapNode(step->getSugarShaker());
        ASSERT_TRUE(stepUntil([&] { return !step->getSugarShaker(); }, 6)) << "batter: the sugar never poured";
    }
    void addByName(Batter* step, char ingredient) {
        // 'e' is the egg and 'v' the vanilla; any other letter falls through to the sugar, so a
        // typing error in an order is not reported here.
        if (ingredient == 'e') return addEgg(step);
        if (ingredient == 'v') return addVanilla(step);
        return addSugar(step);
    }
    void pourChocolate(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getChocolatePan() && step->getChocolatePan()->isTouchEnabled(); }, 3))
            << "batter: the chocolate pan never arrived";
        // Waits for the stage to leave Chocolate without naming the next one, because that depends
        // on the taste: Stirring for taste 1, Granules for taste 7.
        ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() != Batter::Stage::Chocolate; }, 6))
            << "batter: tilting did not pour the chocolate";
        input().tilt(0, 0, -1);
    }
    void addGranules(Batter* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getGranuleDrag() && step->getGranuleDrag()->getTouchEnabled(); }, 2))
            << "batter: the granules never arrived";
        dropOn(step->getGranuleDrag(), bowlPoint(step));
        ASSERT_EQ(step->getGranuleDrag(), nullptr) << "batter: the granules did not land";
    }
    // The stick taken over the bowl and stirred `moves` times; the finger stays down.
    void stir(Batter* step, int moves) {
        ASSERT_TRUE(stepUntil([&] { return step->getStirStick() && step->getStirStick()->getTouchEnabled(); }, 2))
            << "batter: the stick never arrived";
        grab(step->getStirStick());
        // The finger is shifted by the gap between stick and bowl, so that the stick's own
        // position, not the finger, ends on the bowl. It goes there in a single move, which
        // already counts as the first stirring step.
        moveFingerTo(finger + (bowlPoint(step) - worldOf(step->getStirStick())), 1);
        // Hence one wiggle fewer than asked: 93 moves are 1 + 92. moves must be at least 1.
        wiggle(finger, moves - 1);
    }
    void playBatter(const std::string& order = "evs") {
        auto* step = stepUntilRunning<Batter>(3);
        ASSERT_NE(step, nullptr) << "batter: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pourFlour(step));
        for (char ingredient : order) ASSERT_NO_FATAL_FAILURE(addByName(step, ingredient));
        ASSERT_NO_FATAL_FAILURE(pourChocolate(step));
        if (step->getStage() == Batter::Stage::Granules) ASSERT_NO_FATAL_FAILURE(addGranules(step));
        // More than the 94 steps that stirring needs; the extra ones do no harm, as the finished
        // stage stays.
        ASSERT_NO_FATAL_FAILURE(stir(step, 100));
        release();
        ASSERT_EQ(step->getStage(), Batter::Stage::Done) << "batter: stirring did not finish";
        ASSERT_TRUE(pressNext(step, 1)) << "batter: no Next after stirring";
    }

    // --- tin ------------------------------------------------------------------------------
    void oilTin(Tin* step) {
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == Tin::Stage::Oil; }, 2)) << "tin: no oil bottle";
        ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() == Tin::Stage::Oiling; }, 3))
            << "tin: tilting did not pour the oil";
        input().tilt(0, 0, -1);
    }
    void fillTin(Tin* step) {
        // The oiling begun by oilTin has to run its course before this stage comes, hence the
        // longer wait.
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == Tin::Stage::Batter; }, 6)) << "tin: no batter bowl";
        ASSERT_TRUE(tiltLeftUntil([&] { return step->getStage() == Tin::Stage::Pouring; }, 3))
            << "tin: tilting did not pour the batter";
        input().tilt(0, 0, -1);
    }
    void playTin() {
        auto* step = stepUntilRunning<Tin>(3);
        ASSERT_NE(step, nullptr) << "tin: the step is not running";
        ASSERT_NO_FATAL_FAILURE(oilTin(step));
        ASSERT_NO_FATAL_FAILURE(fillTin(step));
        ASSERT_TRUE(pressNext(step, 5)) << "tin: no Next after the filling";
    }

    // --- oven -----------------------------------------------------------------------------
    void playOven() {
        auto* step = stepUntilRunning<Oven>(3);
        ASSERT_NE(step, nullptr) << "oven: the step is not running";
        // Unlike the stove, the oven has no ready stage to wait for, so the knob is turned as soon
        // as the step runs.
        turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
        ASSERT_TRUE(pressNext(step, 4)) << "oven: no Next after baking";
    }

    // --- slicing --------------------------------------------------------------------------
    // One whole cut along the current line in steps of 4 points; the finger lifted.
    void cut(Slicing* step) {
        const Slicing::Stage was = step->getStage();
        // The upper and lower cuts run across, so the finger goes right; in the other stages it
        // goes down. The stage is read before the grab because finishing a cut changes it.
        const bool row = was == Slicing::Stage::UpperCut || was == Slicing::Stage::LowerCut;
        grab(step->getKnifeSprite());
        // The cut ends as soon as the stage changes. The cap of 100 moves, 400 points, keeps a cut
        // that never completes from looping forever; the caller then sees an unchanged stage and
        // reports it.
        for (int i = 0; i < 100 && step->getStage() == was; ++i) {
            finger = finger + (row ? engine::Point(4, 0) : engine::Point(0, -4));
            input().touchMove(finger);
        }
        release();
    }
    void playSlicing() {
        auto* step = stepUntilRunning<Slicing>(3);
        ASSERT_NE(step, nullptr) << "slicing: the step is not running";
        for (int i = 0; i < 4; ++i) {
            const Slicing::Stage was = step->getStage();
            cut(step);
            ASSERT_NE(step->getStage(), was) << "slicing: cut " << i + 1 << " did not complete";
        }
        ASSERT_TRUE(pressNext(step, 1)) << "slicing: no Next after the fourth cut";
    }

    // --- decorate -------------------------------------------------------------------------
    // A sauce painted across the brownie, a candy put on it; Next, the reward, OK.
    void playDecorate() {
        auto* step = stepUntilRunning<Decorate>(3);
        ASSERT_NE(step, nullptr) << "decorate: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pickAt(step, 0, 0, Decorate::kSauceTabTag));
        ASSERT_TRUE(step->isPainting()) << "decorate: picking a sauce did not start painting";
        // The stroke is given in the layer's points, 120 to the right at height 140, and converted
        // because touches are in world points. It runs in 30 moves, so that the sauce is painted
        // along the way.
        input().drag(world(step->getBottomLayer(), {100, 140}), world(step->getBottomLayer(), {220, 140}), 30);
        ASSERT_NO_FATAL_FAILURE(pickAt(step, 1, 0, Decorate::kSauceTabTag));
        ASSERT_NE(step->getNewestTopping(), nullptr) << "decorate: picking a candy placed nothing";
        ASSERT_NO_FATAL_FAILURE(finishDecorating(step));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(step));
    }

    // --- display --------------------------------------------------------------------------
    // One bite, then Done.
    void playDisplay() {
        auto* display = stepUntilRunning<Br_DisplayScene>(2);
        ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display scene";
        // The point belongs to the content layer and is converted for the touch. The dismissed tip
        // is taken as proof of the bite, and Done is tapped only after it.
        input().tap(world(display->getContentLayer(), {160, 150}));
        ASSERT_TRUE(display->isTipDismissed()) << "display: the touch did not bite";
        tapNode(display->getDoneItem());
    }
};

}  // namespace recipes_test
