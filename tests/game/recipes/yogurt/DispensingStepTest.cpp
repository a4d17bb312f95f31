// The dispensing step: the lever's box, a pull only from below the lever's base, dispensing
// once on its own timeline, the signal's one bounce at a time, and the serving handed on.
#include "YogurtPlay.h"

#include "foundation/GameSharedService.h"
#include "recipes/yogurt/DecorateScene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Stage = MakeYogurtSolidScene::Stage;

// SetUp opens a fresh step before each test, so a test can use the step at once. A test that calls
// startOver() must open a new one and put it into the member again, or it would keep pointing at
// the old step.
class DispensingStepTest : public recipes_test::YogurtPlayTest {
protected:
    void SetUp() override {
        YogurtPlayTest::SetUp();
        dispensing = openStep<MakeYogurtSolidScene>(7);
        ASSERT_NE(dispensing, nullptr);
    }
    // This is the middle of the lever's bottom edge only while the lever is up, with its anchor at
    // (0.5, 0). Once it is pulled the anchor is (0.5, 1), so tests that need the base take this
    // point before the pull.
    engine::Point lever() { return world(dispensing, dispensing->getLeverSprite()->getPosition()); }
    float leverHeight() { return dispensing->getLeverSprite()->getContentSize().height; }
    void pull() { pullLever(dispensing); }

    MakeYogurtSolidScene* dispensing = nullptr;
};

// A twentieth of the design width of 320 is 16. For the first case the left edge is 160 - 20 - 16
// = 124 and the width 40 + 2 * 16 = 72. The height is not widened, and y stays at the lever's
// base. A lever without size still gets a box 32 wide, but of no height.
TEST_F(DispensingStepTest, TheLeverBoxIsWidenedByATwentiethOfTheDesignToEachSide) {
    struct Case {
        engine::Point lever;
        engine::Size size;
        engine::Rect box;
    };
    const Case cases[] = {
        {{160, 372.6f}, {40, 60}, {124, 372.6f, 72, 60}},
        {{0, 0}, {40, 60}, {-36, 0, 72, 60}},
        {{100, 50}, {0, 0}, {84, 50, 32, 0}},
    };
    for (const Case& c : cases) {
        const engine::Rect box = MakeYogurtSolidScene::leverRect(c.lever, c.size, 320);
        EXPECT_FLOAT_EQ(box.origin.x, c.box.origin.x);
        EXPECT_FLOAT_EQ(box.origin.y, c.box.origin.y);
        EXPECT_FLOAT_EQ(box.size.width, c.box.size.width);
        EXPECT_FLOAT_EQ(box.size.height, c.box.size.height);
    }
}

// The touch down alone decides the grab. Each case then makes the same moves, so a finger that
// only passes through the lever later must leave the step waiting.
TEST_F(DispensingStepTest, OnlyATouchBegunInTheLeverBoxCanPullIt) {
    const engine::Point base = lever();
    struct Case {
        const char* name;
        engine::Point down;
        bool grabs;
    };
    // To the left the box must reach at least 30 but less than 37 from the lever's middle. Upwards
    // the top edge itself still counts and one unit more does not.
    const Case cases[] = {
        {"beside the lever, within the widened box", base + engine::Point(-30, 10), true},
        {"on the lever's top edge", base + engine::Point(0, leverHeight()), true},
        {"just left of the box", base + engine::Point(-37, 10), false},
        {"just below the base", base + engine::Point(0, -1), false},
        {"above the lever", base + engine::Point(0, leverHeight() + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input().touchDown(c.down);
        EXPECT_EQ(dispensing->isLeverGrabbed(), c.grabs);
        // However the finger moves afterwards: through the lever and far below its base.
        input().touchMove(base + engine::Point(0, 10));
        input().touchMove(base - engine::Point(0, 40));
        // Two moves below the base are needed: the one to -40 only brings the finger there, and
        // this one, starting from below, pulls.
        input().touchMove(base - engine::Point(0, 80));
        EXPECT_EQ(dispensing->getStage(), c.grabs ? Stage::Dispensing : Stage::Waiting);
        input().touchUp(base - engine::Point(0, 80));
        EXPECT_FALSE(dispensing->isLeverGrabbed());
        // A grabbed lever has been pulled and the step dispenses only once, so the next case needs
        // a new step. The base point is kept from the first step, which relies on the lever
        // standing at the same place in each one.
        if (c.grabs) {
            startOver();
            dispensing = openStep<MakeYogurtSolidScene>(7);
            ASSERT_NE(dispensing, nullptr);
        }
    }
}

// The position before the move decides, not the one it reaches. The move from 0 to -20 starts on
// the base and does nothing, while the one from -20 to -30 starts below it and pulls.
TEST_F(DispensingStepTest, TheFirstMoveFromBelowTheBasePullsTheLever) {
    const engine::Point base = lever();
    input().touchDown(base + engine::Point(0, 20));
    EXPECT_FALSE(tipReads(dispensing->getTipBubble(), "press_button_to_start")) << "the tip hides at the touch";
    // Moves that stay above the base, and the first one that only reaches below it.
    for (float y : {30.0f, 5.0f, 0.0f, -20.0f}) input().touchMove(base + engine::Point(0, y));
    EXPECT_EQ(dispensing->getStage(), Stage::Waiting) << "the previous position was never below the base";
    EXPECT_TRUE(shows(dispensing->getLeverSprite(), "nyj_nyj_4.png"));
    input().touchMove(base + engine::Point(0, -30));
    EXPECT_EQ(dispensing->getStage(), Stage::Dispensing);
    EXPECT_TRUE(shows(dispensing->getLeverSprite(), "nyj_nyj_5.png"));
    // With the anchor in the middle of the top edge the pulled picture hangs down from its
    // position instead of standing on it.
    EXPECT_EQ(dispensing->getLeverSprite()->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(dispensing->getSignalSprite(), nullptr) << "the signal leaves when dispensing starts";
    input().touchUp(base + engine::Point(0, -30));
}

// Measured from the pull, the lever is still down at about 4.3 s, the stream ends at 4.4 s and
// Next appears at 5.4 s. Nobody holds the lever meanwhile, so the step must get through all this
// by itself.
TEST_F(DispensingStepTest, DispensingRunsOnceOnItsOwnAndNextShowsASecondAfterTheStream) {
    pull();  // the finger is lifted at once
    const double pulled = director().getTotalTime();
    // The pointer is kept to show that a second pull does not replace the yogurt in the cup with a
    // new sprite.
    engine::Sprite* cupYogurt = dispensing->getCupYogurtSprite();
    ASSERT_NE(cupYogurt, nullptr);
    EXPECT_FLOAT_EQ(cupYogurt->getScaleX(), 0.9f);

    // More pulls change nothing: one cup, one sound repeat.
    stepSeconds(1);
    pull();
    EXPECT_EQ(dispensing->getCupYogurtSprite(), cupYogurt);
    // Together with the second before, this stops about a tenth of a second short of the end, the
    // last moment at which the lever must still be down.
    stepSeconds(3.3);
    EXPECT_TRUE(shows(dispensing->getLeverSprite(), "nyj_nyj_5.png")) << "the lever stays down while the cup fills";
    EXPECT_FALSE(nextShown(dispensing));

    ASSERT_TRUE(stepUntil([&] { return dispensing->getStage() == Stage::Done; }, 1));
    EXPECT_NEAR(director().getTotalTime() - pulled, 4.4, 0.05);
    EXPECT_TRUE(shows(dispensing->getLeverSprite(), "nyj_nyj_4.png"));
    EXPECT_EQ(dispensing->getLeverSprite()->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_FALSE(dispensing->getYogurtStream()->isVisible());
    // The yogurt in the cup starts at a scale of 0.9 at the pull and has grown to full size by the
    // time the stream ends.
    EXPECT_FLOAT_EQ(cupYogurt->getScaleX(), 1);
    EXPECT_FLOAT_EQ(cupYogurt->getPositionY(), 0.2f * dispensing->getMachineBackSprite()->getContentSize().height);
    EXPECT_EQ(cupYogurt->getOpacity(), 255);
    EXPECT_TRUE(sound().activeEffects().empty()) << "the dispensing sound ends with the stream";

    ASSERT_TRUE(stepUntil([&] { return nextShown(dispensing); }, 2));
    EXPECT_NEAR(director().getTotalTime() - pulled, 5.4, 0.05);
    // "yogurt.mp3" at the pull and then every second until the stream ended.
    const std::vector<double> plays = playTimes("yogurt.mp3", pulled);
    // The plays fall at 0, 1, 2, 3 and 4 s. A sixth would be due at 5 s, after the stream has
    // ended at 4.4 s. A second repeat started by the extra pull would show here as additional
    // plays.
    ASSERT_EQ(plays.size(), 5u);
    for (std::size_t i = 0; i < plays.size(); ++i) EXPECT_NEAR(plays[i], static_cast<double>(i), 0.05);
    EXPECT_FALSE(tipReads(dispensing->getTipBubble(), "press_button_to_start")) << "the tip does not come back";

    // The step takes no touches any more.
    pull();
    // The up picture after another full pull shows that a finished step cannot be started again.
    EXPECT_TRUE(shows(dispensing->getLeverSprite(), "nyj_nyj_4.png"));
}

TEST_F(DispensingStepTest, TheSignalBouncesOnceAtATimeUntilThePull) {
    engine::Sprite* signal = dispensing->getSignalSprite();
    ASSERT_NE(signal, nullptr);
    const float top = 0.73f * kH;
    EXPECT_FLOAT_EQ(signal->getPositionY(), top);
    // This stops just short of the first second, so the signal must still be at its resting
    // height.
    stepSeconds(0.95);
    EXPECT_FLOAT_EQ(signal->getPositionY(), top) << "the first bounce starts a second after the step is built";
    float lowest = top;
    // The signal is looked at after every frame, because two overlapping bounces might show only
    // for a moment.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        step();
        // Two bounces at once would both move the same sprite, so a new one may begin only when
        // the last has ended.
        EXPECT_LE(signal->numberOfRunningActions(), 1u);
        lowest = std::min(lowest, signal->getPositionY());
        // The hundredth allows for float rounding at the lowest point.
        EXPECT_GE(signal->getPositionY(), 0.5f * kH - 0.01f);
    }
    // The height is only sampled once a frame and the turning point can fall between two frames,
    // hence the wider tolerance of 1.
    EXPECT_NEAR(lowest, 0.5f * kH, 1) << "each bounce reaches half the height";
    // The pull takes the signal off the step, so the local pointer is not used from here on and
    // the getter is asked instead.
    pull();
    EXPECT_EQ(dispensing->getSignalSprite(), nullptr);
}

TEST_F(DispensingStepTest, NextBuildsTheServingAndHandsTheCupFrontAndSpoonToDecorating) {
    pull();
    ASSERT_TRUE(pressNext(dispensing, 7));
    // The serving stands on the step while it slides away.
    engine::Sprite* table = testing_support::findByPicture(dispensing->getBottomLayer(), "Uicommon/ui_bg_3.png");
    ASSERT_NE(table, nullptr);
    EXPECT_NE(testing_support::findByPicture(table, "FrozenYogurt/zl_zb_zb_31.png"), nullptr);
    EXPECT_NE(testing_support::findByPicture(table, "FrozenYogurt/zl_zb_zb_33.png"), nullptr);
    // The cup front has already left the table while the step is still sliding away. The same
    // picture is found again below, on the decorating scene.
    EXPECT_EQ(testing_support::findByPicture(table, "FrozenYogurt/zl_zb_zb_32.png"), nullptr) << "taken over";

    auto* decorate = stepUntilRunning<DecorateScene>(2);
    ASSERT_NE(decorate, nullptr);
    // The decorating scene is searched by tag, so the two tags are part of the handover: a sprite
    // handed on without its tag would not be found here.
    engine::Node* cupFront = decorate->getBottomLayer()->getChildByTag(DecorateScene::kCupFrontTag);
    engine::Node* spoon = decorate->getBottomLayer()->getChildByTag(DecorateScene::kSpoonTag);
    ASSERT_NE(cupFront, nullptr);
    ASSERT_NE(spoon, nullptr);
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(cupFront), "zl_zb_zb_32.png"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(spoon), "zl_sz_sz_7.png"));
    EXPECT_EQ(cupFront->getPosition(), engine::Point(160, 24));
    EXPECT_EQ(spoon->getPosition(), engine::Point(192, 168));
    // The lower z-order draws the spoon behind the cup front, so that it seems to stand in the
    // cup.
    EXPECT_LT(spoon->getZOrder(), cupFront->getZOrder());
}

TEST_F(DispensingStepTest, TheStrawberryYogurtDispensesPinkAndServesThePinkSwirl) {
    startOver();
    // The taste is set after startOver() and before the step is built, because the stream's
    // picture is already checked right after opening. The step from SetUp was built too early for
    // this taste.
    GameSharedService::getGameInstance()->yogurtTaste = 1;
    dispensing = openStep<MakeYogurtSolidScene>(7);
    ASSERT_NE(dispensing, nullptr);
    EXPECT_TRUE(shows(dispensing->getYogurtStream(), "nyj_cm_2.png"));
    pull();
    EXPECT_TRUE(shows(dispensing->getCupYogurtSprite(), "nyj_cm_1.png"));
    stepSeconds(1);
    // The running stream changes between two pictures. Which of them is up after a second is left
    // open, but both belong to the strawberry taste.
    EXPECT_TRUE(shows(dispensing->getYogurtStream(), "nyj_cm_2.png") || shows(dispensing->getYogurtStream(), "nyj_cm_3.png"));
    ASSERT_TRUE(pressNext(dispensing, 7));
    EXPECT_NE(testing_support::findByPicture(dispensing->getBottomLayer(), "FrozenYogurt/zl_zb_zb_34.png"), nullptr);
}

// The order is what counts: the call that switches the banner on must be the last one, or the
// banner would stay off during the step.
TEST_F(DispensingStepTest, TheBannerIsSwitchedOffInInitAndOnWhenEntering) {
    std::vector<std::string> ads;
    // Searching backwards from position 0 can only match at the start, so this keeps the calls
    // whose text begins with showAD.
    for (const std::string& call : jni().described())
        if (call.rfind("showAD", 0) == 0) ads.push_back(call);
    // This must stop the test on failure: with fewer than two calls the unsigned size() - 2 below
    // would wrap round and index far outside the vector.
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[ads.size() - 2], "showAD(false)");
    EXPECT_EQ(ads.back(), "showAD(true)");
}

}  // namespace
