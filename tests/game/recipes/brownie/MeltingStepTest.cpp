// The brownie line's melting step: the pan's drop zone and the snap-back, one piece dragged
// at a time, the stove's rise and the switch's timings, the fry repeat silenced by Next, and
// the chocolate pictures by taste.
#include "BrowniePlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/KRMessageSprite.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"

#include <algorithm>
#include <cmath>

using testing_support::findByPicture;

namespace {

// Each test needs a null check on what open returns, because open itself goes on after a failure.
// The touch helpers share the finger position, so a grab leaves the finger down until release.
class MeltingStepTest : public recipes_test::BrowniePlayTest {
protected:
    Melting* open(int taste = 1) {
        Melting* step = openBrownieStep<Melting>(taste);
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_NE(step, nullptr);
        return step;
    }
};

TEST_F(MeltingStepTest, APieceLandsOnlyInsideTheZoneAndOtherwiseComesBackHigherAtItsRestingScale) {
    struct Case {
        const char* what;
        bool chocolate;
        float offset;  // from the zone's centre, in fractions of the radius
        bool lands;
    };
    // The offsets bracket the edge of the zone by five percent of its radius: 0.95 must land and
    // 1.05 must not. They run sideways only, so the vertical extent is not covered.
    const Case cases[] = {
        {"chocolate on the centre", true, 0.0f, true},
        {"chocolate just inside", true, 0.95f, true},
        {"chocolate just outside", true, 1.05f, false},
        {"butter just inside", false, 0.95f, true},
        {"butter far off", false, 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a fresh step, because a landed piece is no longer there to drag.
        startOver();
        Melting* step = open();
        ASSERT_NE(step, nullptr);
        KRTouchableSprite* piece = c.chocolate ? step->getChocolateDrag() : step->getButterDrag();
        const engine::Point start = piece->getPosition();
        const engine::Point target =
            panDrop(step) + engine::Point(c.offset * step->dropZoneRadius(), 0);
        dropOn(piece, target);
        // The getter is asked again after the drop because it turns null on a landing. The pointer
        // taken earlier is used only in the branch where the piece came back.
        KRTouchableSprite* after = c.chocolate ? step->getChocolateDrag() : step->getButterDrag();
        engine::Sprite* inPan = c.chocolate ? step->getChocolateInPan() : step->getButterInPan();
        if (c.lands) {
            EXPECT_EQ(after, nullptr);
            EXPECT_TRUE(inPan->isVisible());
        } else {
            ASSERT_EQ(after, piece);
            EXPECT_FALSE(inPan->isVisible());
            EXPECT_FLOAT_EQ(piece->getPositionX(), start.x);
            // The snap-back is not to the exact starting point: x is restored, but y ends 14.4
            // points above it.
            EXPECT_NEAR(piece->getPositionY() - start.y, 14.4f, 0.01f);
            EXPECT_FLOAT_EQ(piece->getScale(), c.chocolate ? 0.6f : 0.8f);
        }
    }
}

TEST_F(MeltingStepTest, WhileOnePieceIsHeldTheOtherIgnoresTouchesAndBothTakeThemAgainAfterARelease) {
    Melting* step = open();
    ASSERT_NE(step, nullptr);
    grab(step->getChocolateDrag());
    EXPECT_FALSE(step->getButterDrag()->getTouchEnabled());
    // The finger must let go outside the drop zone. If the chocolate landed here, its getter would
    // return null and the check after the release would dereference it.
    moveFingerTo(finger + engine::Point(0, 40));
    release();
    EXPECT_TRUE(step->getChocolateDrag()->getTouchEnabled());
    EXPECT_TRUE(step->getButterDrag()->getTouchEnabled());
}

TEST_F(MeltingStepTest, TheSecondPieceLiesOverTheFirstAndOnlyTheFirstLandingFadesTheTip) {
    for (bool butterFirst : {false, true}) {
        SCOPED_TRACE(butterFirst ? "butter first" : "chocolate first");
        startOver();
        Melting* step = open();
        ASSERT_NE(step, nullptr);
        stepSeconds(0.5);
        KRTouchableSprite* first = butterFirst ? step->getButterDrag() : step->getChocolateDrag();
        KRTouchableSprite* second = butterFirst ? step->getChocolateDrag() : step->getButterDrag();
        dropOn(first, panDrop(step));
        stepSeconds(0.5);
        EXPECT_EQ(step->getTipBubble()->getOpacity(), 0);
        dropOn(second, panDrop(step));
        engine::Sprite* under = butterFirst ? step->getButterInPan() : step->getChocolateInPan();
        engine::Sprite* over = butterFirst ? step->getChocolateInPan() : step->getButterInPan();
        // The order of landing decides the z-order, not the ingredient: the first piece gets 3 and
        // the second 4, whichever is the butter.
        EXPECT_EQ(under->getZOrder(), 3);
        EXPECT_EQ(over->getZOrder(), 4);
        EXPECT_EQ(step->getStage(), Melting::Stage::Rising);
    }
}

// The landing flag stays set once a piece was dropped from inside the zone: the second piece
// then lands on a mere tap.
TEST_F(MeltingStepTest, AfterALandingATapOnTheOtherPieceLandsItToo) {
    Melting* step = open();
    ASSERT_NE(step, nullptr);
    dropOn(step->getChocolateDrag(), panDrop(step));
    // This is the precondition that gives the tap its meaning: the flag must still be true from
    // the chocolate's landing when the butter is touched where it rests.
    ASSERT_TRUE(step->isOverPan());
    tapNode(step->getButterDrag());
    EXPECT_EQ(step->getButterDrag(), nullptr);
    EXPECT_TRUE(step->getButterInPan()->isVisible());
}

TEST_F(MeltingStepTest, TheStoveRisesAndTheKnobTakesTheFingerOnly1Point5SecondsAfterTheSecondLanding) {
    Melting* step = open();
    ASSERT_NE(step, nullptr);
    // The switch waits exactly its own height below its final place at y 0, so the start is
    // checked against the sprite's height and not a fixed number.
    const float switchHeight = step->getTimerSwitch()->getContentSize().height;
    EXPECT_FLOAT_EQ(step->getTimerSwitch()->getPositionY(), -switchHeight);
    // A fatal assertion inside a helper leaves only that helper; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(putBothInPan(step));
    KRRotateSprite* knob = step->getTimerSwitch()->getKnobSprite();

    // The two waits bracket the 1.5 second mark: 1.4 s is still too early, and 1.4 + 0.15 = 1.55 s
    // is just past it.
    stepSeconds(1.4);
    EXPECT_FALSE(knob->isTouchEnabled());
    EXPECT_FALSE(step->getTimerSwitch()->getHintSprite()->isVisible());
    // An early turn must leave no trace, so both the switched-on state and the knob's angle are
    // checked.
    turnKnob(knob, -80, 30);
    EXPECT_FALSE(step->getTimerSwitch()->getIsSwitchedOn()) << "the knob turned before it was ready";
    EXPECT_FLOAT_EQ(knob->getRotation(), 0);

    stepSeconds(0.15);
    EXPECT_EQ(step->getStage(), Melting::Stage::SwitchReady);
    EXPECT_TRUE(knob->isTouchEnabled());
    EXPECT_TRUE(step->getTimerSwitch()->getHintSprite()->isVisible());
    EXPECT_NEAR(step->getTimerSwitch()->getPositionY(), 0, 0.01f);
    EXPECT_NEAR(step->getStoveSprite()->getPositionY(), 201.6f, 0.01f);
    EXPECT_NEAR(step->getPanSprite()->getPositionY(), 201.6f, 0.01f);
}

TEST_F(MeltingStepTest, TheSwitchMeltsBothInThreeSecondsAndNextShowsOneSecondLater) {
    Melting* step = open();
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(putBothInPan(step));
    ASSERT_NO_FATAL_FAILURE(turnStoveOn(step));
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    EXPECT_FALSE(step->getTimerSwitch()->getKnobSprite()->isTouchEnabled());
    ASSERT_NE(step->getHeatSprite(), nullptr);
    EXPECT_EQ(step->getHeatSprite()->getParent(), step->getStoveSprite());

    // At 2.5 s the chocolate has fully melted while the butter is still fading, so the stage must
    // not be Done yet. The next wait reaches 3.05 s, just past the end of the melting.
    stepSeconds(2.5);
    EXPECT_EQ(step->getMeltedChocolate()->getOpacity(), 255);
    EXPECT_EQ(step->getChocolateInPan()->getOpacity(), 0);
    EXPECT_GT(step->getButterInPan()->getOpacity(), 0);
    EXPECT_EQ(step->getStage(), Melting::Stage::Melting);
    stepSeconds(0.55);
    EXPECT_EQ(step->getButterInPan()->getOpacity(), 0);
    EXPECT_EQ(step->getStage(), Melting::Stage::Done);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    // Counted from the switch, this is 3.95 s and the following wait makes it 4.05 s, which
    // brackets Next appearing one second after the melting ends at 3 s.
    stepSeconds(0.9);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    stepSeconds(0.1);
    EXPECT_TRUE(step->getNextItem()->isVisible());
}

TEST_F(MeltingStepTest, TheFryingRepeatsEveryTwoSecondsUntilNextSilencesIt) {
    Melting* step = open();
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(putBothInPan(step));
    ASSERT_NO_FATAL_FAILURE(turnStoveOn(step));
    const double started = director().getTotalTime();
    // Four plays two seconds apart span six seconds. With the first at about 3 s they fall at 3,
    // 5, 7 and 9, and the wait ends at 9.05, before a fifth. By then Next is showing and can be
    // tapped.
    stepSeconds(3.05 + 6.0);
    const std::vector<double> fries = playTimes("fry.mp3", started);
    ASSERT_EQ(fries.size(), 4u);
    for (size_t i = 1; i < fries.size(); ++i) EXPECT_NEAR(fries[i] - fries[i - 1], 2.0, 0.05);

    tapNode(step->getNextItem());
    const int friesAtNext = plays("fry.mp3");
    const auto fryCalls = sound().callsOf(engine::SoundCall::Kind::PlayEffect);
    // The loop overwrites the id on each match, so it ends with the latest fry. That one has to be
    // cut off, not merely left without a successor.
    unsigned lastFry = 0;
    for (const engine::SoundCall& call : fryCalls)
        if (call.file == "fry.mp3") lastFry = call.id;
    EXPECT_FALSE(sound().isEffectPlaying(lastFry));
    // Three seconds is longer than the two-second interval, so a repeat that survived Next would
    // play at least once and change the count.
    stepSeconds(3);
    EXPECT_EQ(plays("fry.mp3"), friesAtNext);
    EXPECT_NE(running<Br_MakeMixtureScene>(), nullptr);
}

TEST_F(MeltingStepTest, TheChocolatePicturesAreNumberOneExceptForTastesTwoToFour) {
    for (int taste = 1; taste <= 8; ++taste) {
        SCOPED_TRACE(taste);
        startOver();
        Melting* step = open(taste);
        ASSERT_NE(step, nullptr);
        // Taste 3 gives picture 3, while tastes 1 and 5 to 8 all give picture 1. The dragged piece
        // and the one in the pan share a picture; the melted chocolate has its own with the same
        // number.
        const int k = (taste >= 2 && taste <= 4) ? taste : 1;
        const std::string piece = "Brownie/jr_qkl_" + std::to_string(k) + ".png";
        EXPECT_NE(findByPicture(step->getChocolateDrag(), piece), nullptr);
        EXPECT_NE(findByPicture(step->getChocolateInPan(), piece), nullptr);
        EXPECT_NE(findByPicture(step->getMeltedChocolate(), "Brownie/jr_qkl_liquid_" + std::to_string(k) + ".png"),
                  nullptr);
    }
}

}  // namespace
