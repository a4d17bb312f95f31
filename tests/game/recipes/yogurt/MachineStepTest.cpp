// The machine step: the pot behind the machine, inert while it slides in under the tip, the
// touch and the tilt pouring alike, the pour's, return's and Next's times, the pot's pictures
// per taste.
#include "YogurtPlay.h"

#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"

#include <functional>

namespace {

using Stage = MakeYogurtMaterialScene::Stage;

class MachineStepTest : public recipes_test::YogurtPlayTest {
protected:
    MakeYogurtMaterialScene* open(int taste = 0) {
        // The taste lives in the shared game instance and the step picks its pictures from it. It
        // is written on each open, the default 0 included, so that no test depends on what was
        // left there.
        GameSharedService::getGameInstance()->yogurtTaste = taste;
        return openStep<MakeYogurtMaterialScene>(7);
    }
};

TEST_F(MachineStepTest, ThePotIsInertWhileItSlidesInUnderTheTipAndStaysBehindTheMachine) {
    auto* machine = open();
    ASSERT_NE(machine, nullptr);
    KRPourOutAccelerateSprite* pot = machine->getPotSprite();
    ASSERT_NE(pot, nullptr);
    EXPECT_TRUE(tipReads(machine->getTipBubble(), "tilt_milk")) << "the tip is up before the pot arrives";
    EXPECT_FLOAT_EQ(machine->getTipBubble()->getPositionY(), 0.36f * kH);
    // The touch and the tilt come in the middle of the slide. About half a second after opening,
    // the pot must still be arriving and unturned.
    stepSeconds(0.3);
    tapNode(pot);
    input().tilt(-0.8, 0, -0.6);
    stepSeconds(0.2);
    EXPECT_EQ(machine->getStage(), Stage::Arriving);
    EXPECT_FLOAT_EQ(pot->getRotation(), 0);
    ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Waiting; }, 0.2));
    // The tilt from above is still in force when the pot starts waiting, and would now tip it, so
    // the device is levelled before anything else is checked.
    input().tilt(0, 0, -1);
    EXPECT_EQ(pot->getPosition(), engine::Point(0.7f * kW, 0.72f * kH));
    // Behind every machine picture on the same layer.
    for (const auto& child : machine->getBottomLayer()->getChildren())
        if (child.get() != pot && child.get() != machine->getTipBubble() && child.get() != pot->getTipSprite())
            EXPECT_GT(child->getZOrder(), pot->getZOrder());
    EXPECT_TRUE(tipReads(machine->getTipBubble(), "tilt_milk"));
}

TEST_F(MachineStepTest, TouchAndTiltPourAlikeAndNextComesOnlyAfterThePotHasLeft) {
    struct Case {
        const char* name;
        std::function<void(MakeYogurtMaterialScene*)> pour;
        // A negative value marks the tilt. Its reading is then repeated until the pour, and
        // neither the time nor the final angle is checked, since only the touch turns the pot at a
        // fixed speed: 50 degrees at 100 a second take 0.5 s.
        double turnSeconds;  // from the action to the pour
    };
    const Case cases[] = {
        {"a touch", [this](MakeYogurtMaterialScene* m) { tapNode(m->getPotSprite()); }, 0.5},
        {"a tilt", [this](MakeYogurtMaterialScene*) { input().tilt(-0.8, 0, -0.6); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        auto* machine = open();
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Waiting; }, 1));
        KRPourOutAccelerateSprite* pot = machine->getPotSprite();
        const double acted = director().getTotalTime();
        c.pour(machine);
        ASSERT_TRUE(stepUntil(
            [&] {
                if (c.turnSeconds < 0) input().tilt(-0.8, 0, -0.6);
                return machine->getStage() == Stage::Pouring;
            },
            2));
        input().tilt(0, 0, -1);
        const double poured = director().getTotalTime();
        if (c.turnSeconds > 0) {
            EXPECT_NEAR(poured - acted, c.turnSeconds, 0.05) << "100 degrees a second to -50";
            EXPECT_FLOAT_EQ(pot->getRotation(), -50);
        }
        EXPECT_TRUE(shows(pot, "tjyl_ng_2.png"));
        // Touch and tilt are both switched off once the pour begins, so neither can start a second
        // one. The single pour sound confirms it.
        EXPECT_FALSE(pot->isTouchEnabled());
        EXPECT_FALSE(pot->getAccelerometerStatu());
        EXPECT_EQ(plays("pour_water.mp3"), 1);

        ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Leaving; }, 3));
        EXPECT_NEAR(director().getTotalTime() - poured, 2.3, 0.05);
        EXPECT_TRUE(shows(pot, "tjyl_ng_1.png"));
        EXPECT_TRUE(tipHidden(machine->getTipBubble()));
        // The stream sprite is there from the moment the step opens, as the strawberry test shows
        // by reading its picture before any pour, and is removed when the pour ends.
        EXPECT_EQ(machine->getStreamSprite(), nullptr);
        EXPECT_TRUE(sound().activeEffects().empty()) << "the pour sound ends with the stream";
        EXPECT_FALSE(nextShown(machine));

        // Next comes 3.4 s after the pour began, about 1.1 s after the pot started to leave at 2.3
        // s. The pot must be gone by then.
        ASSERT_TRUE(stepUntil([&] { return nextShown(machine); }, 2));
        EXPECT_NEAR(director().getTotalTime() - poured, 3.4, 0.05);
        EXPECT_EQ(machine->getPotSprite(), nullptr);
    }
}

// The pour happens at -50 degrees and the leaving pot stops at -5, so it turns back by 45 and not
// to upright.
TEST_F(MachineStepTest, ThePotTurnsBackOnlyPartOfTheWayAsItLeaves) {
    auto* machine = open();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Waiting; }, 1));
    KRPourOutAccelerateSprite* pot = machine->getPotSprite();
    tapNode(pot);
    ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Leaving; }, 4));
    // This is long enough for the turn to finish and short enough for the pot to exist still, as
    // it is removed about 1.1 s after it starts to leave.
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(pot->getRotation(), -5);
}

TEST_F(MachineStepTest, TheStrawberryMixturePoursFromThePinkPot) {
    auto* machine = open(1);
    ASSERT_NE(machine, nullptr);
    KRPourOutAccelerateSprite* pot = machine->getPotSprite();
    EXPECT_TRUE(shows(pot, "tjyl_cm_1.png"));
    // The stream is checked before the pour as well, because its picture is already chosen when
    // the step is built.
    EXPECT_TRUE(shows(machine->getStreamSprite(), "tjyl_cm_3.png"));
    ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Waiting; }, 1));
    tapNode(pot);
    ASSERT_TRUE(stepUntil([&] { return machine->getStage() == Stage::Pouring; }, 1));
    EXPECT_TRUE(shows(pot, "tjyl_cm_2.png"));
    ASSERT_TRUE(pressNext(machine, 5));
    EXPECT_NE(stepUntilRunning<MakeYogurtSolidScene>(2), nullptr);
}

}  // namespace
