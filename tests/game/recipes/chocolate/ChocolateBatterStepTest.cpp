// The chocolate batter: the orders the step allows (any of the six tool orders, the egg and
// butter either first), the sugar pile that only sugar before the water leaves, drops beside
// the bowl, stirring only near the bowl's centre and Next on the 127th counted move, bags
// that ignore touches before they arrive, and sounds stopped by id on the way and on leaving.
#include "ChocolatePlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/render/Label.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBLanguages.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "minigames/MiniGameMainPage.h"
#include "recipes/common/StepStandInScene.h"

#include <array>
#include <string>
#include <vector>

using recipes_test::ChocTool;
using Stage = Choc_MakeMixtureScene::Stage;

namespace {

// The batter goes through its stages in a fixed order: flour, cocoa, egg and butter, three tools,
// stirring. The helpers bring a test to the stage it needs by playing the earlier ones. Sprites
// come and go between stages, so the getters are asked again after each change and may return
// null.
class ChocolateBatterStepTest : public recipes_test::ChocolatePlayTest {
protected:
    Choc_MakeMixtureScene* openBatter() {
        auto* batter = openStep<Choc_MakeMixtureScene>(16);
        EXPECT_NE(batter, nullptr);
        return batter;
    }
    // Powders in, egg and butter in: the three tools are on their way.
    Choc_MakeMixtureScene* batterAtTheTools() {
        // A failed ASSERT inside pourPowders or addEggAndButter ends only that helper.
        // HasFatalFailure turns it into a null result, on which the callers stop. The batter comes
        // back while the tools are still arriving, so a test that taps one itself has to wait for
        // ToolsWaiting first.
        Choc_MakeMixtureScene* batter = openBatter();
        if (!batter) return nullptr;
        pourPowders(batter, true);
        addEggAndButter(batter);
        if (HasFatalFailure()) return nullptr;
        return batter;
    }
    // The tip's text, and the text of a key.
    static std::string tipText(Choc_MakeMixtureScene* batter) {
        // Without a tip the result is an empty string, so a text comparison can be made before the
        // first tip exists without following a null pointer.
        return batter->getTipSprite() ? batter->getTipSprite()->getLabel()->getString() : "";
    }
    // Looks the key up in the current language, so the expected texts aren't tied to one
    // translation.
    static std::string text(const char* key) { return QBSupports::QBLanguages::curLanguages()->valueForString(key); }
};

}  // namespace

TEST_F(ChocolateBatterStepTest, TheSceneIsTheLinesEntryStepWithTheBowlAndSieveInPlace) {
    Choc_MakeMixtureScene* batter = openBatter();
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(batter->getBowlCentre(), engine::Point(160, 144));
    EXPECT_EQ(batter->getMixingBowl()->getPosition(), batter->getBowlCentre());
    EXPECT_EQ(batter->getSieveSprite()->getZOrder(), 8);
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // in init and on entering
    EXPECT_FALSE(batter->getNextItem()->isVisible());
    EXPECT_EQ(batter->getTipSprite(), nullptr);  // made when the flour bag has arrived
    ASSERT_TRUE(waitForStage(batter, Stage::FlourWaiting, 1));
    // The bag waits 64 to the right of the bowl's centre and 0.6 * 110 = 66 above it, at (224,
    // 210).
    EXPECT_EQ(batter->getFlourBag()->getPosition(), engine::Point(224, 144 + 0.6f * 110));
    EXPECT_EQ(batter->getTipSprite()->getZOrder(), 16);
}

TEST_F(ChocolateBatterStepTest, ABagTouchedBeforeItHasArrivedDoesNothing) {
    Choc_MakeMixtureScene* batter = openBatter();
    ASSERT_NE(batter, nullptr);
    stepSeconds(0.3);  // half-way in
    tapNode(batter->getFlourBag());
    // This second lets the bag finish arriving, so an early touch that had been remembered would
    // have started the pour by now.
    stepSeconds(1);
    EXPECT_EQ(batter->getStage(), Stage::FlourWaiting);
    EXPECT_EQ(plays("shake_salt.mp3"), 0);
    EXPECT_EQ(batter->getFlourBag()->getRotation(), 0);

    // The same tap works once the bag has arrived, so the early one was ignored without locking
    // the bag.
    tapNode(batter->getFlourBag());
    ASSERT_TRUE(waitForStage(batter, Stage::FlourRunning, 1.5));
}

TEST_F(ChocolateBatterStepTest, PowdersRunThroughTheShakingSieveWithTheirSoundEvery0_3s) {
    Choc_MakeMixtureScene* batter = openBatter();
    ASSERT_NE(batter, nullptr);
    ASSERT_TRUE(waitForStage(batter, Stage::FlourWaiting, 1));
    // The flour is poured by tilting and the cocoa below by a tap, so both ways of starting a bag
    // are covered.
    ASSERT_TRUE(tiltLeftUntil([&] { return batter->getStage() == Stage::FlourRunning; }, 3));
    // The tilt is taken back at once: the stream has to run to its end without it.
    input().tilt(0, 0, -1);
    // The start time limits playTimes to the plays that belong to this pour.
    const double poured = engine::Director::getInstance()->getTotalTime();
    stepSeconds(1.9);
    // The stream ran 1.8 s: six plays, the last one stopped with it.
    std::vector<double> at = playTimes("shake_salt.mp3", poured);
    // Plays at about 0, 0.3, 0.6, 0.9, 1.2 and 1.5 s make six; a seventh at 1.8 s would fall on
    // the end of the stream.
    ASSERT_EQ(at.size(), 6u);
    // Sounds can start only on a frame, so a gap may miss 0.3 s by one frame; the tiny extra
    // absorbs floating-point rounding.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.3, testing_support::kFrame + 1e-9);
    EXPECT_TRUE(effectsLeftPlaying().empty());
    // The pile is nearly but not necessarily fully opaque at 1.9 s; it must reach 255 by the time
    // the sieve is back.
    EXPECT_GT(batter->getFlourPile()->getOpacity(), 200);
    stepSeconds(0.5);  // 2.4 s: the sieve is back over the bowl
    EXPECT_EQ(batter->getSieveSprite()->getPosition(), batter->getBowlCentre());
    EXPECT_EQ(batter->getFlourPile()->getOpacity(), 255);

    ASSERT_TRUE(waitForStage(batter, Stage::CocoaWaiting, 2));
    EXPECT_EQ(batter->getFlourBag(), nullptr);
    EXPECT_EQ(tipText(batter), text("tilt_milk"));
    tapNode(batter->getCocoaBag());
    ASSERT_TRUE(waitForStage(batter, Stage::CocoaRunning, 1.5));
    ASSERT_TRUE(waitForStage(batter, Stage::SieveLeaving, 3.5));
    EXPECT_EQ(batter->getCocoaPile()->getOpacity(), 255);
    ASSERT_TRUE(waitForStage(batter, Stage::EggAndButter, 2));
    EXPECT_EQ(batter->getSieveSprite(), nullptr);
    // Egg and butter wait at the same height, 64 to the left and right of the bowl's centre line
    // at x = 160.
    EXPECT_EQ(batter->getEggSprite()->getPosition(), engine::Point(96, 336));
    EXPECT_EQ(batter->getButterSprite()->getPosition(), engine::Point(224, 336));
}

TEST_F(ChocolateBatterStepTest, EggAndButterGoInOverTheBowlAndBackHomeBesideIt) {
    Choc_MakeMixtureScene* batter = openBatter();
    ASSERT_NE(batter, nullptr);
    ASSERT_NO_FATAL_FAILURE(pourPowders(batter, true));
    // The finger moves in world coordinates, while getBowlCentre() is in those of the sprites' own
    // layer, so the drags need the converted point.
    const engine::Point bowl = bowlInWorld(batter);

    // Butter first, let go beside the bowl: a fresh one waits at home, at its small scale.
    KRTouchableSprite* butter = batter->getButterSprite();
    grab(butter);
    // A stop half-way makes this a drag of several moves, as a finger would give, and not one jump
    // to the bowl.
    moveFingerTo(centreOf(butter) + (bowl - centreOf(butter)) * 0.5f);
    moveFingerTo(bowl);
    EXPECT_EQ(batter->getButterSprite()->getScale(), 1);  // over the bowl
    moveFingerTo(bowl + engine::Point(90, 0));
    // At 90 from the centre the butter is outside the bowl's reach and takes its small scale again
    // while still held.
    EXPECT_EQ(batter->getButterSprite()->getScale(), 0.8f);
    release();
    ASSERT_NE(batter->getButterSprite(), nullptr);
    // Only the addresses are compared. The dragged sprite has been replaced, so from here on the
    // butter is fetched through the getter and the old pointer is not followed.
    EXPECT_NE(batter->getButterSprite(), butter);
    EXPECT_EQ(batter->getButterSprite()->getPosition(), engine::Point(224, 336));
    EXPECT_FALSE(batter->isButterAdded());

    // Within half the bowl's width of its centre it goes in.
    dropOn(batter->getButterSprite(), bowl + engine::Point(70, 0));
    EXPECT_TRUE(batter->isButterAdded());
    EXPECT_EQ(batter->getButterSprite(), nullptr);
    // Once added, the butter is no longer the sprite that getButterSprite() gave but a child of
    // the bottom layer, found by its tag.
    engine::Node* butterInBowl = batter->getBottomLayer()->getChildByTag(Choc_MakeMixtureScene::kButterInBowlTag);
    ASSERT_NE(butterInBowl, nullptr);
    EXPECT_EQ(butterInBowl->getPosition(), batter->getBowlCentre());
    EXPECT_EQ(batter->getStage(), Stage::EggAndButter);  // the egg is still out

    dropOn(batter->getEggSprite(), bowl);
    EXPECT_TRUE(batter->isEggAdded());
    ASSERT_NE(batter->getBottomLayer()->getChildByTag(Choc_MakeMixtureScene::kEggInBowlTag), nullptr);
    // The second ingredient moves the step on, whichever of the two it is; here the egg does,
    // after the butter left the stage unchanged.
    EXPECT_EQ(batter->getStage(), Stage::ToolsArriving);
    stepSeconds(0.4);
    EXPECT_EQ(tipText(batter), text("three_material"));
    EXPECT_EQ(batter->getTipSprite()->getOpacity(), 255);  // the tools' tip stays up
}

TEST_F(ChocolateBatterStepTest, TheThreeToolsWorkInAnyOrderOneAtATimeAndTheStickComesLast) {
    // Three tools give 3 * 2 * 1 = 6 orders, all listed, so no order can hide a dependence of one
    // tool on another.
    const std::array<std::array<ChocTool, 3>, 6> orders = {{
        {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water},
        {ChocTool::Sugar, ChocTool::Water, ChocTool::Vanilla},
        {ChocTool::Vanilla, ChocTool::Sugar, ChocTool::Water},
        {ChocTool::Vanilla, ChocTool::Water, ChocTool::Sugar},
        {ChocTool::Water, ChocTool::Sugar, ChocTool::Vanilla},
        {ChocTool::Water, ChocTool::Vanilla, ChocTool::Sugar},
    }};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(toolName(order[0])) + ", " + toolName(order[1]) + ", " + toolName(order[2]));
        startOver();
        Choc_MakeMixtureScene* batter = batterAtTheTools();
        ASSERT_NE(batter, nullptr);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Each round begins with this wait because a finished tool brings the step back to
            // ToolsWaiting, and a tap before that would not pick the next one up.
            ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
            tapNode(waitingTool(batter, order[i]));
            ASSERT_EQ(batter->getStage(), Stage::ToolInUse);
            // The waiting sprite is gone as soon as the tap is handled; a working sprite of its
            // own, fetched below, takes its place.
            EXPECT_EQ(waitingTool(batter, order[i]), nullptr);
            // The tools still waiting do not react while one is in use.
            for (ChocTool other : {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water}) {
                if (KRTouchableSprite* waiting = waitingTool(batter, other)) {
                    EXPECT_FALSE(waiting->getTouchEnabled());
                    tapNode(waiting);
                    // The same pointer after the tap means the tool is still in its waiting place
                    // and was not taken up.
                    EXPECT_EQ(waitingTool(batter, other), waiting);
                }
            }
            const bool shaker = order[i] == ChocTool::Sugar;
            // Only the sugar is shaken. Vanilla and water are both poured by tilting and share one
            // tip.
            EXPECT_EQ(tipText(batter), shaker ? text("shake_sugar_bottle") : text("tilt_milk"));
            // The three getters return different sprite types, so each is cast to Node to give the
            // conditional expression a single type.
            engine::Node* working = shaker ? static_cast<engine::Node*>(batter->getSugarShaker())
                                  : order[i] == ChocTool::Vanilla ? static_cast<engine::Node*>(batter->getVanillaBottle())
                                                                  : static_cast<engine::Node*>(batter->getWaterJug());
            ASSERT_NE(working, nullptr);
            EXPECT_EQ(working->getZOrder(), 12);
            // The second tap starts the pour: the first only took the tool in hand.
            tapNode(working);
            // Waits for any change of stage, since the first two tools lead back to ToolsWaiting
            // while the third leads on to the stick.
            ASSERT_TRUE(stepUntil([&] { return batter->getStage() != Stage::ToolInUse; }, 5));
            EXPECT_EQ(batter->getStirStick() != nullptr, i == 2) << "after tool " << i + 1;
        }
        ASSERT_TRUE(waitForStage(batter, Stage::Stirring, 1));
        EXPECT_EQ(batter->getRawMixture()->getOpacity(), 255);
        EXPECT_EQ(batter->getFlourPile()->getOpacity(), 0);
        EXPECT_EQ(batter->getCocoaPile()->getOpacity(), 0);
        // The egg isn't removed when the mixture covers it. It stays in the layer at opacity 0, so
        // it can still be found by its tag.
        EXPECT_EQ(static_cast<engine::Sprite*>(batter->getBottomLayer()->getChildByTag(Choc_MakeMixtureScene::kEggInBowlTag))->getOpacity(), 0);
    }
}

TEST_F(ChocolateBatterStepTest, SugarLeavesAPileOnlyBeforeTheWaterWhichDissolvesIt) {
    struct Row {
        const char* name;
        std::array<ChocTool, 3> order;
    };
    for (const Row& row : {Row{"sugar before the water", {ChocTool::Sugar, ChocTool::Water, ChocTool::Vanilla}},
                           Row{"sugar after the water", {ChocTool::Water, ChocTool::Sugar, ChocTool::Vanilla}}}) {
        SCOPED_TRACE(row.name);
        startOver();
        Choc_MakeMixtureScene* batter = batterAtTheTools();
        ASSERT_NE(batter, nullptr);
        ASSERT_NO_FATAL_FAILURE(useTool(batter, row.order[0], false));
        ASSERT_NO_FATAL_FAILURE(useTool(batter, row.order[1], false));
        ASSERT_NE(batter->getSugarPile(), nullptr);
        // Both orders must end without a visible pile: in one the water has dissolved it, in the
        // other the sugar fell into water.
        EXPECT_EQ(batter->getSugarPile()->getOpacity(), 0) << "at the second tool's end";
        // An opacity of 0 alone can't tell a dissolved pile from one that never showed, so the
        // first order is played again up to the sugar.
        if (row.order[0] == ChocTool::Sugar) {
            // It stood in the bowl until the water came.
            startOver();
            batter = batterAtTheTools();
            ASSERT_NE(batter, nullptr);
            ASSERT_NO_FATAL_FAILURE(useTool(batter, ChocTool::Sugar, true));
            EXPECT_EQ(batter->getSugarPile()->getOpacity(), 255);
        }
    }
}

TEST_F(ChocolateBatterStepTest, ShakingAndTiltingPourEachToolOnceWithItsOwnSound) {
    Choc_MakeMixtureScene* batter = batterAtTheTools();
    ASSERT_NE(batter, nullptr);
    ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
    tapNode(batter->getSugarTool());
    // The flour and cocoa have already played this file, so the sugar's plays are counted from
    // here.
    const int before = plays("shake_salt.mp3");
    // Every shaking frame reports; the sugar runs once.
    ASSERT_TRUE(shakeUntil([&] { return batter->isToolWorking(); }, 2));
    // Ten more frames of shaking, each with the tilt reversed, would start further plays if every
    // shake began the run again; the count has to stay at 1.
    for (int i = 0; i < 10; ++i) {
        input().tilt(i % 2 ? 1.8 : -1.8, 0, -1);
        step();
    }
    EXPECT_EQ(plays("shake_salt.mp3") - before, 1);
    ASSERT_TRUE(stepUntil([&] { return batter->getStage() == Stage::ToolsWaiting; }, 5));
    // Plays at 0, 0.3, 0.6, 0.9, 1.2 and 1.5 s make six; the next would be due at 1.8 s, after the
    // end.
    EXPECT_EQ(plays("shake_salt.mp3") - before, 6);  // 1.7 s of stream and wait: every 0.3 s
    EXPECT_TRUE(effectsLeftPlaying().empty());

    // The vanilla goes before the water, so a count of 0 here can be put down to the vanilla and
    // the later 1 to the water.
    ASSERT_NO_FATAL_FAILURE(useTool(batter, ChocTool::Vanilla, false));
    EXPECT_EQ(plays("pour_water.mp3"), 0);  // the vanilla is silent
    ASSERT_NO_FATAL_FAILURE(useTool(batter, ChocTool::Water, false));
    EXPECT_EQ(plays("pour_water.mp3"), 1);
    EXPECT_TRUE(effectsLeftPlaying().empty());
}

TEST_F(ChocolateBatterStepTest, StirringCountsOnlyNearTheBowlAndShowsNextOnThe127thMove) {
    Choc_MakeMixtureScene* batter = batterAtTheTools();
    ASSERT_NE(batter, nullptr);
    for (ChocTool tool : {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water})
        ASSERT_NO_FATAL_FAILURE(useTool(batter, tool, true));
    ASSERT_TRUE(waitForStage(batter, Stage::Stirring, 3));
    KRTouchableSprite* stick = batter->getStirStick();
    EXPECT_EQ(tipText(batter), text("move_stir_stick"));

    grab(stick);
    wiggle(finger, 10);
    // Each counted move takes 2 from the raw mixture and adds 2 to the stirred one: ten moves give
    // 235 and 20.
    EXPECT_EQ(batter->getRawMixture()->getOpacity(), 255 - 20);
    EXPECT_EQ(batter->getStirredMixture()->getOpacity(), 20);
    EXPECT_EQ(stick->getScale(), 1);
    EXPECT_EQ(plays("mix.mp3"), 1);
    EXPECT_TRUE(batter->getStirSound().on);

    // Out beyond 0.75 of half the bowl's width: nothing counts, the sound stops.
    const engine::Point inside = finger;
    // 70 away from the stirring point is outside the range; the stick also shrinks there, as
    // checked below.
    moveFingerTo(inside + engine::Point(0, 70), 2);
    const unsigned int stirId = batter->getStirSound().id;
    // These moves are as many as before, but out here they must leave the opacities as they were.
    wiggle(finger, 10);
    EXPECT_EQ(batter->getRawMixture()->getOpacity(), 255 - 20);
    EXPECT_EQ(stick->getScale(), 0.8f);
    EXPECT_FALSE(sound().isEffectPlaying(stirId));
    EXPECT_FALSE(batter->getStirSound().on);
    // The long wait shows that no timer starts the stirring sound again while the stick is
    // outside.
    stepSeconds(5);
    EXPECT_EQ(plays("mix.mp3"), 1);

    // Back in: the sound starts again; 126 counted moves leave 3, the 127th shows Next.
    moveFingerTo(inside, 1);
    EXPECT_EQ(plays("mix.mp3"), 2);
    // The move back in may itself count, so the number so far is worked out from the opacity. A
    // value of 233, for example, means (255 - 233) / 2 = 11 counted moves, leaving 115 to make.
    const int counted = (255 - batter->getRawMixture()->getOpacity()) / 2;
    wiggle(finger, 126 - counted);
    // 255 - 2 * 126 = 3 for the raw mixture and 2 * 126 = 252 for the stirred one.
    EXPECT_EQ(batter->getRawMixture()->getOpacity(), 3);
    EXPECT_EQ(batter->getStirredMixture()->getOpacity(), 252);
    EXPECT_FALSE(batter->getNextItem()->isVisible());
    // The 127th move shows Next instead of fading further, as the unchanged opacity below
    // confirms.
    wiggle(finger, 1);
    EXPECT_TRUE(batter->getNextItem()->isVisible());
    // Stirring on must not take away more. The opacity is held in a byte, and going down by 2 from
    // 3 would pass 1 and then wrap round to 255.
    wiggle(finger, 20);
    EXPECT_TRUE(batter->getNextItem()->isVisible());
    EXPECT_EQ(batter->getRawMixture()->getOpacity(), 3);

    // Letting go stops the stirring sound; the stick stays where it is.
    const engine::Point stickAt = stick->getPosition();
    release();
    EXPECT_EQ(stick->getPosition(), stickAt);
    EXPECT_TRUE(effectsLeftPlaying().empty());
    EXPECT_TRUE(batter->isStirSoundArmed());
}

TEST_F(ChocolateBatterStepTest, NextLeadsToTheMouldPourWithNothingLeftPlaying) {
    Choc_MakeMixtureScene* batter = openBatter();
    ASSERT_NE(batter, nullptr);
    // playBatter plays the step through and leaves it as well, so the test only has to wait for
    // the next scene.
    ASSERT_NO_FATAL_FAILURE(playBatter(batter, {ChocTool::Water, ChocTool::Vanilla, ChocTool::Sugar}));
    ASSERT_NE(stepUntilRunning<Choc_PourChocolateMixtureScene>(2), nullptr);
    EXPECT_TRUE(effectsLeftPlaying().empty());
}

TEST_F(ChocolateBatterStepTest, LeavingMidWayStopsEverySoundAndTimer) {
    // Left for good during each sound: the powders, the water, the stirring.
    struct Row {
        const char* name;
        int toolsUsed;  // -1: during the flour
        bool stirring;
    };
    // Each row leaves during a different sound, since the powders, the water and the stirring each
    // start theirs in their own way.
    for (const Row& row : {Row{"during the flour", -1, false}, Row{"during the water", 0, false},
                           Row{"while stirring", 3, true}}) {
        SCOPED_TRACE(row.name);
        startOver();
        Choc_MakeMixtureScene* batter = openBatter();
        ASSERT_NE(batter, nullptr);
        if (row.toolsUsed < 0) {
            ASSERT_TRUE(waitForStage(batter, Stage::FlourWaiting, 1));
            tapNode(batter->getFlourBag());
            ASSERT_TRUE(waitForStage(batter, Stage::FlourRunning, 1.5));
            // Half a second into a stream of 1.8 s the powder sound is surely running.
            stepSeconds(0.5);
        } else {
            ASSERT_NO_FATAL_FAILURE(pourPowders(batter, true));
            ASSERT_NO_FATAL_FAILURE(addEggAndButter(batter));
            // Only the stirring row uses the tools. For the water row the loop passes without
            // doing anything and the water is started below.
            for (ChocTool tool : {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water})
                if (row.toolsUsed == 3) ASSERT_NO_FATAL_FAILURE(useTool(batter, tool, true));
            if (row.toolsUsed == 0) {
                ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
                tapNode(batter->getWaterTool());
                tapNode(batter->getWaterJug());
                // The pour starts some time after the tap, so the test waits until the jug is
                // really working before it leaves.
                ASSERT_TRUE(stepUntil([&] { return batter->isToolWorking(); }, 2));
                stepSeconds(0.3);
            }
        }
        if (row.stirring) {
            ASSERT_TRUE(waitForStage(batter, Stage::Stirring, 3));
            grab(batter->getStirStick());
            wiggle(finger, 5);
        }
        // Something must be sounding at the moment of leaving, or the empty list afterwards would
        // prove nothing.
        ASSERT_FALSE(effectsLeftPlaying().empty());
        engine::Director::getInstance()->replaceScene(StepStandInScene::sceneNamed("elsewhere"));
        stepSeconds(0.1);
        // The finger was still on the stick when the scene went; lifting it only now must not
        // disturb the new scene or start a sound.
        if (row.stirring) release();
        EXPECT_TRUE(effectsLeftPlaying().empty());
        // Counts plays of all files, so any timer of the old scene that is still alive would show
        // within the 5 s, whichever sound it plays.
        const std::size_t played = sound().callsOf(engine::SoundCall::Kind::PlayEffect).size();
        stepSeconds(5);
        EXPECT_EQ(sound().callsOf(engine::SoundCall::Kind::PlayEffect).size(), played);
    }
}

TEST_F(ChocolateBatterStepTest, CoveredByTheHubTheWaterPausesSilentlyAndGoesOnAfterIt) {
    Choc_MakeMixtureScene* batter = batterAtTheTools();
    ASSERT_NE(batter, nullptr);
    ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
    tapNode(batter->getWaterTool());
    tapNode(batter->getWaterJug());
    ASSERT_TRUE(stepUntil([&] { return batter->isToolWorking(); }, 2));
    stepSeconds(0.5);
    // Taken in mid-pour, as the mark against which the pause is measured.
    const uint8_t raw = batter->getRawMixture()->getOpacity();

    // The gift button puts the hub on top of the step without ending it, so this is a pause and
    // not a departure.
    tapNode(batter->getTopToolBar()->getGiftItem());
    ASSERT_TRUE(stepUntil([&] { return MiniGameMainPage::pageOf(runningScene()) != nullptr; }, 2));
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "the water is heard under the hub";
    // The count is read when the hub is up; six more seconds must add nothing to it.
    const int pours = plays("pour_water.mp3");
    stepSeconds(6);
    EXPECT_EQ(plays("pour_water.mp3"), pours);
    EXPECT_EQ(batter->getStage(), Stage::ToolInUse);
    // The margin of 12 allows for the frames between the reading and the moment the hub covers the
    // step.
    EXPECT_NEAR(batter->getRawMixture()->getOpacity(), raw, 12);

    // Taking the hub off must bring back the very same scene object, which the next check compares
    // by pointer.
    director().popScene();
    ASSERT_TRUE(stepUntil([&] { return !inTransition() && running<Choc_MakeMixtureScene>() == batter; }, 1));
    ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 4)) << "the water did not go on after the hub";
    // The pour has made up the rest of its run: the mixture is full, as after an uninterrupted
    // pour.
    EXPECT_EQ(batter->getRawMixture()->getOpacity(), 255);
    EXPECT_TRUE(effectsLeftPlaying().empty());
}

// Operations the step offers but never calls: the layer's own touch on the sugar shaker, and
// the callbacks that switch the waiting tools on again.
TEST_F(ChocolateBatterStepTest, ATouchGivenToTheLayerTurnsTheShakerBackAndHandsItTheInput) {
    Choc_MakeMixtureScene* batter = batterAtTheTools();
    ASSERT_NE(batter, nullptr);
    ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
    EXPECT_FALSE(batter->isTouchEnabled());  // the layer itself never listens
    // Builds a touch on a node. The position is relative to the parent, so it goes through the
    // parent to world coordinates and then to the view coordinates that setTouchInfo takes. The
    // RefPtr keeps the touch alive while the test holds it.
    auto touchAt = [](const engine::Node* node) {
        engine::RefPtr<engine::Touch> touch(engine::Touch::create());
        const engine::Point view = engine::Director::getInstance()->convertToUI(
            node->getParent()->convertToWorldSpace(node->getPosition()));
        touch->setTouchInfo(0, view.x, view.y);
        return touch;
    };
    // No shaker in use yet: nothing happens.
    const auto onSugarTool = touchAt(batter->getSugarTool());
    // The handler is called directly because the layer doesn't listen, so a simulated tap would
    // not reach it.
    batter->ccTouchesBegan({onSugarTool.get()});
    EXPECT_EQ(batter->getSugarTool()->getRotation(), 0);

    tapNode(batter->getSugarTool());
    KRShakeAccelerateSprite* shaker = batter->getSugarShaker();
    ASSERT_NE(shaker, nullptr);
    // The input is switched off, and the tip below set to another text, so that their return can
    // be seen as the handler's work.
    shaker->setTouchEnabled(false);
    batter->getTipSprite()->setText("tilt_milk");
    // A touch beside the shaker does nothing.
    engine::RefPtr<engine::Touch> beside(engine::Touch::create());
    beside->setTouchInfo(0, 2, 2);
    batter->ccTouchesBegan({beside.get()});
    // Time enough for the shaker to finish turning over; 180 is where it stays if the layer's
    // touch does nothing.
    stepSeconds(1.2);
    EXPECT_EQ(shaker->getRotation(), 180);
    EXPECT_FALSE(shaker->isTouchEnabled());

    const auto onShaker = touchAt(shaker);
    batter->ccTouchesBegan({onShaker.get()});
    // The turn back takes this whole second, and the input must still be off at its end.
    stepSeconds(1.0);
    EXPECT_NEAR(shaker->getRotation(), 0, 1e-3);
    EXPECT_FALSE(shaker->isTouchEnabled()) << "the input comes back 0.1 s after the turn";
    // At 1.15 s in all, the 0.1 s wait after the turn is over too.
    stepSeconds(0.15);
    EXPECT_TRUE(shaker->isTouchEnabled());
    EXPECT_EQ(tipText(batter), text("shake_sugar_bottle"));
    EXPECT_FALSE(batter->isTouchEnabled());
    EXPECT_EQ(batter->getStage(), Stage::ToolInUse);
}

TEST_F(ChocolateBatterStepTest, TheUncalledPourCallbacksSwitchTheWaitingToolsOnAgain) {
    using Callback = void (Choc_MakeMixtureScene::*)(engine::Node*);
    // Both callbacks have the same signature, so one loop runs them through a member pointer, each
    // on a fresh batter.
    for (Callback callback : {&Choc_MakeMixtureScene::readyToPourWaterCallfun,
                              &Choc_MakeMixtureScene::readyToPourvanillaExtractCallfun}) {
        startOver();
        Choc_MakeMixtureScene* batter = batterAtTheTools();
        ASSERT_NE(batter, nullptr);
        ASSERT_TRUE(waitForStage(batter, Stage::ToolsWaiting, 3));
        // The water is the tool in use for both callbacks, so sugar and vanilla are the ones still
        // waiting and switched off.
        tapNode(batter->getWaterTool());
        ASSERT_EQ(batter->getStage(), Stage::ToolInUse);
        EXPECT_FALSE(batter->getSugarTool()->getTouchEnabled());
        (batter->*callback)(batter->getWaterJug());
        EXPECT_TRUE(batter->getSugarTool()->getTouchEnabled());
        EXPECT_TRUE(batter->getVanillaTool()->getTouchEnabled());
        // Switched on, a waiting tool still does not take over the one in use.
        tapNode(batter->getSugarTool());
        EXPECT_NE(batter->getSugarTool(), nullptr);
        // Touch being enabled isn't enough to take a tool up: with the water in use, the tap
        // leaves the sugar in its waiting place and no shaker appears.
        EXPECT_EQ(batter->getSugarShaker(), nullptr);
    }
}
