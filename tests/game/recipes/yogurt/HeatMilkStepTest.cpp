// The milk step: the knob inert until the carton has left, the touch and the tilt pouring
// once, the tips of each stage, the stove's run and Next a second after the knob is back.
#include "YogurtPlay.h"

#include <functional>

namespace {

using Stage = HeatMilkScene::Stage;

// Unlike a fixture that opens its step in SetUp, this one leaves opening to each test, so the test
// with several cases can start over and open a new step for each.
class HeatMilkStepTest : public recipes_test::YogurtPlayTest {
protected:
    HeatMilkScene* open() { return openStep<HeatMilkScene>(7); }
    // Until this stage the carton is still sliding in and ignores touches. False means that the
    // time ran out first, which the tests treat as fatal.
    bool armed(HeatMilkScene* milk, double seconds = 1) {
        return stepUntil([&] { return milk->getStage() == Stage::CartonArmed; }, seconds);
    }
    KRRotateSprite* knob(HeatMilkScene* milk) { return milk->getStoveSwitch()->getKnobSprite(); }
};

// The same turn is tried twice, once with the carton waiting and once during the pour, and must
// leave the knob at 0 both times. Only when the carton is gone do the hint and the knob's touch
// come on, together.
TEST_F(HeatMilkStepTest, TheKnobIsInertUntilTheCartonHasLeft) {
    auto* milk = open();
    ASSERT_NE(milk, nullptr);
    MicroWaveSwitchSptrite* stove = milk->getStoveSwitch();
    EXPECT_FALSE(stove->getHintSprite()->isVisible());
    EXPECT_FALSE(knob(milk)->isTouchEnabled());
    ASSERT_TRUE(armed(milk));
    EXPECT_TRUE(tipReads(milk->getTipBubble(), "tilt_milk"));
    turnKnob(knob(milk), -80, 30);
    EXPECT_FLOAT_EQ(knob(milk)->getRotation(), 0);
    EXPECT_EQ(milk->getStage(), Stage::CartonArmed);

    tapNode(milk->getMilkCarton());
    ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::Pouring; }, 2));
    turnKnob(knob(milk), -80, 30);
    EXPECT_FLOAT_EQ(knob(milk)->getRotation(), 0) << "nor while the milk pours";
    ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::KnobArmed; }, 5));
    // The carton no longer exists for the step at this stage, so a pointer fetched earlier must
    // not be used any more.
    EXPECT_EQ(milk->getMilkCarton(), nullptr);
    EXPECT_TRUE(stove->getHintSprite()->isVisible());
    EXPECT_TRUE(knob(milk)->isTouchEnabled());
    // The tip is read a little after the change of stage, which gives the old one time to make way
    // for the new.
    stepSeconds(0.3);
    EXPECT_TRUE(tipReads(milk->getTipBubble(), "move_switch"));
    EXPECT_EQ(milk->getTipBubble()->getPosition(), engine::Point(0.5f * kW, 0.66f * kH));
}

TEST_F(HeatMilkStepTest, ATouchOrATiltPoursTheMilkOnce) {
    struct Case {
        const char* name;
        std::function<void(HeatMilkScene*)> pour;
        // A tap is given once, but a tilt must be held, so for this case the reading is sent again
        // while waiting for the pour.
        bool tilting;
    };
    const Case cases[] = {
        {"a touch", [this](HeatMilkScene* m) { tapNode(m->getMilkCarton()); }, false},
        {"a tilt", [this](HeatMilkScene*) { input().tilt(-0.8, 0, -0.6); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        auto* milk = open();
        ASSERT_NE(milk, nullptr);
        KRPourOutAccelerateSprite* carton = milk->getMilkCarton();
        tapNode(carton);  // still sliding in: nothing
        ASSERT_TRUE(armed(milk));
        // The tap made during the slide must not be remembered and tip the carton as soon as it is
        // armed.
        EXPECT_FLOAT_EQ(carton->getRotation(), 0);
        c.pour(milk);
        ASSERT_TRUE(stepUntil(
            [&] {
                // The reading (-0.8, 0, -0.6) has length 1, since 0.64 + 0.36 = 1, and stands for
                // a device turned about 53 degrees from lying flat.
                if (c.tilting) input().tilt(-0.8, 0, -0.6);
                return milk->getStage() == Stage::Pouring;
            },
            3));
        // Both later times count from here: the carton starts to leave after 2.6 s and the knob is
        // armed after 3.7 s, so the leaving takes about 1.1 s.
        const double poured = director().getTotalTime();
        // Touches and tilts from now on are ignored.
        tapNode(carton);
        for (int i = 0; i < 30; ++i) {
            input().tilt(-0.8, 0, -0.6);
            step();
        }
        // The device is laid flat again, so that the held tilt does not reach into the rest of the
        // case.
        input().tilt(0, 0, -1);
        EXPECT_EQ(plays("pour_water.mp3"), 1);
        // The stream is the carton's only child, so a second pour would show as a second child.
        // The same list must be empty once the pour has ended.
        EXPECT_EQ(carton->getChildren().size(), 1u) << "one stream";
        EXPECT_FALSE(carton->isTouchEnabled());
        stepSeconds(0.3);
        EXPECT_TRUE(tipHidden(milk->getTipBubble())) << "no tip while the milk pours";

        ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::CartonLeaving; }, 3));
        EXPECT_NEAR(director().getTotalTime() - poured, 2.6, 0.05);
        EXPECT_EQ(milk->getMilkInPotSprite()->getOpacity(), 255);
        EXPECT_FLOAT_EQ(milk->getMilkInPotSprite()->getPositionY(), 0.45f * kH);
        EXPECT_TRUE(carton->getChildren().empty()) << "the stream is gone";
        EXPECT_TRUE(sound().activeEffects().empty());
        ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::KnobArmed; }, 2));
        EXPECT_NEAR(director().getTotalTime() - poured, 3.7, 0.05);
    }
}

TEST_F(HeatMilkStepTest, LettingGoOfTheKnobShortOfItsEndStartsNothing) {
    auto* milk = open();
    ASSERT_NE(milk, nullptr);
    ASSERT_TRUE(armed(milk));
    tapNode(milk->getMilkCarton());
    ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::KnobArmed; }, 5));
    turnKnob(knob(milk), -80, -20);
    const float left = knob(milk)->getRotation();
    EXPECT_GT(left, 30);
    EXPECT_LT(left, 90);
    // The stove's whole run takes 2.25 s, so a start that came late would have shown itself within
    // these three seconds.
    stepSeconds(3);
    EXPECT_EQ(milk->getStage(), Stage::KnobArmed);
    EXPECT_FLOAT_EQ(knob(milk)->getRotation(), left) << "the knob stays where it was left";
    EXPECT_EQ(milk->getFlameSprite()->getOpacity(), 0);
    EXPECT_FALSE(nextShown(milk));
}

// From the start, the flame is full by about 1.1 s while there is no steam yet, the knob is back
// at 2.25 s and Next follows a second later, with the steam at full strength.
TEST_F(HeatMilkStepTest, TheStoveRunsWhileTheKnobTurnsBackAndNextShowsASecondAfter) {
    auto* milk = open();
    ASSERT_NE(milk, nullptr);
    // A failed ASSERT inside the helper only leaves the helper. The wrapper ends this test too, so
    // it does not go on with a stove that never started.
    ASSERT_NO_FATAL_FAILURE(pourAndHeatMilk(milk));
    const double started = director().getTotalTime();
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    stepSeconds(0.3);
    EXPECT_TRUE(tipHidden(milk->getTipBubble())) << "no tip while the stove runs";
    stepSeconds(0.8);
    EXPECT_EQ(milk->getFlameSprite()->getOpacity(), 255);
    EXPECT_EQ(milk->getSteamSprite()->getOpacity(), 0);

    ASSERT_TRUE(stepUntil([&] { return milk->getStage() == Stage::Boiling; }, 2));
    const double stopped = director().getTotalTime();
    EXPECT_NEAR(stopped - started, 2.25, 0.05);
    EXPECT_FLOAT_EQ(knob(milk)->getRotation(), 0);
    EXPECT_FALSE(nextShown(milk));
    ASSERT_TRUE(stepUntil([&] { return nextShown(milk); }, 2));
    EXPECT_NEAR(director().getTotalTime() - stopped, 1.0, 0.05);
    EXPECT_EQ(milk->getSteamSprite()->getOpacity(), 255);
    EXPECT_GT(milk->getFlameSprite()->numberOfRunningActions(), 0u) << "the flame keeps burning";
    EXPECT_GT(milk->getSteamSprite()->numberOfRunningActions(), 0u);

    stepSeconds(3);
    const std::vector<double> boils = playTimes("fry.mp3", stopped);
    // About 4 s have passed since the knob came back, which has room for two gaps of 2 s and so
    // for three plays.
    ASSERT_GE(boils.size(), 3u);
    EXPECT_NEAR(boils[1] - boils[0], 2.0, 0.05) << "the boiling repeats every 2 s";

    tapNode(milk->getNextItem());
    // The count is taken after the tap, and the 4 s that follow span two periods of the repeat, so
    // a repeat that survived Next would raise it.
    const int boilsAtNext = plays("fry.mp3");
    stepSeconds(4);
    EXPECT_EQ(plays("fry.mp3"), boilsAtNext) << "Next stops the boiling";
    // Other sounds may be playing by now, so each one is checked by its file instead of asking for
    // silence.
    for (unsigned id : sound().activeEffects()) EXPECT_NE(sound().effectFile(id), "fry.mp3");
    EXPECT_NE(running<MakeMixtureScene>(), nullptr);
}

}  // namespace
