// The tilt-to-pour container: steps toward a dead-banded target, pouring by tilt and by
// touch, the tip arrow's swing, and removal from inside the callbacks.
#include "CookingSpriteTest.h"

#include "foundation/KRPourOutAccelerateSprite.h"

#include <string>
#include <vector>

using namespace engine;
using sprites_test::CookingSpriteTest;
using sprites_test::Hook;

namespace {

// Feeds accelerometer readings and taps to a container that pours once. A reading may move the
// target angle, then turns the container at most one 2 degree step toward it and reports the
// angle. A tap on the container takes the other road: it switches the mode, turns to the end of
// the range over time and pours there. Both roads take the container off the touch dispatcher and
// the accelerometer, so nothing that follows may produce another report.
constexpr const char* kCarton = "Uicommon/pt_play4.png";
const Point kAt(160, 240);

class PourOutSpriteTest : public CookingSpriteTest {
protected:
    // By default the container starts at -30 degrees, the upper end of its range, and has 80
    // degrees to turn to the lower end at -110.
    KRPourOutAccelerateSprite* addCarton(float start = -30, float min = -110, float max = -30) {
        auto* carton = KRPourOutAccelerateSprite::spriteWithFileName(kCarton);
        carton->setPosition(kAt);
        carton->setPourOutAngleRange(start, min, max);
        carton->setDelegate(&events);
        layer->addChild(carton);
        step();  // drains the pool: the layer is its only owner
        return carton;
    }
    // Delivers one reading in which only x varies. Negative x tilts left; some rows pass a
    // positive x for a tilt to the right.
    void tiltLeft(double x) { input.tilt(x, 0, -0.8); }
};

}  // namespace

TEST_F(PourOutSpriteTest, TiltingLeftTurnsTwoDegreesAReadingAndPoursOneStepShortOfTheEnd) {
    KRPourOutAccelerateSprite* carton = addCarton();
    ASSERT_EQ(listener(), carton);
    ASSERT_TRUE(dispatcher().hasDelegate(carton));

    // The pour is due on the 39th reading, so the limit of 60 only keeps a container that never
    // pours from looping forever.
    for (int i = 0; i < 60 && events.pours.empty(); ++i) tiltLeft(-0.5);
    EXPECT_FLOAT_EQ(carton->getTargetAngle(), -110);
    std::vector<float> expected;
    // Starting from -30, the first reading gives -32 and the 38th gives -106. The 39th turns to
    // -108 and pours instead of reporting. Steps of 2 are exact in float, so the lists can be
    // compared for equality.
    for (float a = -32; a >= -106; a -= 2) expected.push_back(a);
    EXPECT_EQ(events.angles, expected);  // the pouring reading reports no angle
    ASSERT_EQ(events.pours.size(), 1u);
    EXPECT_FLOAT_EQ(carton->getRotation(), -108);
    EXPECT_FALSE(dispatcher().hasDelegate(carton));
    EXPECT_EQ(listener(), nullptr);

    // Input of both kinds after the pour must change neither count.
    tiltLeft(-0.5);
    input.tap(kAt);
    stepSeconds(1);
    EXPECT_EQ(events.angles.size(), expected.size());
    EXPECT_EQ(events.pours.size(), 1u);
}

TEST_F(PourOutSpriteTest, OneReadingMovesTheTargetOnlyBeyondTheDeadBand) {
    struct Row {
        const char* name;
        float start, min, max;
        double x;
        float target, rotation;
    };
    // A target of 0 is the one in place before any reading has moved it. The rows for -0.1 and
    // -0.105 give -30 and -31.5, or 300 degrees per unit of x, so -0.5 asks for -150 and is
    // clamped to -110. In the last row the target is only 1.5 degrees away, less than one step, so
    // the container stays at -30.
    const Row rows[] = {
        {"inside the dead band of the first target", -30, -110, -30, -0.05, 0, -30},
        {"beyond the range's end: clamped", -30, -110, -30, -0.5, -110, -32},
        {"a right tilt leaves the target", -30, -110, -30, 0.8, 0, -30},
        {"a new target inside the range", 0, -100, 0, -0.1, -30, -2},
        {"a target within one step does not turn", -30, -110, -30, -0.105, -31.5f, -30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events = {};
        KRPourOutAccelerateSprite* carton = addCarton(row.start, row.min, row.max);
        tiltLeft(row.x);
        EXPECT_FLOAT_EQ(carton->getTargetAngle(), row.target);
        EXPECT_FLOAT_EQ(carton->getRotation(), row.rotation);
        // A reading that turns nothing still reports the current angle once.
        EXPECT_EQ(events.angles, std::vector<float>{row.rotation});
        carton->removeFromParent();
    }

    // A right tilt still turns toward the last target, and still reports.
    events = {};
    addCarton();
    tiltLeft(-0.5);
    // The target stays at -110 from the first reading, so this one carries on from -32 to -34.
    tiltLeft(0.3);
    EXPECT_EQ(events.angles, (std::vector<float>{-32, -34}));
}

TEST_F(PourOutSpriteTest, TouchOnTheContainerTurnsItToTheEndThenPours) {
    KRPourOutAccelerateSprite* carton = addCarton();
    addHandlerBehind();

    // Elsewhere: claimed without effect, and the handler behind still gets it.
    input.tap(Point(20, 20));
    EXPECT_EQ(behindLog, (testing_support::TouchLog{"behind:began#0"}));
    EXPECT_TRUE(dispatcher().hasDelegate(carton));
    EXPECT_EQ(listener(), carton);
    EXPECT_EQ(carton->getPourOutMode(), PourOutModeAccelerate);

    behindLog.clear();
    input.tap(kAt);
    double touched = now();
    // The tap that hits the container is passed on to the handler behind as well, just like the
    // one that missed.
    EXPECT_EQ(behindLog, (testing_support::TouchLog{"behind:began#0"}));
    EXPECT_EQ(carton->getPourOutMode(), PourOutModeTouch);
    EXPECT_FALSE(dispatcher().hasDelegate(carton));
    EXPECT_EQ(listener(), nullptr);
    EXPECT_TRUE(events.pours.empty());  // not on the touch: after the turn

    ASSERT_TRUE(stepUntil([&] { return !events.pours.empty(); }, 2));
    // The 80 degrees from -30 to -110 take 0.8 s, measured from the tap.
    EXPECT_NEAR(events.pours[0] - touched, 0.8, testing_support::kFrame + 1e-9);
    // Pouring by touch happens at the full end angle, whereas pouring by tilt stops at -108.
    EXPECT_FLOAT_EQ(carton->getRotation(), -110);

    // Readings are ignored from now on, even with the listener back.
    director().getAccelerometer().setDelegate(carton);
    tiltLeft(-0.5);
    input.tap(kAt);
    stepSeconds(1);
    EXPECT_TRUE(events.angles.empty());
    EXPECT_EQ(events.pours.size(), 1u);
}

TEST_F(PourOutSpriteTest, TipArrowSwingsFortyDegreesAndBackInPointEightSeconds) {
    // Without a parent there is no arrow, and stopping is harmless.
    auto* loose = KRPourOutAccelerateSprite::spriteWithFileName(kCarton);
    loose->startAccelerateTipAction();
    EXPECT_EQ(loose->getTipSprite(), nullptr);
    loose->stopAccelerateTipAction();

    KRPourOutAccelerateSprite* carton = addCarton();
    carton->startAccelerateTipAction();
    // This reference keeps the arrow alive after the container lets go of it, so its parent and
    // rotation can still be read below.
    RefPtr<Sprite> arrow = carton->getTipSprite();
    ASSERT_NE(arrow.get(), nullptr);
    EXPECT_EQ(arrow->getParent(), layer);
    EXPECT_EQ(arrow->getZOrder(), 15);
    EXPECT_EQ(arrow->getPosition(), kAt);

    double started = now();
    // Here -1 stands for not seen yet. The arrow also begins at 0, so a rotation of 0 counts as
    // the way back only once -40 has been seen.
    double atEnd = -1, backAtRest = -1;
    while (now() - started < 1.0 && backAtRest < 0) {
        step();
        if (atEnd < 0 && arrow->getRotation() == -40) atEnd = now() - started;
        if (atEnd >= 0 && arrow->getRotation() == 0) backAtRest = now() - started;
        EXPECT_GE(arrow->getRotation(), -40);
        EXPECT_LE(arrow->getRotation(), 0);
    }
    // 0.01 s steps of one degree: 40 out, 40 back.
    EXPECT_NEAR(atEnd, 0.4, testing_support::kFrame + 1e-9);
    EXPECT_NEAR(backAtRest, 0.8, testing_support::kFrame + 1e-9);

    carton->stopAccelerateTipAction();
    EXPECT_EQ(carton->getTipSprite(), nullptr);
    EXPECT_EQ(arrow->getParent(), nullptr);
    float rotation = arrow->getRotation();
    stepSeconds(0.2);
    // An unchanged rotation shows that the swing ended together with the tip and does not run on
    // in the detached arrow.
    EXPECT_EQ(arrow->getRotation(), rotation);
}

TEST_F(PourOutSpriteTest, DelegateMayRemoveTheContainerFromItsCallbacks) {
    struct Row {
        const char* name;
        Hook sprites_test::SpriteEvents::*hook;
        bool byTouch;
        std::size_t angles, pours;  // reports up to the removal
    };
    // Removal on the first angle report leaves that one report. By tilt the 38 angles from -32 to
    // -106 come before the pour, and by touch no angle is reported at all.
    const Row rows[] = {
        {"on an angle report", &sprites_test::SpriteEvents::onAngle, false, 1, 0},
        {"on pouring by tilt", &sprites_test::SpriteEvents::onPour, false, 38, 1},
        {"on pouring by touch", &sprites_test::SpriteEvents::onPour, true, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events = {};
        KRPourOutAccelerateSprite* carton = addCarton();  // the layer is its only owner
        carton->startAccelerateTipAction();
        events.*row.hook = [carton] {
            // The arrow is a child of the layer and not of the container, so it has to be taken
            // away separately or the layer would not end up empty. It goes first, because the
            // container may be gone after its own removal.
            carton->stopAccelerateTipAction();
            carton->removeFromParent();
        };
        if (row.byTouch) {
            input.tap(kAt);
            stepSeconds(1);
        } else {
            // Readings go on after the removal, past the 39 that a pour needs, so a container
            // still listening would show up in the counts.
            for (int i = 0; i < 60; ++i) tiltLeft(-0.5);
        }
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_EQ(listener(), nullptr);
        input.tap(kAt);
        tiltLeft(-0.5);
        stepSeconds(0.5);
        EXPECT_EQ(events.angles.size(), row.angles);
        EXPECT_EQ(events.pours.size(), row.pours);
    }
}
