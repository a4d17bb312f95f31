// The cake pop's oven: the start/stop button's sounds, and whatever pattern of pauses, the
// hand ends exactly on its mark with the light full after the same running time; then Next
// takes the button's place and plays the small button sound.
#include "PopMakingPlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "recipes/common/StepStandInScene.h"
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"

#include <vector>

namespace {

using Stage = NCP_BakeMaterialScene::Stage;

// Drives the oven by its one start/stop button and reads the hand, the glow and the sounds in
// between. Time is counted in frames, which lets a test add up the running stretches and leave out
// the pauses.
class CakePopOvenTest : public recipes_test::PopMakingMovesTest {
protected:
    void SetUp() override {
        PopMakingMovesTest::SetUp();
        oven = openStep<NCP_BakeMaterialScene>(2);
        ASSERT_NE(oven, nullptr);
    }
    // The button is gone once the baking is done, so a test must check the stage before pressing
    // again.
    void press() { tapNode(oven->getStartStopItem()); }

    NCP_BakeMaterialScene* oven = nullptr;
};

TEST_F(CakePopOvenTest, TheFirstStartSoundsThreeTimesLaterStartsTwiceAndAPauseSilencesTheOven) {
    EXPECT_FALSE(oven->getTimerHand()->isVisible());
    EXPECT_EQ(oven->getNextItem(), nullptr);
    press();
    EXPECT_TRUE(oven->getTimerHand()->isVisible());
    EXPECT_EQ(plays("sub_button.wav"), 1);
    EXPECT_EQ(plays("oven_running.mp3"), 1);
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    stepSeconds(0.3);
    press();
    EXPECT_TRUE(oven->isOvenStopped());
    // The pause press makes a button sound of its own, which may still be playing; the oven's
    // sounds may not.
    EXPECT_TRUE(sound().activeEffects().empty() ||
                sound().effectFile(sound().activeEffects().back()) == "sub_button.wav");
    press();
    // Each of the three presses clicks, the two starts play the running sound, and only the first
    // plays the start sound.
    EXPECT_EQ(plays("sub_button.wav"), 3);
    EXPECT_EQ(plays("oven_running.mp3"), 2);
    EXPECT_EQ(plays("oven_start.mp3"), 1);
}

TEST_F(CakePopOvenTest, AnyPatternOfPausesEndsOnTheMarkWithTheLightFullAfterTheSameRunningTime) {
    // Running stretches in frames, a pause of 20 frames after each.
    const std::vector<std::vector<int>> patterns = {{}, {1}, {30}, {91}, {10, 10, 10}, {45, 1, 1, 20}, {92}};
    for (const auto& pattern : patterns) {
        SCOPED_TRACE(::testing::PrintToString(pattern));
        // Each pattern gets a fresh scene, so the oven pointer must be fetched again. The single
        // oven_end.mp3 expected below also relies on the sound counts starting anew.
        startOver();
        oven = openStep<NCP_BakeMaterialScene>(2);
        int running = 0;
        for (int stretch : pattern) {
            press();
            step(stretch);
            running += stretch;
            // A long stretch such as 92 may finish the baking, and then there is no button left to
            // press.
            if (oven->getStage() == Stage::Done) break;
            press();
            const float x = oven->getTimerHand()->getPositionX();
            const uint8_t glow = oven->getOvenGlow()->getOpacity();
            step(20);
            EXPECT_EQ(oven->getTimerHand()->getPositionX(), x);
            EXPECT_EQ(oven->getOvenGlow()->getOpacity(), glow);
        }
        // The oven stands still here, either never started or paused by the last press, so one
        // press sets it going.
        if (oven->getStage() != Stage::Done) press();
        // For {45, 1, 1, 20} the stretches give 67 frames and this loop adds about 26 to reach 93.
        // The limit of 200 ends the loop if the baking never finishes.
        while (oven->getStage() != Stage::Done && running < 200) {
            step();
            ++running;
        }
        ASSERT_EQ(oven->getStage(), Stage::Done);
        // 1.536 s is 92.16 frames.
        EXPECT_NEAR(running, 93, 1);
        EXPECT_EQ(oven->getTimerHand()->getPosition(), engine::Point(0.93f * 320, 0.7f * 480));
        EXPECT_EQ(oven->getOvenGlow()->getOpacity(), 255);
        EXPECT_EQ(plays("oven_end.mp3"), 1);
        EXPECT_EQ(oven->getStartStopItem(), nullptr);
        ASSERT_NE(oven->getNextItem(), nullptr);
        EXPECT_TRUE(oven->getNextItem()->isVisible());
        EXPECT_EQ(oven->getNextItem()->getParent()->getParent(), oven->getLayer(PopLayer::LeftBottom));
    }
}

TEST_F(CakePopOvenTest, ACoverMidBakeSilencesTheOvenAndTheBakingGoesOnWhereItStopped) {
    press();
    step(30);
    const float x = oven->getTimerHand()->getPositionX();
    director().pushScene(StepStandInScene::sceneNamed("cover"));
    step(2);
    EXPECT_FALSE(engine::SoundEngine::getInstance()->isEffectPlaying(oven->getRunningSoundId()));
    // Three seconds is longer than the whole bake, so an oven that ran on under the cover would be
    // done by now.
    stepSeconds(3);
    director().popScene();
    step();
    EXPECT_EQ(oven->getStage(), Stage::Running);
    // The hand may move a little in the frames around the cover, hence the tolerance.
    EXPECT_NEAR(oven->getTimerHand()->getPositionX(), x, 3);
    // The running sound was started a second time, so its id is asked for again and not kept from
    // before the cover.
    EXPECT_TRUE(engine::SoundEngine::getInstance()->isEffectPlaying(oven->getRunningSoundId()));
    EXPECT_EQ(plays("oven_running.mp3"), 2);
    ASSERT_TRUE(stepUntil([&] { return oven->getStage() == Stage::Done; }, 2));
    EXPECT_EQ(oven->getTimerHand()->getPosition(), engine::Point(0.93f * 320, 0.7f * 480));
}

TEST_F(CakePopOvenTest, NextPlaysTheSmallButtonSoundAndLeadsToTheSauce) {
    ASSERT_NO_FATAL_FAILURE(playOven(oven));
    // One click is the start and the other is Next, which playOven() has already tapped.
    EXPECT_EQ(plays("sub_button.wav"), 2);
    EXPECT_EQ(plays("main_button.wav"), 0);
    EXPECT_NE(stepUntilRunning<NCP_PrepareMakingJamScene>(2), nullptr);
}

}  // namespace
