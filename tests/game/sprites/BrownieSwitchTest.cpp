// The silent rotary timer switch of the chocolate and brownie ovens and stoves: the clamp
// and latch at exactly the end angle, both run modes' timings, one run for two fingers,
// no sound of its own, and a knob that stays dead after the run.
#include "CookingSpriteTest.h"

#include "engine/audio/SoundEngine.h"
#include "foundation/KRRotateSprite.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"

#include <string>
#include <vector>

using namespace engine;
using sprites_test::CookingSpriteTest;

namespace {

// Drives the timer switch in two ways: by finger drags around its knob, and by setting the knob's
// rotation and calling the switch's own didRotateSprite. Turning beyond the end angle latches the
// switch, and lifting the finger after that starts the run, which reports its start and stop to a
// delegate. The fixture records those reports with the director's time, so order, duration and
// repetition are checked from one log. Tests that add several switches remove the old one first,
// since they all sit at the same centre.
constexpr const char* kBase = "Uicommon/kx_andp.png";
constexpr const char* kKnob = "Uicommon/kx_ant.png";
constexpr const char* kHint = "Uicommon/kx_jt2.png";
const Point kCentre(160, 240);

// Start and stop share one order list, so a missing, repeated or swapped report shows up in a
// single comparison.
struct SwitchReports : Br_MicroWaveSwitchSptriteDelegate {
    std::vector<std::string> order;
    std::vector<double> starts, stops;
    std::vector<float> rotationAtStop;
    void didStartRunning(Br_MicroWaveSwitchSptrite*) override {
        order.push_back("start");
        starts.push_back(sprites_test::SpriteEvents::now());
    }
    void didStopRunnin(Br_MicroWaveSwitchSptrite* sw) override {
        order.push_back("stop");
        stops.push_back(sprites_test::SpriteEvents::now());
        // The rotation is read inside the callback, because the tests look at it only after
        // further frames have been stepped.
        rotationAtStop.push_back(sw->getKnobSprite()->getRotation());
    }
};

class BrownieSwitchTest : public CookingSpriteTest {
protected:
    // The end angle is fixed at 90 degrees here, and only the run mode varies between tests.
    Br_MicroWaveSwitchSptrite* addSwitch(int mode = 2) {
        auto* sw = Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(kBase, kKnob, kHint, 90, mode);
        sw->setPosition(kCentre);
        layer->addChild(sw);
        sw->setDelegate(&reports);
        step();  // the layer is its only owner
        return sw;
    }
    // The first angle only sets the finger down; the knob turns by the differences that follow.
    // The path -80, 0, 30 adds 80 and 30, which is 110 degrees and beyond the end angle. The
    // finger stays down afterwards, so a test that wants a run must lift it itself.
    void turn(const std::vector<float>& path, int id = 0) {
        input.touchDown(around(kCentre, path.front(), 60), id);
        for (std::size_t i = 1; i < path.size(); ++i) input.touchMove(around(kCentre, path[i], 60), id);
    }
    SwitchReports reports;
};

}  // namespace

TEST_F(BrownieSwitchTest, BuildsItsKnobAndHintAndRefusesAMissingBase) {
    EXPECT_EQ(Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage("missing.png", kKnob, kHint, 90, 2),
              nullptr);
    EXPECT_EQ(Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(nullptr, kKnob, kHint, 90, 2), nullptr);
    Br_MicroWaveSwitchSptrite* sw = addSwitch(1);
    EXPECT_EQ(sw->getDelegate(), &reports);
    EXPECT_EQ(sw->getMode(), 1);
    EXPECT_EQ(sw->getMaxAngle(), 90);
    EXPECT_FALSE(sw->getIsSwitchedOn());
    KRRotateSprite* knob = sw->getKnobSprite();
    EXPECT_EQ(knob->getPosition(), Point(sw->getContentSize().width / 2, sw->getContentSize().height / 2));
    EXPECT_EQ(sw->getHintSprite()->getPosition(), knob->getPosition());
    EXPECT_EQ(sw->getHintSprite()->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_GT(sw->getHintSprite()->getOrderOfArrival(), knob->getOrderOfArrival());
    // It is the knob, not the switch around it, that is registered for touches, so the later
    // checks on dead input ask about the knob.
    EXPECT_TRUE(dispatcher().hasDelegate(knob));
    // The hint blinks: a fade-in of 1 s, then out again.
    stepSeconds(1);
    // The margin of 15 absorbs the frame already stepped in addSwitch: a fade over 1 s changes the
    // opacity by about 4 per frame at 60 frames a second.
    EXPECT_GT(sw->getHintSprite()->getOpacity(), 240);
    stepSeconds(1);
    EXPECT_LT(sw->getHintSprite()->getOpacity(), 15);
}

TEST_F(BrownieSwitchTest, LatchesOnlyBeyondTheEndAngle) {
    // The knob's rotation after each turning step, as the knob reports it.
    struct Row {
        const char* name;
        std::vector<float> steps;
        float rotation;
        bool on;
    };
    const Row rows[] = {
        {"anticlockwise from rest stays at 0", {-30, -60}, 0, false},
        {"exactly the end angle is not on", {45, 90}, 90, false},
        {"beyond it is on, shown at the end", {45, 90.5f}, 90, true},
        {"once on, back anticlockwise stays pinned", {100, 10, -40}, 90, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Br_MicroWaveSwitchSptrite* sw = addSwitch();
        KRRotateSprite* knob = sw->getKnobSprite();
        for (float rotation : row.steps) {
            // Writing the rotation and reporting it by hand skips the touch arithmetic, so the
            // comparison can be tried at exactly 90 and at 90.5. In the last row 100 latches and
            // shows 90, then 10 and -40 are written and each is put back to 90.
            knob->setRotation(rotation);
            sw->didRotateSprite(knob);
        }
        EXPECT_EQ(knob->getRotation(), row.rotation);
        EXPECT_EQ(sw->getIsSwitchedOn(), row.on);
        EXPECT_EQ(sw->getHintSprite()->isVisible(), !row.on);
        sw->removeFromParent();
    }

    // By a finger: on only while it is still down; nothing runs before it lifts.
    Br_MicroWaveSwitchSptrite* sw = addSwitch();
    // The turn reaches 110, is held at 90 and latches; the 70 degrees back must not release it.
    turn({-80, 0, 30, 0, -40});
    EXPECT_NEAR(sw->getKnobSprite()->getRotation(), 90, 1e-3);
    EXPECT_TRUE(sw->getIsSwitchedOn());
    EXPECT_TRUE(reports.order.empty());
}

TEST_F(BrownieSwitchTest, ReleasedIdleNothingRunsAndTheKnobStaysPut) {
    Br_MicroWaveSwitchSptrite* sw = addSwitch();
    // 45 and 35 degrees add up to 80, which is short of 90, so the lift must not start a run.
    turn({0, 45, 80});
    input.touchUp(around(kCentre, 80, 60));
    // Four seconds outlast the longest run these tests expect, 3 s, so a late start or stop would
    // also be recorded.
    stepSeconds(4);
    EXPECT_TRUE(reports.order.empty());
    EXPECT_NEAR(sw->getKnobSprite()->getRotation(), 80, 1e-3);
    // An idle release leaves the knob registered, so it can still be turned.
    EXPECT_TRUE(dispatcher().hasDelegate(sw->getKnobSprite()));
}

TEST_F(BrownieSwitchTest, EachModeRunsOnceForItsTimeSilently) {
    struct Row {
        int mode;
        double seconds;
        float rotationAtStop;
    };
    // Mode 7 is expected to behave like mode 2, with the knob back at 0 after 2.25 s. Mode 1 takes
    // 3 s and leaves the knob at the end angle.
    for (const Row& row : {Row{2, 2.25, 0}, Row{1, 3.0, 90}, Row{7, 2.25, 0}}) {
        SCOPED_TRACE(row.mode);
        reports = {};
        sound().clearCalls();
        Br_MicroWaveSwitchSptrite* sw = addSwitch(row.mode);
        turn({-80, 0, 30});
        input.touchUp(around(kCentre, 30, 60));
        const double released = now();
        // The start report carries the very time read right after the lift, so the run begins
        // within the touch-up and not on a later frame.
        ASSERT_EQ(reports.starts, std::vector<double>{released});
        EXPECT_FALSE(dispatcher().hasDelegate(sw->getKnobSprite()));
        ASSERT_TRUE(stepUntil([&] { return !reports.stops.empty(); }, 4));
        // The stop can only be noticed on a frame, hence one frame of tolerance; the tiny extra
        // covers rounding.
        EXPECT_NEAR(reports.stops[0] - released, row.seconds, testing_support::kFrame + 1e-9);
        EXPECT_NEAR(reports.rotationAtStop[0], row.rotationAtStop, 1e-3);
        // Another second gives a repeated stop report the chance to appear.
        stepSeconds(1);
        EXPECT_EQ(reports.order, (std::vector<std::string>{"start", "stop"}));
        EXPECT_TRUE(sound().callsOf(SoundCall::Kind::PlayEffect).empty());

        // Dead for good: no turn, and the hint does not come back.
        turn({0, -40, -80});
        input.touchUp(around(kCentre, -80, 60));
        EXPECT_NEAR(sw->getKnobSprite()->getRotation(), row.rotationAtStop, 1e-3);
        EXPECT_FALSE(sw->getHintSprite()->isVisible());
        EXPECT_EQ(reports.order.size(), 2u);
        sw->removeFromParent();
    }
}

TEST_F(BrownieSwitchTest, TwoFingersLiftingTogetherRunItOnce) {
    Br_MicroWaveSwitchSptrite* sw = addSwitch();
    const Point resting(20, 20);
    // Finger 1 rests away from the knob and finger 2 does the turning. Finger 2 is listed last so
    // that its point is the last one the knob has seen when the moves begin.
    input.touchesDown({{1, resting}, {2, around(kCentre, -80, 60)}});
    for (float a : {0.0f, 30.0f}) input.touchMove(around(kCentre, a, 60), 2);
    ASSERT_TRUE(sw->getIsSwitchedOn());
    input.touchesUp({{1, resting}, {2, around(kCentre, 30, 60)}});
    // The two lifts and this direct call give three chances to start the run, yet one start and
    // one stop must come of them.
    sw->startMicroWave();
    stepSeconds(4);
    EXPECT_EQ(reports.order, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(BrownieSwitchTest, ADelegateMayRemoveTheSwitchWhenTheRunStarts) {
    struct Removing : SwitchReports {
        void didStartRunning(Br_MicroWaveSwitchSptrite* sw) override {
            // The report is recorded before the removal, because the layer holds the only
            // reference and sw must not be used after it.
            SwitchReports::didStartRunning(sw);
            sw->removeFromParent();
        }
    } removing;
    addSwitch()->setDelegate(&removing);
    turn({-80, 0, 30});
    input.touchUp(around(kCentre, 30, 60));
    // This is well past the 2.25 s of a mode 2 run, so a stop report from the removed switch would
    // have arrived by now.
    stepSeconds(4);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(removing.order, std::vector<std::string>{"start"});
}
