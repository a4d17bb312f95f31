// The frozen yogurt's timed stages under the mini-game hub: the stove's run and the machine's
// dispensing wait while the hub covers the step, with their repeating sounds silent, and go
// on where they stopped after it.
#include "YogurtPlay.h"

#include <functional>

namespace {

class YogurtCoveredStepTest : public recipes_test::YogurtPlayTest {};

TEST_F(YogurtCoveredStepTest, TheStoveAndTheDispensingWaitUnderTheHub) {
    struct Case {
        const char* name;
        // This plays the step up to the moment its timed stage begins.
        std::function<LineStepScene*()> startTimedStage;
        std::function<bool(LineStepScene*)> stageOver;
        // The stage's own running time, with time under the hub left out.
        double stageSeconds;
    };
    const Case cases[] = {
        {"the stove's run",
         [this]() -> LineStepScene* {
             auto* milk = openStep<HeatMilkScene>(7);
             pourAndHeatMilk(milk);
             return milk;
         },
         [](LineStepScene* s) { return static_cast<HeatMilkScene*>(s)->getStage() == HeatMilkScene::Stage::Boiling; },
         2.25},
        {"the dispensing",
         [this]() -> LineStepScene* {
             auto* dispensing = openStep<MakeYogurtSolidScene>(7);
             pullLever(dispensing);
             return dispensing;
         },
         [](LineStepScene* s) {
             return static_cast<MakeYogurtSolidScene*>(s)->getStage() == MakeYogurtSolidScene::Stage::Done;
         },
         4.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        LineStepScene* step = c.startTimedStage();
        ASSERT_NE(step, nullptr);
        // The helpers assert inside the lambda, which still returns a step after a failure, so the
        // null check alone would not catch it.
        ASSERT_FALSE(HasFatalFailure());
        const double started = director().getTotalTime();
        stepSeconds(1);
        ASSERT_NO_FATAL_FAILURE(visitHub(step, 3));
        // What remains after taking off the 1 s already run is the time spent on the hub visit.
        const double away = director().getTotalTime() - started - 1;
        EXPECT_FALSE(c.stageOver(step)) << "the stage ran on under the hub";
        // The limit is the full stage length, though the stove should need only about 1.25 s more.
        // The sum below is the strict check: a stage that restarted would total about 3.25 s
        // instead of 2.25 s.
        ASSERT_TRUE(stepUntil([&] { return c.stageOver(step); }, c.stageSeconds));
        EXPECT_NEAR(director().getTotalTime() - started - away, c.stageSeconds, 0.1);
        ASSERT_TRUE(pressNext(step, 3)) << "no Next after the stage";
    }
}

}  // namespace
