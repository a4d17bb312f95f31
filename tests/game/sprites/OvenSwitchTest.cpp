// The rotate sprite and the oven timer switch: turning by a drag around the knob, the
// clamp and latch, the run and its run back, and removal from inside the callbacks.
#include "CookingSpriteTest.h"

#include "engine/audio/SoundEngine.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"

#include <string>
#include <vector>

using namespace engine;
using sprites_test::CookingSpriteTest;
using sprites_test::Hook;

namespace {

// Turns the knob with injected fingers and follows what the timer switch does with the turning.
// The knob adds up the finger's angle changes, the switch clamps the sum between 0 and its end
// angle and latches there, and a lift after latching starts the run. The run takes the knob off
// the touch dispatcher, plays ticks, and reports its start and stop to the shared events object,
// whose hooks also let a test act from inside a callback. Clearing events between rows resets the
// counts and the hooks together.
constexpr const char* kBase = "Uicommon/kx_andp.png";
constexpr const char* kKnob = "Uicommon/kx_ant.png";
constexpr const char* kHint = "Uicommon/kx_jt2.png";
const Point kCentre(160, 240);

class OvenSwitchTest : public CookingSpriteTest {
protected:
    MicroWaveSwitchSptrite* addSwitch(int runMode = 2) {
        auto* sw = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(kBase, kKnob, kHint,
                                                                                90, runMode);
        sw->setPosition(kCentre);
        sw->setDelegate(&events);
        layer->addChild(sw);
        step();  // drains the pool: the layer is its only owner
        return sw;
    }
    // A finger down at the first angle, moved through the others, around the centre.
    void turn(const std::vector<float>& path, float radius = 60, int id = 0) {
        input.touchDown(around(kCentre, path.front(), radius), id);
        for (std::size_t i = 1; i < path.size(); ++i) input.touchMove(around(kCentre, path[i], radius), id);
    }
    // The path adds up to 110 degrees, so the 90 degree switch is latched when the finger lifts
    // and the run starts on that lift.
    void latchAndRelease() {
        turn({-80, 0, 30});
        input.touchUp(around(kCentre, 30, 60));
    }
    // Returns the tick effects in the order they were played since the sound log was last cleared,
    // leaving out other effects.
    std::vector<SoundCall> ticks() {
        std::vector<SoundCall> out;
        for (const SoundCall& c : sound().callsOf(SoundCall::Kind::PlayEffect)) {
            if (c.file == "time_count.mp3") out.push_back(c);
        }
        return out;
    }
};

}  // namespace

TEST_F(OvenSwitchTest, FactoriesRefuseMissingPictures) {
    EXPECT_EQ(KRRotateSprite::spriteWithFileName("missing.png"), nullptr);
    EXPECT_EQ(KRRotateSprite::spriteWithFileName(nullptr), nullptr);
    struct Row { const char *base, *knob, *hint; };
    // One picture is missing per row, with the other two valid, so the refusal can be traced to
    // that picture alone.
    for (const Row& r : {Row{"missing.png", kKnob, kHint}, Row{kBase, "missing.png", kHint},
                         Row{kBase, kKnob, "missing.png"}}) {
        EXPECT_EQ(MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(r.base, r.knob, r.hint, 90, 2),
                  nullptr)
            << r.base << " " << r.knob << " " << r.hint;
    }
    MicroWaveSwitchSptrite* sw = addSwitch();
    KRRotateSprite* knob = sw->getKnobSprite();
    EXPECT_EQ(knob->getParent(), sw);
    EXPECT_EQ(knob->getPosition(), Point(sw->getContentSize().width / 2, sw->getContentSize().height / 2));
    EXPECT_EQ(sw->getHintSprite()->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(sw->getHintSprite()->getPosition(), knob->getPosition());
    EXPECT_GT(sw->getHintSprite()->getOrderOfArrival(), knob->getOrderOfArrival());
    EXPECT_EQ(sw->getRunMode(), 2);
    EXPECT_TRUE(dispatcher().hasDelegate(knob));
}

TEST_F(OvenSwitchTest, KnobFollowsTheFingersAngleAroundItsCentre) {
    struct Row {
        const char* name;
        std::vector<float> path;  // clockwise degrees around the knob
        float radius;
        float rotation;
        bool latched;
    };
    // The rotation is the sum of the counted angle changes, whatever the radius. In the centre
    // line row the path counts 40, skips the 80 from 40 to 120 that crosses from right to left of
    // the knob, and counts 30 more, which gives 70. In the last row 80, 30 and 30 make 140, which
    // is held at 90 and latches.
    const Row rows[] = {
        {"clockwise on the right", {0, 30, 60}, 60, 60, false},
        {"a drag far off the knob", {0, 30, 60}, 150, 60, false},
        {"anticlockwise from rest", {0, -30, -60}, 60, 0, false},
        {"the step across the centre line is skipped", {0, 40, 120, 150}, 60, 70, false},
        {"up to 89 degrees", {0, 45, 89}, 60, 89, false},
        {"past the end angle", {-80, 0, 30, 60}, 60, 90, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MicroWaveSwitchSptrite* sw = addSwitch();
        logs().clear();
        turn(row.path, row.radius);
        // The angles come back from float touch points through trigonometry, so they are compared
        // with a small tolerance.
        EXPECT_NEAR(sw->getKnobSprite()->getRotation(), row.rotation, 1e-3);
        EXPECT_EQ(sw->getReachedMax(), row.latched);
        EXPECT_EQ(sw->getHintSprite()->isVisible(), !row.latched);
        EXPECT_TRUE(logs().contains("rotation------:"));
        // The drag is still open at this point and has to end before the next row puts the same
        // finger down again.
        input.touchCancel();
        sw->removeFromParent();
    }
}

TEST_F(OvenSwitchTest, ReleasedBeforeTheEndNothingRunsAndTheKnobTurnsOn) {
    MicroWaveSwitchSptrite* sw = addSwitch();
    turn({0, 45, 89});
    input.touchUp(around(kCentre, 89, 60));
    stepSeconds(1);
    EXPECT_TRUE(events.runStarts.empty());
    EXPECT_NEAR(sw->getKnobSprite()->getRotation(), 89, 1e-3);

    // From 89 degrees, 5 more would make 94, which is held at 90 and latches.
    turn({0, 5});  // a new drag adds to where the knob stands
    EXPECT_NEAR(sw->getKnobSprite()->getRotation(), 90, 1e-3);
    EXPECT_TRUE(sw->getReachedMax());
    input.touchUp(around(kCentre, 5, 60));
    // No frame is stepped after the lift, so the start report must already have come from within
    // it.
    EXPECT_EQ(events.runStarts.size(), 1u);
}

TEST_F(OvenSwitchTest, RunTicksAndEndsByRunMode) {
    struct Row {
        int runMode;
        double seconds;  // from the release to the stop report
        float endRotation;
    };
    // Mode 2 turns the knob back from 90 to 0 at 40 degrees a second, which takes 2.25 s. Mode 1
    // leaves it at 90 for 3 s.
    for (const Row& row : {Row{2, 2.25, 0}, Row{1, 3.0, 90}}) {
        SCOPED_TRACE(row.runMode);
        sound().clearCalls();
        events = {};
        MicroWaveSwitchSptrite* sw = addSwitch(row.runMode);
        KRRotateSprite* knob = sw->getKnobSprite();
        latchAndRelease();
        double released = now();
        ASSERT_EQ(events.runStarts, std::vector<double>{released});
        EXPECT_FALSE(dispatcher().hasDelegate(knob));
        // The first tick sounds with the release itself, before a frame has passed.
        ASSERT_EQ(ticks().size(), 1u);

        stepSeconds(1);
        // After one second mode 2 has turned back 40 of its 90 degrees, leaving 50. The tolerance
        // is the turn made in one frame, 40 / 60 degrees.
        EXPECT_NEAR(knob->getRotation(), row.runMode == 2 ? 50.0f : 90.0f, 40.0 / 60);
        ASSERT_TRUE(stepUntil([&] { return !events.runStops.empty(); }, 4));
        EXPECT_NEAR(events.runStops[0] - released, row.seconds, testing_support::kFrame + 1e-9);
        EXPECT_NEAR(knob->getRotation(), row.endRotation, 1e-3);

        // A tick every 0.3 s; the last one is stopped with the run, and none follows.
        std::vector<SoundCall> played = ticks();
        // The loop below starts with the third tick measured against the second, so it needs at
        // least three ticks to compare anything. The gap after the first tick, the one played at
        // the release, is not measured.
        ASSERT_GE(played.size(), 3u);
        for (std::size_t i = 2; i < played.size(); ++i) {
            EXPECT_NEAR(played[i].time - played[i - 1].time, 0.3, testing_support::kFrame + 1e-9);
        }
        // The id of the last tick is asked for, since the run must cut off a tick that is still
        // sounding when it stops.
        EXPECT_FALSE(SoundEngine::getInstance()->isEffectPlaying(played.back().id));
        stepSeconds(1);
        EXPECT_EQ(ticks().size(), played.size());
        EXPECT_EQ(events.runStops.size(), 1u);

        // The knob no longer answers touches.
        int steps = events.rotateSteps;
        turn({0, -40, -80});
        input.touchUp(around(kCentre, -80, 60));
        EXPECT_EQ(events.rotateSteps, steps);
        EXPECT_NEAR(knob->getRotation(), row.endRotation, 1e-3);
        sw->removeFromParent();
    }
}

TEST_F(OvenSwitchTest, TwoFingersLiftingTogetherStartTheRunOnce) {
    MicroWaveSwitchSptrite* sw = addSwitch();
    // Both fingers are claimed; the turning one comes down last, so its point is the
    // knob's last touch point.
    Point resting(20, 20);
    input.touchesDown({{1, resting}, {2, around(kCentre, -80, 60)}});
    for (float a : {0.0f, 30.0f}) input.touchMove(around(kCentre, a, 60), 2);
    ASSERT_TRUE(sw->getReachedMax());
    input.touchesUp({{1, resting}, {2, around(kCentre, 30, 60)}});
    sw->startMicroWave();  // asked again directly
    // Checked before time moves on: the two lifts and the direct request have together produced a
    // single start.
    EXPECT_EQ(events.runStarts.size(), 1u);
    stepSeconds(4);
    EXPECT_EQ(events.runStops.size(), 1u);
    EXPECT_FALSE(dispatcher().hasDelegate(sw->getKnobSprite()));
}

TEST_F(OvenSwitchTest, DelegatesMayRemoveTheSpritesFromTheirCallbacks) {
    struct Row {
        const char* name;
        // A pointer to a member of SpriteEvents, so one loop body can install its action in a
        // different callback for each row.
        Hook sprites_test::SpriteEvents::*hook;
        std::size_t stops;  // stop reports that still arrive
    };
    // Removal at the start must cancel the rest of the run, so no stop arrives. Removal at the
    // stop comes after that report was counted, so one is expected.
    const Row rows[] = {
        {"on the run's start", &sprites_test::SpriteEvents::onRunStart, 0},
        {"on the run's stop", &sprites_test::SpriteEvents::onRunStop, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This also drops the previous row's hook, which still holds a pointer to a switch that
        // has been removed.
        events = {};
        sound().clearCalls();
        MicroWaveSwitchSptrite* sw = addSwitch();  // the layer is its only owner
        // Removing the switch releases its last owner while its own code is still on the call
        // stack, so it must survive until the callback returns.
        events.*row.hook = [sw] { sw->removeFromParent(); };
        latchAndRelease();
        stepSeconds(4);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_EQ(events.runStarts.size(), 1u);
        EXPECT_EQ(events.runStops.size(), row.stops);
        std::size_t played = ticks().size();
        stepSeconds(1);
        EXPECT_EQ(ticks().size(), played);  // the tick timer went with the switch
    }

    // A bare knob removed from each of its own reports.
    const std::pair<const char*, Hook sprites_test::SpriteEvents::*> knobRows[] = {
        {"on the turn's start", &sprites_test::SpriteEvents::onRotateStart},
        {"on a turning step", &sprites_test::SpriteEvents::onRotate},
        {"on the turn's end", &sprites_test::SpriteEvents::onRotateEnd},
    };
    for (const auto& [name, hook] : knobRows) {
        SCOPED_TRACE(name);
        events = {};
        KRRotateSprite* knob = KRRotateSprite::spriteWithFileName(kKnob);
        knob->setPosition(kCentre);
        // Here events listens to the knob directly; inside an oven switch the knob's turning is
        // handled by the switch.
        knob->setDelegate(&events);
        layer->addChild(knob);
        step();
        auto reports = [this] { return events.rotateStarts + events.rotateSteps + events.rotateEnds; };
        // The sum of reports can never be -1, so the final comparison fails if the hook did not
        // run.
        int atRemoval = -1;
        // SpriteEvents counts a report before calling its hook, so the number stored here includes
        // the report being delivered. The lambda refers to locals of this iteration, and the reset
        // at the top of the next one drops it before they could be used again.
        events.*hook = [&] {
            knob->removeFromParent();
            atRemoval = reports();
        };
        turn({0, 20, 40});
        input.touchUp(around(kCentre, 40, 60));
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_EQ(reports(), atRemoval);
    }
}
