// The chocolate melting step: each reachable taste's pieces before and its melted chocolate
// after the stove's switch has run, the flame, the frying sound ending as Next appears 1 s
// after the switch stops, every sound stopped before Next's own, and the hidden chooser.
#include "ChocolateFinishPlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRRotateSprite.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include <string>

using testing_support::findByPicture;
using Stage = Choc_SelectTasteToBoilScene::Stage;

namespace {

// Plays the melting step through its own knob and reads back what the child would see and hear.
// open() writes the taste into the shared GameSharedService before it opens the step, and turnOn()
// drags the knob and lets go. From there a test moves time on with stepSeconds or stepUntil, then
// checks stage, opacities and the recorded sound calls. The run they time has two parts: the
// knob's way back, 2.25 s, then 1 s of frying until Next.
class ChocolateMeltingTest : public recipes_test::StepPlayTest {
protected:
    Choc_SelectTasteToBoilScene* open(int taste) {
        GameSharedService::getGameInstance()->chocolateTaste = taste;
        return openStep<Choc_SelectTasteToBoilScene>(16);
    }
    // The knob turned past its end and let go: the run starts.
    void turnOn(Choc_SelectTasteToBoilScene* step) {
        turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(step->getStage(), Stage::Melting) << "melting: the switch did not start";
    }
};

TEST_F(ChocolateMeltingTest, EveryPresetTasteMeltsItsOwnPieces) {
    // Taste 2 is left out because no cake in the road test presets it; the chooser test below
    // reaches it by a pick.
    for (int taste : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(taste);
        startOver();
        Choc_SelectTasteToBoilScene* step = open(taste);
        ASSERT_NE(step, nullptr);
        engine::Layer* bottom = step->getBottomLayer();
        engine::Sprite* pieces = findByPicture(bottom, recipes_test::tastePicture("Chocolate/xz_qklt_%d.png", taste));
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(pieces, step->getChocolatePieces());
        EXPECT_EQ(pieces->getPosition(), engine::Point(160, 216));
        // The melted picture must be absent now, so that finding it after the run shows that the
        // run brought it.
        EXPECT_EQ(findByPicture(bottom, recipes_test::tastePicture("Chocolate/xz_qklj_%d.png", taste)), nullptr);
        EXPECT_EQ(bottom->getChildByTag(Choc_SelectTasteToBoilScene::kFlameTag), nullptr);

        ASSERT_NO_FATAL_FAILURE(turnOn(step));
        auto* flame = dynamic_cast<engine::Sprite*>(bottom->getChildByTag(Choc_SelectTasteToBoilScene::kFlameTag));
        ASSERT_NE(flame, nullptr);
        // 3.05 s is 0.8 s into the frying, which starts at 2.25 s, and 0.2 s before Next at 3.25
        // s, so the change of pictures must be complete before the child can leave.
        stepSeconds(3.05);
        engine::Sprite* melted = findByPicture(bottom, recipes_test::tastePicture("Chocolate/xz_qklj_%d.png", taste));
        ASSERT_NE(melted, nullptr);
        EXPECT_EQ(melted->getOpacity(), 255);
        EXPECT_EQ(pieces->getOpacity(), 0);
        EXPECT_EQ(flame->getOpacity(), 255);
        EXPECT_EQ(GameSharedService::getGameInstance()->chocolateTaste, taste);
    }
}

TEST_F(ChocolateMeltingTest, NextComesOneSecondAfterTheSwitchStopsAndNoFryingOutlivesIt) {
    Choc_SelectTasteToBoilScene* step = open(1);
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    EXPECT_GT(step->getTipSprite()->getOpacity(), 0);
    ASSERT_NO_FATAL_FAILURE(turnOn(step));
    // The zero for the times below, read once the knob has been let go.
    const double released = director().getTotalTime();
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    stepSeconds(0.35);
    EXPECT_EQ(step->getTipSprite()->getOpacity(), 0);

    // The knob runs back in 2.25 s; the frying starts then, and Next 1 s later.
    ASSERT_TRUE(stepUntil([&] { return step->getStage() == Stage::Frying; }, 3));
    EXPECT_NEAR(director().getTotalTime() - released, 2.25, 0.05);
    EXPECT_EQ(step->getTimerSwitch()->getKnobSprite()->getRotation(), 0);
    ASSERT_EQ(playTimes("fry.mp3", released).size(), 1u);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return step->getNextItem()->isVisible(); }, 2));
    EXPECT_NEAR(director().getTotalTime() - released, 3.25, 0.05);
    // Checked as soon as Next is seen, with no further time stepped, so a sound that ended only
    // later would fail here.
    for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
        EXPECT_FALSE(engine::SoundEngine::getInstance()->isEffectPlaying(c.id)) << c.file;
    // Long enough for a frying sound still on a timer to play again and raise the count; the
    // flame, unlike the sound, stays.
    stepSeconds(4);
    EXPECT_EQ(playTimes("fry.mp3", released).size(), 1u);
    EXPECT_NE(step->getBottomLayer()->getChildByTag(Choc_SelectTasteToBoilScene::kFlameTag), nullptr);

    // A sound still playing is stopped before Next's own plays.
    const unsigned humming = engine::SoundEngine::getInstance()->playEffect("fry.mp3", true);
    tapNode(step->getNextItem());
    double stoppedAt = -1, buttonAt = -1;
    // The stop and the click carry the same time, so the clock cannot tell which came first; their
    // places in the call list can. The -1 means not found.
    int order = 0, stoppedOrder = -1, buttonOrder = -1;
    for (const engine::SoundCall& c : sound().calls()) {
        ++order;
        if (c.kind == engine::SoundCall::Kind::StopEffect && c.id == humming) stoppedAt = c.time, stoppedOrder = order;
        if (c.kind == engine::SoundCall::Kind::PlayEffect && c.file == "sub_button.wav") buttonAt = c.time, buttonOrder = order;
    }
    ASSERT_GE(stoppedOrder, 0) << "melting: Next left a sound playing";
    ASSERT_GE(buttonOrder, 0);
    EXPECT_LT(stoppedOrder, buttonOrder);
    EXPECT_EQ(stoppedAt, buttonAt);
    EXPECT_NE(stepUntilRunning<Choc_PourChocolateJamOnCake>(2), nullptr);
}

TEST_F(ChocolateMeltingTest, TheSwitchRunsOnceAndTheStepIgnoresAnotherTurn) {
    Choc_SelectTasteToBoilScene* step = open(3);
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(turnOn(step));
    // Next is due at 3.25 s, so the first run is over before the second turn.
    stepSeconds(3.5);
    ASSERT_TRUE(step->getNextItem()->isVisible());
    turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
    // Longer than the 2.25 s knob run, so a second run would have reached its frying and raised
    // both counts.
    stepSeconds(3);
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    EXPECT_EQ(plays("fry.mp3"), 1);
    EXPECT_EQ(step->getStage(), Stage::Done);
}

TEST_F(ChocolateMeltingTest, TheTasteChooserIsBuiltHiddenAndItsPickShowsThatTastesPieces) {
    // Opened with 6, so the later pick of 2 has to change both the stored taste and the pictures.
    Choc_SelectTasteToBoilScene* step = open(6);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->getChooserItem(), nullptr);
    EXPECT_FALSE(step->getChooserItem()->isVisible());
    EXPECT_EQ(step->getChooserItem()->getPosition(), engine::Point(160, 384));

    // Opened by hand, as nothing in the game does: six items, a pick marks it and melts it.
    step->selectMenuClick(nullptr);
    ASSERT_NE(step->getChooserPanel(), nullptr);
    ASSERT_EQ(step->getTasteItems().size(), 6u);
    EXPECT_NE(findByPicture(step->getChooserPanel(), "Chocolate/xz_kk.png"), nullptr);
    // Items count from 0 and tastes from 1, so item 1 is taste 2.
    tapNode(step->getTasteItems()[1]);
    EXPECT_EQ(GameSharedService::getGameInstance()->chocolateTaste, 2);
    stepSeconds(0.4);
    EXPECT_EQ(step->getChooserPanel(), nullptr);
    EXPECT_NE(findByPicture(step->getChocolatePieces(), "Chocolate/xz_qklt_2.png"), nullptr);
    ASSERT_NO_FATAL_FAILURE(turnOn(step));
    stepSeconds(3.05);
    // The melted picture must follow the pick, not the taste the step was opened with.
    EXPECT_NE(findByPicture(step->getBottomLayer(), "Chocolate/xz_qklj_2.png"), nullptr);
}

}  // namespace
