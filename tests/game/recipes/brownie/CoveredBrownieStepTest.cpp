// Brownie steps covered by the mini-game hub (the tool bar's gift button) and uncovered: the
// step is paused, silent while covered, and goes on where it stopped.
#include "BrowniePlay.h"

#include "engine/audio/SoundEngine.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "minigames/MiniGameMainPage.h"

namespace {

// Opens a step, brings it into the middle of its work, covers it with the hub through coverFor and
// then checks that stage, opacity and sounds stood still. Sounds are judged by differences in play
// counts, which coverFor leaves in two members for the test to read. Each test then lets the step
// run on to its Next button.
class CoveredBrownieStepTest : public recipes_test::BrowniePlayTest {
protected:
    // The hub pushed over the step by its gift button for `seconds`, then popped.
    void coverFor(RecipeStepScene* step, double seconds) {
        tapNode(step->getTopToolBar()->getGiftItem());
        ASSERT_TRUE(stepUntil([&] { return MiniGameMainPage::pageOf(runningScene()) != nullptr; }, 2))
            << "the gift button did not open the hub";
        // Counted from the moment the hub is on screen, so sounds played while it was still
        // opening do not matter. The members hold the starting counts first and the differences
        // after the wait.
        ticksUnderTheHub = plays("time_count.mp3");
        friesUnderTheHub = plays("fry.mp3");
        stepSeconds(seconds);
        ticksUnderTheHub = plays("time_count.mp3") - ticksUnderTheHub;
        friesUnderTheHub = plays("fry.mp3") - friesUnderTheHub;
        director().popScene();
        // Waits for the very same step object and for the transition to end, so that the caller's
        // pointer is good and its timing starts on the uncovered step.
        ASSERT_TRUE(stepUntil([&] { return runningRoot() && !inTransition() && running<RecipeStepScene>() == step; }, 1));
    }
    int ticksUnderTheHub = 0;
    int friesUnderTheHub = 0;
};

TEST_F(CoveredBrownieStepTest, TheOvenWaitsUnderTheHubSilentlyAndTicksOnAfterIt) {
    Oven* oven = openBrownieStep<Oven>(1);
    ASSERT_NE(oven, nullptr);
    turnKnob(oven->getTimerSwitch()->getKnobSprite(), -80, 30);
    stepSeconds(1);
    ASSERT_EQ(oven->getStage(), Oven::Stage::Baking);
    // The 3 seconds are longer than the 0.65 and 2 seconds allowed below for the rest of the run,
    // so an oven that kept running would have left Baking by now.
    ASSERT_NO_FATAL_FAILURE(coverFor(oven, 3));
    EXPECT_EQ(ticksUnderTheHub, 0) << "the oven ticked under the hub";
    EXPECT_EQ(oven->getStage(), Oven::Stage::Baking) << "the run went on under the hub";

    const int ticks = plays("time_count.mp3");
    stepSeconds(0.65);
    EXPECT_GE(plays("time_count.mp3"), ticks + 2) << "the tick did not come back";
    ASSERT_TRUE(stepUntil([&] { return oven->getNextItem()->isVisible(); }, 2));
    EXPECT_EQ(plays("oven_end.mp3"), 1);
    // Once Next shows, the ticking must have ended: a further second may not add a single play.
    const int atTheEnd = plays("time_count.mp3");
    stepSeconds(1);
    EXPECT_EQ(plays("time_count.mp3"), atTheEnd);
}

TEST_F(CoveredBrownieStepTest, TheMeltingAndTheFryingPauseUnderTheHubAndGoOnAfterIt) {
    Melting* step = openBrownieStep<Melting>(7);
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(putBothInPan(step));
    ASSERT_NO_FATAL_FAILURE(turnStoveOn(step));
    stepSeconds(1);
    const uint8_t melted = step->getMeltedChocolate()->getOpacity();
    ASSERT_NO_FATAL_FAILURE(coverFor(step, 5));
    EXPECT_EQ(step->getStage(), Melting::Stage::Melting);
    // Opacity stands for the progress of the melting. The tolerance of 8 out of 255 allows for the
    // few frames that run around the cover.
    EXPECT_NEAR(step->getMeltedChocolate()->getOpacity(), melted, 8);

    ASSERT_TRUE(stepUntil([&] { return step->getNextItem()->isVisible(); }, 4));
    // Covered a second time, now with the melting done, because the frying goes on after Next
    // appears and has to fall silent as well.
    ASSERT_NO_FATAL_FAILURE(coverFor(step, 5));
    EXPECT_EQ(friesUnderTheHub, 0) << "the pan fried under the hub";
    const int fries = plays("fry.mp3");
    stepSeconds(2.1);
    EXPECT_GT(plays("fry.mp3"), fries) << "the frying did not come back";
    tapNode(step->getNextItem());
    EXPECT_NE(stepUntilRunning<Batter>(2), nullptr);
}

}  // namespace
