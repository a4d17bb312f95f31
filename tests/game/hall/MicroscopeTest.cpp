// The microscope scene: its field of cells, the joystick (clamp, snap-back, sound by id)
// and the lens's steps and bounds.
#include "PlayTest.h"

#include "engine/audio/SoundCall.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRTouchableSprite.h"
#include "hall/CS_BloodTestScene.h"
#include "hall/CS_SpriteClass.h"

#include <cmath>
#include <string>

namespace {

using engine::SoundCall;

// Fixture for scenes whose make-up depends on chance: it seeds the random source before a scene is
// built and releases it before the base class tears down.
class MicroscopeTest : public testing_support::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Seeded after the base set-up, so numbers drawn there cannot shift the sequence; the
        // scene is built later, in open() or in the test itself.
        engine::Random::seedArc4random(20261229);
    }
    void TearDown() override {
        // Undone while the base fixture still stands, so the fixed seed does not carry over into
        // the next test.
        engine::Random::reset();
        PlayTest::TearDown();
    }
    // Starts the scene and hands back its layer. A null result means that another layer is
    // running, which is why the tests assert on it before going on.
    CS_BloodTestScene* open() {
        runScene(CS_BloodTestScene::scene());
        return running<CS_BloodTestScene>();
    }
    // Adds each comparison as 0 or 1 over all effects recorded so far. The count is cumulative: a
    // test that has seen one play expects 2 after the next.
    int plays(const char* file) {
        int n = 0;
        for (const auto& call : sound().callsOf(SoundCall::Kind::PlayEffect)) n += call.file == file;
        return n;
    }
    // Knob centre minus base centre, so the result is (0, 0) at rest and has a negative x when the
    // knob leans left.
    static engine::Point offsetOf(CS_BloodTestScene* scene) {
        return centreOf(scene->getKnob()) - centreOf(scene->getJoystickBase());
    }
};

TEST_F(MicroscopeTest, TheFieldHoldsFifteenToNineteenCellsAndBubbles) {
    CS_BloodTestScene* scope = open();
    ASSERT_NE(scope, nullptr);
    EXPECT_GE(scope->getCellCount(), 15);
    EXPECT_LE(scope->getCellCount(), 19);
    engine::Sprite* field = scope->getCellField();
    // The field is still fully transparent right after the scene opens.
    EXPECT_EQ(field->getOpacity(), 0);
    // Two sprites belong to each counted cell, so 15 to 19 cells give 30 to 38 children. A fatal
    // check, because the loops below go through these children.
    ASSERT_EQ(field->getChildrenCount(), static_cast<std::size_t>(2 * scope->getCellCount()));
    const engine::Size box = field->getContentSize();
    for (const auto& child : field->getChildren())
        ASSERT_NE(dynamic_cast<CS_SpriteClass*>(child.get()), nullptr);
    EXPECT_EQ(scope->getParent()->getChildren().size(), 4u);
    EXPECT_EQ(scope->getZOrder(), 3);

    // The cells drift only within the field and pulse between 0.8 and 1.
    for (int second = 0; second < 8; ++second) {
        // Eight samples one second apart catch a cell that wanders out or scales too far only
        // after some time.
        stepSeconds(1.0);
        for (const auto& child : field->getChildren()) {
            const engine::Point p = child->getPosition();
            ASSERT_GE(p.x, -0.01f);
            ASSERT_GE(p.y, -0.01f);
            ASSERT_LE(p.x, box.width + 0.01f);
            ASSERT_LE(p.y, box.height + 0.01f);
            // One percent of slack on both ends of the pulse plus a rounding margin: the accepted
            // scales run from 0.7919 to 1.0101.
            ASSERT_GE(child->getScale(), 0.8f * 0.99f - 1e-4f);
            ASSERT_LE(child->getScale(), 1.01f + 1e-4f);
        }
    }
}

TEST_F(MicroscopeTest, TheKnobStaysOnItsCircleAndSnapsBack) {
    CS_BloodTestScene* scope = open();
    ASSERT_NE(scope, nullptr);
    const engine::Point start = centreOf(scope->getKnob());
    // The press alone must start the sound, before any movement and without a frame being stepped.
    input().touchDown(start);
    EXPECT_EQ(plays("machine1.mp3"), 1);
    // Kept to show later that the repeat gets an id of its own. Zero would mean that no sound was
    // started.
    const unsigned firstId = scope->getSoundId();
    EXPECT_NE(firstId, 0u);
    // Steps of 8 points to the left: 8 and 16 are inside the 20.5-point circle, 24 is not.
    for (int i = 1; i <= 6; ++i) {
        // Each position is measured from the start, not from the previous move, so the finger ends
        // 48 points to the left.
        input().touchMove(start + engine::Point(-8.0f * i, 0));
        step();
    }
    // A move that would leave the circle is dropped, not shortened to the rim: 8 and 16 are
    // accepted, 24 to 48 are refused, and the knob rests at -16 instead of -20.5.
    EXPECT_NEAR(offsetOf(scope).x, -16, 0.01f);
    EXPECT_NEAR(offsetOf(scope).y, 0, 0.01f);
    EXPECT_LE(std::hypot(offsetOf(scope).x, offsetOf(scope).y), CS_BloodTestScene::kKnobRadius);

    // The sound is started again every 1.5 s while the knob is held.
    stepSeconds(1.5);
    EXPECT_EQ(plays("machine1.mp3"), 2);
    const unsigned lastId = scope->getSoundId();
    // Every start yields a new id, so the scene has to remember the latest one to be able to stop
    // it.
    EXPECT_NE(lastId, firstId);

    input().touchUp(start + engine::Point(-48, 0));
    const auto stops = sound().callsOf(SoundCall::Kind::StopEffect);
    ASSERT_FALSE(stops.empty());
    // The release must stop the repeated sound; stopping firstId would leave the second one
    // playing.
    EXPECT_EQ(stops.back().id, lastId);
    // The knob glides back over kKnobReturnSeconds; the extra 0.05 s lets the last frame of that
    // movement land.
    stepSeconds(CS_BloodTestScene::kKnobReturnSeconds + 0.05);
    EXPECT_NEAR(offsetOf(scope).x, 0, 0.01f);
    EXPECT_NEAR(offsetOf(scope).y, 0, 0.01f);
    // Three seconds would hold two more repeats of 1.5 s, so a timer left running would raise the
    // count.
    stepSeconds(3);
    EXPECT_EQ(plays("machine1.mp3"), 2);  // the repeat ended with the drag
}

// Each lean stays inside the 20.5-point circle, the diagonal (-10, 10) being about 14.1 long, so
// the knob accepts every one of these moves.
TEST_F(MicroscopeTest, TheLensStepsTheWayTheKnobLeansAndStopsAtItsBounds) {
    struct Case {
        const char* name;
        engine::Point lean;  // where the finger takes the knob from the centre
        int xSign, ySign;    // the lens's direction
    } cases[] = {
        {"left", {-12, 0}, -1, 0},   {"right", {12, 0}, 1, 0},  {"up", {0, 12}, 0, 1},
        {"down", {0, -12}, 0, -1},   {"up left", {-10, 10}, -1, 1},
        {"inside the dead zone", {-7, 7}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start per case puts the lens back at its opening position; otherwise it would
        // begin at the bound the previous case reached.
        startOver();
        CS_BloodTestScene* scope = open();
        ASSERT_NE(scope, nullptr);
        engine::Sprite* lens = scope->getLens();
        const engine::Point before = lens->getPosition();
        const engine::Point start = centreOf(scope->getKnob());
        input().touchDown(start);
        input().touchMove(start + c.lean);
        step(10);
        const engine::Point moved = lens->getPosition() - before;
        // The lens moves 6 points a frame, so ten frames give 60. The tolerance of 6.01 allows one
        // frame more or less, depending on whether the first step already counts.
        EXPECT_NEAR(moved.x, c.xSign * 6.0f * 10, 6.01f);
        EXPECT_NEAR(moved.y, c.ySign * 6.0f * 10, 6.01f);
        // The frame is drawn around the lens and has to move with it, at the same position.
        EXPECT_EQ(scope->getFrame()->getPosition(), lens->getPosition());
        stepSeconds(3);  // far enough to reach every bound
        const engine::Point end = lens->getPosition();
        // A lean to the left must end at the lower bound and one to the right at the upper. An
        // axis with sign 0 must not have moved at all, so it is compared with the position before
        // the touch.
        const float expectedX = c.xSign < 0 ? scope->minLensX() : c.xSign > 0 ? scope->maxLensX() : before.x;
        const float expectedY = c.ySign < 0 ? scope->minLensY() : c.ySign > 0 ? scope->maxLensY() : before.y;
        EXPECT_FLOAT_EQ(end.x, expectedX);
        EXPECT_FLOAT_EQ(end.y, expectedY);
        input().touchUp(start + c.lean);
    }
    const float halfLens = 60;  // the lens picture is 120 wide
    startOver();
    CS_BloodTestScene* scope = open();
    // The lens's centre is what is bounded, so half its width is added to the margin: 5 + 60 = 65
    // on the left, 320 - 5 - 60 = 255 on the right and 480 - 50 - 60 = 370 at the top.
    EXPECT_FLOAT_EQ(scope->minLensX(), 5 + halfLens);
    EXPECT_FLOAT_EQ(scope->maxLensX(), 320 - 5 - halfLens);
    EXPECT_FLOAT_EQ(scope->maxLensY(), 480 - 50 - halfLens);
}

TEST_F(MicroscopeTest, OnATallWindowTheLensStartsAtTheScreensCentreAndReachesItsTop) {
    setFrameSize(1080, 1920);  // 320 x 568.9 points; the layers keep the scale 1
    CS_BloodTestScene* scope = open();
    ASSERT_NE(scope, nullptr);
    const float height = director().getWinSize().height;
    ASSERT_GT(height, 560.0f);
    engine::Sprite* lens = scope->getLens();
    // The lens's lower left corner is converted to world space and half its height added, which
    // gives its centre whatever the offset of the layer that holds it.
    EXPECT_NEAR(lens->convertToWorldSpace(engine::Point()).y + lens->getContentSize().height / 2,
                height / 2, 0.5f);
    // The upper bound follows the window: about 458.9 here against 370 on a height of 480.
    EXPECT_NEAR(scope->maxLensY(), height - 50 - 60, 0.01f);

    const engine::Point start = centreOf(scope->getKnob());
    input().touchDown(start);
    input().touchMove(start + engine::Point(0, 12));
    stepSeconds(3);
    EXPECT_FLOAT_EQ(lens->getPosition().y, scope->maxLensY());
    input().touchUp(start + engine::Point(0, 12));
}

TEST_F(MicroscopeTest, BackPopsTheSceneAndLeavingStopsTheSound) {
    engine::Scene* below = engine::Scene::create();
    runScene(below);
    // Pushed rather than run, so that the scene below stays on the stack for the back button to
    // return to.
    director().pushScene(CS_BloodTestScene::scene());
    step();
    CS_BloodTestScene* scope = running<CS_BloodTestScene>();
    ASSERT_NE(scope, nullptr);
    const engine::Point start = centreOf(scope->getKnob());
    input().touchDown(start);
    // Read before the tap, because the scene may no longer exist once it has been popped.
    const unsigned id = scope->getSoundId();
    input().tap(centreOf(scope->getBackItem()), 1);  // a second finger, the first still on the knob
    EXPECT_EQ(plays("main_button.wav"), 1);
    step();
    EXPECT_EQ(runningScene(), below);
    const auto stops = sound().callsOf(SoundCall::Kind::StopEffect);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().id, id);
    // The first finger lifts only after its scene has gone; this late release must do no harm.
    input().touchUp(start);
    stepSeconds(2);
    // Two seconds exceed the 1.5 s repeat, so a count still at 1 shows that the repeat ended with
    // the scene although the knob was not released first.
    EXPECT_EQ(plays("machine1.mp3"), 1);
}

}  // namespace
