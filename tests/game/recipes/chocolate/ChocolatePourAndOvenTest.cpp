// The chocolate mould pour and oven: a bowl untouchable until it has arrived, touch and tilt
// pouring alike, Next only after the bowl has left, the pour sound stopped with the stream;
// the oven's tick stopped with the run, Next 0.5 s after the stop, the baked cake opaque
// 2.4 s after the start; each Next leads on with nothing left playing.
#include "ChocolatePlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"
#include "recipes/common/StepStandInScene.h"

#include <string>
#include <vector>

using PourStage = Choc_PourChocolateMixtureScene::Stage;
using OvenStage = Choc_BakeChocolateMixtureScene::Stage;

namespace {

// Drives the mould pour and the oven with touches, tilts and knob turns, and measures their stages
// on the director's clock. A timed test notes now() at the action, steps until the next stage
// shows and compares the difference, mostly within two frames. The moves shared with the road test
// come from ChocolatePlayTest, whose effectsLeftPlaying() judges from the recorded sound calls
// whether a step has gone quiet. Steps are left both by Next and by a scene change halfway
// through.
class ChocolatePourAndOvenTest : public recipes_test::ChocolatePlayTest {
protected:
    // Compares texture pointers, which works because the cache hands back the same texture for the
    // same path.
    static bool shows(engine::Sprite* sprite, const char* picture) {
        return sprite->getTexture() == engine::TextureCache::instance().addImage(picture);
    }
    double now() { return engine::Director::getInstance()->getTotalTime(); }
};

}  // namespace

TEST_F(ChocolatePourAndOvenTest, TheBowlTakesNoTouchUntilItHasArrived) {
    auto* pour = openStep<Choc_PourChocolateMixtureScene>(16);
    ASSERT_NE(pour, nullptr);
    EXPECT_EQ(pour->getTipSprite(), nullptr);
    stepSeconds(0.3);
    tapNode(pour->getBowlSprite());
    // The tilt is held for 0.2 s and levelled again before the bowl arrives; held any longer it
    // could pour the bowl by itself once it waits.
    input().tilt(-0.5, 0, -0.8);
    stepSeconds(0.2);
    input().tilt(0, 0, -1);
    EXPECT_EQ(pour->getStage(), PourStage::Arriving);
    // Reaching Waiting, not Pouring, shows that neither the early touch nor the early tilt was
    // kept for later.
    ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Waiting; }, 0.2));
    EXPECT_EQ(pour->getBowlSprite()->getPosition(), engine::Point(192, 0.6f * 200));
    EXPECT_EQ(pour->getBowlSprite()->getRotation(), 0);
    // The tip was null on opening, so it is made only once the bowl can be used. It sits 0.2 * 120
    // = 24 points above the mould's position.
    ASSERT_NE(pour->getTipSprite(), nullptr);
    EXPECT_EQ(pour->getTipSprite()->getPosition(),
              pour->getMouldSprite()->getPosition() + engine::Point(0, 0.2f * 120));
    EXPECT_EQ(pour->getBatterSprite()->getOpacity(), 0);
}

TEST_F(ChocolatePourAndOvenTest, TouchAndTiltPourAlikeAndNextWaitsForTheBowlToLeave) {
    for (bool byTouch : {true, false}) {
        SCOPED_TRACE(byTouch ? "touch" : "tilt");
        startOver();
        auto* pour = openStep<Choc_PourChocolateMixtureScene>(17);
        ASSERT_NE(pour, nullptr);
        ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Waiting; }, 1));
        const double ready = now();
        if (byTouch) {
            tapNode(pour->getBowlSprite());
            ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Pouring; }, 1.5));
            EXPECT_NEAR(now() - ready, 0.8, 2 * testing_support::kFrame);  // 80 degrees at 100 a second
        } else {
            // Only the start of the pour is checked here, not its delay; the 0.8 s turn belongs to
            // the touch.
            ASSERT_TRUE(tiltLeftUntil([&] { return pour->getStage() == PourStage::Pouring; }, 3));
            // Levelled as soon as the pour starts, so the stream has to run its full 2.3 s without
            // the tilt.
            input().tilt(0, 0, -1);
        }
        const double started = now();
        EXPECT_TRUE(shows(pour->getBowlSprite(), "Chocolate/qd_qd_5.png"));
        EXPECT_EQ(plays("pour_water.mp3"), 1);
        // The batter starts at 0.4 * 120 = 48 and must stand at 0.575 * 120 = 69 when the stream
        // ends. That is 21 points in 2.3 s, about 9 a second if even, so 0.5 leaves room for the
        // first frame.
        EXPECT_NEAR(pour->getBatterSprite()->getPositionY(), 0.4f * 120, 0.5);  // a frame in

        // The batter rises through the 2.3 s of the stream; the sound stops with it.
        ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Leaving; }, 3));
        EXPECT_NEAR(now() - started, 2.3, 2 * testing_support::kFrame);
        EXPECT_EQ(pour->getBatterSprite()->getOpacity(), 255);
        EXPECT_NEAR(pour->getBatterSprite()->getPositionY(), 0.575f * 120, 0.01);
        EXPECT_FALSE(sound().isEffectPlaying(pour->getPourSound().id));
        EXPECT_TRUE(effectsLeftPlaying().empty());
        EXPECT_TRUE(shows(pour->getBowlSprite(), "Chocolate/qd_qd_4.png"));
        EXPECT_EQ(pour->getStreamSprite(), nullptr);
        // The stream has ended but the bowl is still on its way out, so Next must wait another 1.1
        // s, until 3.4 s after the start.
        EXPECT_FALSE(pour->getNextItem()->isVisible());

        ASSERT_TRUE(stepUntil([&] { return pour->getNextItem()->isVisible(); }, 2));
        EXPECT_NEAR(now() - started, 2.3 + 1.1, 2 * testing_support::kFrame);
        // The getter gives null once the bowl has gone, so nothing may use the bowl after this
        // stage.
        EXPECT_EQ(pour->getBowlSprite(), nullptr);
        EXPECT_EQ(pour->getStage(), PourStage::Done);
    }
}

TEST_F(ChocolatePourAndOvenTest, ATouchDuringTheBowlsTurnPoursOnce) {
    auto* pour = openStep<Choc_PourChocolateMixtureScene>(16);
    ASSERT_NE(pour, nullptr);
    ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Waiting; }, 1));
    tapNode(pour->getBowlSprite());
    // Lands inside the 0.8 s turn, at about 30 of its 80 degrees, while the stage is not yet
    // Pouring.
    stepSeconds(0.3);
    tapNode(pour->getBowlSprite());
    // Next is due 0.8 + 2.3 + 1.1 = 4.2 s after the first touch, and this ends at about 4.3 s. A
    // turn begun again by the second touch would bring Next only at about 4.5 s, so the last check
    // would fail too.
    stepSeconds(4);
    EXPECT_EQ(plays("pour_water.mp3"), 1);
    EXPECT_TRUE(pour->getNextItem()->isVisible());
}

TEST_F(ChocolatePourAndOvenTest, ThePourLeadsToTheOvenWithNothingLeftPlaying) {
    auto* pour = openStep<Choc_PourChocolateMixtureScene>(16);
    ASSERT_NE(pour, nullptr);
    ASSERT_NO_FATAL_FAILURE(playPour(pour, false));
    auto* oven = stepUntilRunning<Choc_BakeChocolateMixtureScene>(2);
    ASSERT_NE(oven, nullptr);
    EXPECT_TRUE(effectsLeftPlaying().empty());
}

TEST_F(ChocolatePourAndOvenTest, TheOvenStandsInItsLayersOrder) {
    auto* oven = openStep<Choc_BakeChocolateMixtureScene>(16);
    ASSERT_NE(oven, nullptr);
    // The scene layer comes after its three sub-layers, the bar last.
    const auto& children = runningScene()->getChildren();
    // Fatal, because the fixed indices below would read past the end of a shorter list. A layer
    // added to the scene shifts them.
    ASSERT_EQ(children.size(), 6u);
    EXPECT_EQ(children[1].get(), oven->getBottomLayer());
    EXPECT_EQ(children[4].get(), oven);
    EXPECT_EQ(oven->getTimerSwitch()->getPosition(), engine::Point(160, 0.8f * 260));
    EXPECT_EQ(oven->getTimerSwitch()->getZOrder(), 5);
    EXPECT_EQ(oven->getTimerSwitch()->getMode(), 2);
    // The baked cake is there from the start but unseen; the run only fades it in.
    EXPECT_EQ(oven->getBakedSprite()->getOpacity(), 0);
    EXPECT_EQ(oven->getTipSprite()->getPosition(), engine::Point(160, 130));
    stepSeconds(1);
    EXPECT_EQ(bridgeCalls("loadChartBoost"), 1);
}

TEST_F(ChocolatePourAndOvenTest, TheTickStopsWithTheRunAndNextFollowsHalfASecondLater) {
    auto* oven = openStep<Choc_BakeChocolateMixtureScene>(16);
    ASSERT_NE(oven, nullptr);
    // Short of the mark nothing runs.
    turnKnob(oven->getTimerSwitch()->getKnobSprite(), -80, 0);
    // Longer than a whole 2.25 s run, so a run started by mistake would show in the stage and the
    // tick count.
    stepSeconds(3);
    EXPECT_EQ(oven->getStage(), OvenStage::Waiting);
    EXPECT_EQ(plays("time_count.mp3"), 0);

    turnKnob(oven->getTimerSwitch()->getKnobSprite(), -80, 30);
    const double lifted = now();
    ASSERT_EQ(oven->getStage(), OvenStage::Baking);
    std::vector<double> start = playTimes("oven_start.mp3", lifted);
    ASSERT_EQ(start.size(), 1u);
    // Times count from the release, so the first tick must sound at exactly 0, not one interval
    // later.
    EXPECT_EQ(playTimes("time_count.mp3", lifted), std::vector<double>{0});

    stepSeconds(2.25 + 0.05);
    ASSERT_EQ(oven->getStage(), OvenStage::Done);
    const std::vector<double> ends = playTimes("oven_end.mp3", lifted);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 2.25, 2 * testing_support::kFrame);
    for (double tick : playTimes("time_count.mp3", lifted)) EXPECT_LT(tick, ends[0]);
    // The ticks are 0.3 s apart and the run ends at 2.25 s, so the eighth, at 2.1 s, is the last;
    // a ninth would be due at 2.4 s.
    EXPECT_EQ(playTimes("time_count.mp3", lifted).size(), 8u);  // 0, 0.3, ... 2.1
    EXPECT_FALSE(sound().isEffectPlaying(oven->getTickSound().id));
    EXPECT_FALSE(oven->getNextItem()->isVisible());
    // The fade outlasts the run: at about 2.3 s the cake is not yet opaque, and it gets there at
    // 2.4 s.
    EXPECT_LT(oven->getBakedSprite()->getOpacity(), 255);

    ASSERT_TRUE(stepUntil([&] { return oven->getBakedSprite()->getOpacity() == 255; }, 1));
    EXPECT_NEAR(now() - lifted, 2.4, 2 * testing_support::kFrame);
    ASSERT_TRUE(stepUntil([&] { return oven->getNextItem()->isVisible(); }, 1));
    // 2.25 s of run plus the 0.5 s wait.
    EXPECT_NEAR(now() - lifted, 2.75, 2 * testing_support::kFrame);
    // Time for a tick timer that outlived the run to show itself; the checks are then made again.
    stepSeconds(2);
    for (double tick : playTimes("time_count.mp3", lifted)) EXPECT_LT(tick, ends[0]);
    EXPECT_FALSE(sound().isEffectPlaying(oven->getTickSound().id));
}

TEST_F(ChocolatePourAndOvenTest, TheOvensNextLeadsToTheMeltingStep) {
    GameSharedService::getGameInstance()->chocolateTaste = 3;  // as the shop presets it
    auto* oven = openStep<Choc_BakeChocolateMixtureScene>(18);
    ASSERT_NE(oven, nullptr);
    ASSERT_NO_FATAL_FAILURE(playOven(oven));
    // Waits for the transition to finish as well, so the sound check below is made when the
    // melting step stands alone.
    ASSERT_TRUE(stepUntil([&] { return !inTransition() && testing_support::holdsStep(runningRoot(), "Choc_SelectTasteToBoilScene"); }, 2));
    EXPECT_TRUE(effectsLeftPlaying().empty());
}

TEST_F(ChocolatePourAndOvenTest, LeavingMidPourOrMidRunStopsTheRepeatingSound) {
    struct Row {
        const char* name;
        const char* sound;
    };
    for (const Row& row : {Row{"the mould pour", "pour_water.mp3"}, Row{"the oven", "time_count.mp3"}}) {
        SCOPED_TRACE(row.name);
        startOver();
        // The sound also chooses which step is opened; any other value would open the oven.
        if (std::string(row.sound) == "pour_water.mp3") {
            auto* pour = openStep<Choc_PourChocolateMixtureScene>(16);
            ASSERT_NE(pour, nullptr);
            ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Waiting; }, 1));
            tapNode(pour->getBowlSprite());
            ASSERT_TRUE(stepUntil([&] { return pour->getStage() == PourStage::Pouring; }, 1.5));
        } else {
            auto* oven = openStep<Choc_BakeChocolateMixtureScene>(16);
            ASSERT_NE(oven, nullptr);
            turnSwitch(oven);
        }
        // One second falls inside both the 2.3 s stream and the 2.25 s run, so each step is left
        // with its work half done.
        stepSeconds(1);
        // Without a sound playing now, the empty list after the change would prove nothing.
        ASSERT_FALSE(effectsLeftPlaying().empty());
        // Next is not used, so the step has to stop its sound on being replaced, not in its
        // button's handler.
        engine::Director::getInstance()->replaceScene(StepStandInScene::sceneNamed("elsewhere"));
        stepSeconds(0.1);
        EXPECT_TRUE(effectsLeftPlaying().empty());
        // Counted after the change, since effectsLeftPlaying() looks only at what is playing at
        // that moment; a timer still alive would raise this count during the 5 s.
        const int played = plays(row.sound);
        stepSeconds(5);
        EXPECT_EQ(plays(row.sound), played);
        // The run cut short must not reach its end later, in another scene.
        EXPECT_EQ(plays("oven_end.mp3"), 0);
    }
}
