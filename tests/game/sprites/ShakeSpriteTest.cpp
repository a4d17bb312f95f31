// The shaker: per-frame shake detection, the touch alternative with its bob, the
// bobbing arrows, the single accelerometer listener, and removal from its own report.
#include "CookingSpriteTest.h"

#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"

#include <algorithm>
#include <string>

using namespace engine;
using sprites_test::CookingSpriteTest;
using sprites_test::Hook;

namespace {

constexpr const char* kShaker = "Uicommon/pt_play5.png";
const Point kAt(160, 240);

class ShakeSpriteTest : public CookingSpriteTest {
protected:
    // The returned pointer is borrowed. Once the layer lets go of the shaker the pointer dangles,
    // so tests that remove it must not touch it afterwards.
    KRShakeAccelerateSprite* addShaker() {
        auto* shaker = KRShakeAccelerateSprite::spriteWithFileName(kShaker);
        shaker->setPosition(kAt);
        shaker->setDelegate(&events);
        layer->addChild(shaker);
        step();  // drains the pool: the layer is its only owner
        return shaker;
    }
};

}  // namespace

TEST_F(ShakeSpriteTest, AnyAxisAtOnePointFiveGReportsOnEveryFrame) {
    // A picture that can't be loaded yields null rather than an empty sprite, for both factories.
    EXPECT_EQ(KRShakeAccelerateSprite::spriteWithFileName("missing.png"), nullptr);
    EXPECT_EQ(KRPourOutAccelerateSprite::spriteWithFileName("missing.png"), nullptr);
    KRShakeAccelerateSprite* shaker = addShaker();
    ASSERT_EQ(listener(), shaker);
    EXPECT_FALSE(dispatcher().hasDelegate(shaker));  // touch is off after creation

    struct Row {
        const char* name;
        double x, y, z;
        int perFrame;
    };
    // The limit is inclusive and ignores the sign, since exactly 1.5 and -1.5 both count. Each
    // axis is judged by itself: the 1.49 row has a combined length of about 2.58, well over the
    // limit, and still must not report.
    const Row rows[] = {
        {"x", 1.5, 0, 0, 1},
        {"y, negative", 0, -1.5, 0, 1},
        {"z", 0, 0, 1.5, 1},
        {"just below on every axis", 1.49, 1.49, -1.49, 0},
        {"lying still", 0.02, -0.01, -1.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.shakes = 0;
        // One reading is sent and five frames follow, yet five reports are expected. The reading
        // is therefore held, and the report comes from the frame update rather than from the
        // accelerometer callback.
        input.tilt(row.x, row.y, row.z);
        step(5);
        EXPECT_EQ(events.shakes, 5 * row.perFrame);
        input.tilt(0, 0, -1);  // a weaker reading stops the reports
        events.shakes = 0;
        step(2);
        EXPECT_EQ(events.shakes, 0);
    }
}

TEST_F(ShakeSpriteTest, TouchOnTheShakerBobsItAndReportsOnceThenShakingIsIgnored) {
    KRShakeAccelerateSprite* shaker = addShaker();
    addHandlerBehind();
    input.tap(kAt);  // touch is off: nothing
    EXPECT_EQ(events.shakes, 0);

    shaker->setTouchEnabled(true);
    shaker->startAccelerateTipAction();
    // The first tap may have reached the handler behind as well, so the log is emptied to compare
    // the next tap alone.
    behindLog.clear();
    input.tap(Point(20, 20));
    EXPECT_EQ(events.shakes, 0);
    EXPECT_TRUE(shaker->getLeftTipSprite()->isVisible());
    EXPECT_EQ(behindLog, (testing_support::TouchLog{"behind:began#0"}));

    behindLog.clear();
    // The box extends 40 points from its centre to each side, so an offset of 30 is a hit. The
    // handler behind still logs the touch, which means the shaker reacts without swallowing it.
    input.tap(kAt + Point(30, 30));  // inside the 80 x 80 content box
    EXPECT_EQ(events.shakes, 1);
    EXPECT_EQ(behindLog, (testing_support::TouchLog{"behind:began#0"}));
    EXPECT_FALSE(shaker->getAccelerometerStatu());
    EXPECT_EQ(listener(), shaker);  // still registered, its readings ignored
    EXPECT_FALSE(shaker->getLeftTipSprite()->isVisible());
    EXPECT_FALSE(shaker->getRightTipSprite()->isVisible());

    // Two passes of up 15, down 15, down 15, up 15 in 0.2 s moves: 1.6 s, back in place.
    input.tilt(2, 2, 2);
    float highest = kAt.y, lowest = kAt.y;
    // Two passes of four 0.2 s moves last 1.6 s, which is 96 frames at 1/60 s. The extremes are
    // sampled on each frame because the bob ends where it began, so the final position alone would
    // not show that it moved.
    for (int i = 0; i < 96; ++i) {
        step();
        highest = std::max(highest, shaker->getPositionY());
        lowest = std::min(lowest, shaker->getPositionY());
    }
    EXPECT_NEAR(highest, kAt.y + 15, 1e-3);
    EXPECT_NEAR(lowest, kAt.y - 15, 1e-3);
    EXPECT_NEAR(shaker->getPositionY(), kAt.y, 1e-3);
    // No running action means the bob has finished, not that it happens to be crossing its
    // starting height.
    EXPECT_EQ(shaker->numberOfRunningActions(), 0u);
    // The strong tilt was in force for all 96 frames, so an unchanged count shows that readings
    // are ignored after the touch.
    EXPECT_EQ(events.shakes, 1);

    // Switched on again, readings count again.
    shaker->setAccelerometerEnabled(true);
    input.tilt(2, 0, 0);
    step();
    EXPECT_EQ(events.shakes, 2);
}

TEST_F(ShakeSpriteTest, ArrowsRestBesideTheShakerAndBobDownThirtyPoints) {
    KRShakeAccelerateSprite* shaker = addShaker();
    shaker->startAccelerateTipAction();
    Sprite* left = shaker->getLeftTipSprite();
    Sprite* right = shaker->getRightTipSprite();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const Size& size = shaker->getContentSize();
    // With the 80 x 80 box, 0.6 of the width is 48 and 0.2 of the height is 16, which puts the
    // left arrow at (112, 240) and the right one at (208, 256).
    EXPECT_EQ(left->getPosition(), Point(kAt.x - 0.6f * size.width, kAt.y));
    EXPECT_EQ(right->getPosition(), Point(kAt.x + 0.6f * size.width, kAt.y + 0.2f * size.height));
    // The arrows are siblings of the shaker, not its children. They are placed in layer
    // coordinates and are not removed along with it.
    EXPECT_EQ(left->getParent(), layer);
    EXPECT_EQ(left->getZOrder(), 2);
    EXPECT_EQ(right->getZOrder(), 2);

    float lowest = left->getPositionY();
    for (int i = 0; i < 24; ++i) {  // 0.4 s: 30 down and 10 back up
        step();
        lowest = std::min(lowest, left->getPositionY());
        // A constant gap of 16 points on each frame shows that the two arrows move in step.
        EXPECT_FLOAT_EQ(right->getPositionY() - left->getPositionY(), 0.2f * size.height);
    }
    EXPECT_FLOAT_EQ(lowest, kAt.y - 30);
    EXPECT_GT(left->getPositionY(), lowest);

    shaker->stopAccelerateTipAction();
    // The height is taken after the stop, so the next 12 frames would reveal a bob that was merely
    // hidden and still running.
    float y = left->getPositionY();
    stepSeconds(0.2);
    EXPECT_EQ(left->getPositionY(), y);
    EXPECT_FALSE(left->isVisible());
    EXPECT_EQ(left->getParent(), layer);  // hidden, not removed
}

TEST_F(ShakeSpriteTest, RemovingAShakerSilencesThePourSpriteListeningNow) {
    KRShakeAccelerateSprite* shaker = addShaker();
    auto* carton = KRPourOutAccelerateSprite::spriteWithFileName("Uicommon/pt_play4.png");
    carton->setPourOutAngleRange(-30, -110, -30);
    carton->setDelegate(&events);
    layer->addChild(carton);
    ASSERT_EQ(listener(), carton);  // the one registered last listens
    // The pour sprite reports on the reading itself: no frame is stepped between the tilt and the
    // check.
    input.tilt(-0.5, 0, -0.8);
    EXPECT_EQ(events.angles.size(), 1u);

    shaker->removeFromParent();
    EXPECT_EQ(listener(), nullptr);
    input.tilt(-0.5, 0, -0.8);
    EXPECT_EQ(events.angles.size(), 1u);
    // The carton's own flag stays on although nothing is registered any more, so the flag doesn't
    // tell whether readings arrive.
    EXPECT_TRUE(carton->getAccelerometerStatu());
}

TEST_F(ShakeSpriteTest, DelegateMayRemoveTheShakerFromItsReport) {
    for (bool byTouch : {false, true}) {
        SCOPED_TRACE(byTouch ? "from the touch" : "from the frame update");
        // This also drops the hook of the previous round, which captured a shaker that is gone by
        // now.
        events = {};
        KRShakeAccelerateSprite* shaker = addShaker();  // the layer is its only owner
        shaker->setTouchEnabled(true);
        shaker->startAccelerateTipAction();
        // The hook takes away the layer's reference while the shaker is still inside its own
        // report, so the shaker has to survive until that call returns.
        events.onShake = [shaker] {
            shaker->stopAccelerateTipAction();
            shaker->removeFromParent();
        };
        if (byTouch) {
            input.tap(kAt);
        } else {
            // The tilt only supplies the reading. The report, and with it the removal, comes in
            // the first of the ten frames below.
            input.tilt(3, 0, 0);
        }
        step(10);
        // Both kinds of input are repeated after the removal, and the count must stay at one
        // whichever path made the first report.
        input.tap(kAt);
        input.tilt(3, 0, 0);
        step(10);
        EXPECT_EQ(events.shakes, 1);
        EXPECT_EQ(listener(), nullptr);
        layer->removeAllChildren();  // the hidden arrows
    }
}
