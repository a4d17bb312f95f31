// The fishing game: the layout from the water line, the hook's swing, drop and reel, one
// catch at a time, points by fish type, the special fish's 300 frames, shells, the reel
// sound across a pause, and the payout, with fish and shells put where the hook goes.
#include "MiniGameTest.h"

#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/FishTag.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGamePause.h"
#include "minigames/ShellTag.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;
using Hook = MiniGameFishingScene;

// The tests place their own fish and shells and set angles, states and counters directly. That
// only works while nothing random joins in, which is what play() sees to.
class FishingTest : public MiniGameTest {
protected:
    // Play started, with the hook hanging straight down and no fish in the sea.
    MiniGameFishingScene* play() {
        // A game that did not open comes back as null, and the set-up below is skipped.
        MiniGameFishingScene* game = playOverHub<MiniGameFishingScene>(7, 1);
        if (!game) return nullptr;
        // The loop walks a collected list and not the live children, because each removal changes
        // those.
        for (FishTag* fish : fishIn(game)) fish->removeFromParentAndCleanup(true);
        game->setLineAngle(0);
        // No shell or bubble unless a test asks for one: their draws would take the
        // tests' scripted ones.
        game->setShellFrames(-100000);
        // A counter this far below zero does not reach its interval within a test. Tests that want
        // a shell set the shell counter high instead.
        game->setBubbleFrames(-100000);
        return game;
    }
    static std::vector<FishTag*> fishIn(MiniGameFishingScene* game) {
        std::vector<FishTag*> out;
        findNodes<FishTag>(game, out);
        return out;
    }
    // A still fish of `type` on the straight-down hook's way, `below` points under the
    // resting hook.
    FishTag* fishBelowHook(MiniGameFishingScene* game, int type, float below) {
        // The fish shares the line pivot's x, so a hook dropped at angle 0 runs into it. A below
        // of 0 puts it level with the resting hook.
        FishTag* fish = FishTag::create(type);
        fish->setPosition(game->getLinePivot().x, game->getHookRestY() - below);
        // Without this the fish's per-frame update would not run.
        fish->scheduleUpdate();
        game->addChild(fish, 2);
        return fish;
    }
    // A touch anywhere in the sea: the hook drops when it swings.
    void touchSea() { input().tap(engine::Point(40, 60)); }
    // The score pictures are looked up by file name anywhere under root, so a test can tell which
    // one was shown without knowing its node.
    static bool shows(engine::Node* root, const char* file) {
        return !testing_support::findAllByPicture(root, std::string("MiniGames/Fishing/") + file).empty();
    }
};

// The scene is created but not pushed, so these are the values of a fresh game before any frame
// has run. The water line is 330 for the first two frames and 380 for the tallest one, and the
// rest is measured from the line's pivot.
TEST_F(FishingTest, TheBoatLineAndHookHangFromTheWaterLine) {
    struct Case {
        float frameW, frameH;
        float waterY;
    } cases[] = {{320, 480, 330}, {480, 800, 330}, {320, 1000, 380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameH);
        startOver();
        setFrameSize(c.frameW, c.frameH);
        engine::RefPtr<MiniGameFishingScene> game(MiniGameFishingScene::create());
        EXPECT_FLOAT_EQ(game->getWaterY(), c.waterY);
        const float lineH = game->getLine()->getContentSize().height;
        EXPECT_FLOAT_EQ(game->getLinePivot().x, 162);
        // The line is stretched to 25 times its height, so the resting hook hangs exactly at its
        // end.
        EXPECT_FLOAT_EQ(game->getHookRestY(), game->getLinePivot().y - lineH * 25);
        EXPECT_FLOAT_EQ(game->getHook()->getPositionY(), game->getHookRestY());
        EXPECT_FLOAT_EQ(game->getLine()->getScaleY(), 25);
        EXPECT_EQ(game->getLiftPoint(), game->getLinePivot() + engine::Point(-32, 48));
        EXPECT_EQ(game->getHookState(), Hook::kSwingUp);
        EXPECT_TRUE(fishIn(game.get()).empty());
    }
}

// The angle is set close to each limit to avoid stepping through a whole swing. The second half
// follows one empty drop from the touch until the hook swings again.
TEST_F(FishingTest, TheHookSwingsToSixtyDegreesEachWayAndATouchDropsItAlongItsAngle) {
    MiniGameFishingScene* game = play();
    EXPECT_EQ(fishIn(game).size(), 0u);
    // Two frames take 58 to 60. After the first the hook must still swing up, and on reaching 60
    // it turns, with line and hook rotated alike.
    game->setLineAngle(58);
    step();
    EXPECT_EQ(game->getHookState(), Hook::kSwingUp);
    step();
    EXPECT_FLOAT_EQ(game->getLineAngle(), 60);
    EXPECT_EQ(game->getHookState(), Hook::kSwingDown);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), 60);
    EXPECT_FLOAT_EQ(game->getHook()->getRotation(), 60);
    // The hook is still swinging down from the step before, so a single frame reaches the lower
    // limit and turns it.
    game->setLineAngle(-59);
    step();
    EXPECT_EQ(game->getHookState(), Hook::kSwingUp);

    // Dropped while swinging down at 0: straight down until the hook is below the window.
    game->setLineAngle(0);
    game->setHookState(Hook::kSwingDown);
    touchSea();
    EXPECT_EQ(game->getHookState(), Hook::kDropping);
    // The swing direction is kept through the drop and taken up again after the reel. A second
    // touch during the drop must not overwrite it with the dropping state.
    EXPECT_EQ(game->getSavedSwing(), Hook::kSwingDown);
    step(10);
    touchSea();  // a touch while dropping does nothing
    EXPECT_EQ(game->getSavedSwing(), Hook::kSwingDown);
    EXPECT_FLOAT_EQ(game->getLineAngle(), 0);
    // Ten frames of dropping lengthen the line from 25 to 35, one unit a frame.
    EXPECT_FLOAT_EQ(game->getLineScale(), 35);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), 162);
    ASSERT_TRUE(stepUntil([&] { return game->getHookState() == Hook::kReeling; }, 3));
    EXPECT_LT(game->getHook()->getPositionY(), 4);
    // A touch while reeling must not start a new drop.
    touchSea();
    EXPECT_EQ(game->getHookState(), Hook::kReeling);
    ASSERT_TRUE(stepUntil([&] { return game->getHookState() != Hook::kReeling; }, 3));
    EXPECT_EQ(game->getHookState(), Hook::kSwingDown);
    EXPECT_FALSE(game->getCarrying());
    // The reel ends once the line is a little shorter than its resting 25, so the test checks for
    // less than 25 and not for an exact length.
    EXPECT_LT(game->getLineScale(), 25);
    EXPECT_EQ(game->getScore(), 0);
    // The reel sound belongs to a catch, and an empty hook comes up without it.
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 0);
}

TEST_F(FishingTest, AHookThatLeavesTheWindowSidewaysComesBackEmpty) {
    // Both signs are tried, as the hook leaves through opposite sides.
    for (float angle : {45.0f, -45.0f}) {
        SCOPED_TRACE(angle);
        startOver();
        resetMiniGameGlobals();
        MiniGameFishingScene* game = play();
        game->setLineAngle(angle);
        // The state is set by hand so that the swing to come back to is known; the last wait
        // checks for that same state.
        game->setHookState(Hook::kSwingUp);
        touchSea();
        ASSERT_TRUE(stepUntil([&] { return game->getHookState() == Hook::kReeling; }, 3));
        const float x = game->getHook()->getPositionX();
        EXPECT_TRUE(x < 3 || x > 317) << x;
        // A hook still above the bottom shows that the side edge, and not the depth, turned it
        // back.
        EXPECT_GT(game->getHook()->getPositionY(), 0);
        ASSERT_TRUE(stepUntil([&] { return game->getHookState() == Hook::kSwingUp; }, 3));
    }
}

// The order matters: the second fish is tried while the first is on the hook, then removed, and
// the new drop happens while the first is still in the air.
TEST_F(FishingTest, OneCatchAtATimeAndTheHookCanDropAgainWhileTheCatchFlies) {
    MiniGameFishingScene* game = play();
    FishTag* first = fishBelowHook(game, 3, 80);
    touchSea();
    ASSERT_TRUE(stepUntil([&] { return first->catchState == FishTag::kOnHook; }, 2));
    EXPECT_TRUE(game->getCarrying());
    EXPECT_EQ(game->getHookState(), Hook::kReeling);
    EXPECT_FLOAT_EQ(game->getHookSpeed(), 1);
    EXPECT_FLOAT_EQ(first->getRotation(), 90);
    EXPECT_TRUE(engine::SoundEngine::getInstance()->isEffectLooping(game->getReelSoundId()));
    // A second fish in the reeling hook's way passes through it.
    FishTag* second = fishBelowHook(game, 8, 0);
    // The fish is put right on the moving hook just before the step, so only the load already
    // carried can keep it from being caught.
    second->setPosition(game->getHook()->getPosition());
    step();
    EXPECT_EQ(second->catchState, FishTag::kSwimming);
    step();
    EXPECT_FLOAT_EQ(first->getPositionX(), game->getHook()->getPositionX());
    // The catch hangs one hook height below the hook and follows it frame by frame.
    EXPECT_FLOAT_EQ(first->getPositionY(), game->getHook()->getPositionY() - game->getHook()->getContentSize().height);

    // Left in the sea, this fish could be caught by the next drop, and it would spoil the count of
    // one at the end.
    second->removeFromParentAndCleanup(true);
    ASSERT_TRUE(stepUntil([&] { return !game->getCarrying(); }, 2));
    EXPECT_EQ(game->getReelSoundId(), 0u);
    // The hook gives up its load first, and the fish is seen flying after one more frame.
    step();
    EXPECT_EQ(first->catchState, FishTag::kFlying);
    EXPECT_LT(first->getRotation(), 10);  // set to 0, then the flight's first turn
    // The catch still flies; the hook drops again.
    game->setLineAngle(0);
    touchSea();
    EXPECT_EQ(game->getHookState(), Hook::kDropping);
    // Scoring takes the fish out of the scene, so a reference is held to ask for its parent
    // afterwards.
    engine::RefPtr<FishTag> flying(first);
    ASSERT_TRUE(stepUntil([&] { return game->getScore() > 0; }, 3));
    EXPECT_EQ(flying->getParent(), nullptr);
    EXPECT_EQ(game->getScore(), 2);
    EXPECT_EQ(fishIn(game).size(), 1u);  // a new fish took the caught one's place
    EXPECT_TRUE(shows(game, "j2.png"));
    EXPECT_EQ(effectsPlayed("WhackBoo_normal.mp3"), 1);
}

// The cases sit at both ends of the two groups: types 1 and 5 give 2 points at full reel speed,
// types 6 and 16 give 5 points at half of it.
TEST_F(FishingTest, FishScoreByTypeAndReelAtTheirTypesSpeed) {
    struct Case {
        int type;
        int points;
        float reel;
        const char* picture;
    } cases[] = {{1, 2, 1, "j2.png"}, {5, 2, 1, "j2.png"}, {6, 5, 0.5f, "j5.png"}, {16, 5, 0.5f, "j5.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        startOver();
        resetMiniGameGlobals();
        MiniGameFishingScene* game = play();
        FishTag* fish = fishBelowHook(game, c.type, 60);
        touchSea();
        ASSERT_TRUE(stepUntil([&] { return fish->catchState == FishTag::kOnHook; }, 2));
        EXPECT_FLOAT_EQ(game->getHookSpeed(), c.reel);
        // The limit is wider than for the catch because half speed makes the reel longer.
        ASSERT_TRUE(stepUntil([&] { return game->getScore() > 0; }, 5));
        EXPECT_EQ(game->getScore(), c.points);
        EXPECT_TRUE(shows(game, c.picture));
    }
}

TEST_F(FishingTest, ASpecialFishGivesBack300FramesAndScoresByItsDrawnType) {
    MiniGameFishingScene* game = play();
    // One frame past the interval makes the next fish a special one.
    game->setSpecialFishFrames(game->getSpecialFishInterval() + 1);
    // Type 2, swimming left at the slowest speed, y 200 (of 48 to 258), just off the right
    // edge; special picture 11; the next interval 5 s.
    engine::Random::scriptArc4random({2, 0, 0, 200, 0, 11, 5});
    game->addOneFishToScene();
    std::vector<FishTag*> fish = fishIn(game);
    ASSERT_EQ(fish.size(), 1u);
    FishTag* special = fish[0];
    EXPECT_TRUE(special->isSpecial);
    EXPECT_EQ(special->fishType, 2);
    // The negative speed is what makes the fish swim left.
    EXPECT_FLOAT_EQ(special->speed, -2.1f);
    EXPECT_FLOAT_EQ(special->getPositionY(), 200);
    EXPECT_EQ(special->getTexture(), engine::TextureCache::instance().addImage("MiniGames/Fishing/y11_1.png"));
    // The one running action must stop when the fish is caught, which is checked again after the
    // catch.
    EXPECT_EQ(special->numberOfRunningActions(), 1u);
    EXPECT_EQ(game->getSpecialFishFrames(), 0);
    // The last scripted draw, 5 seconds, becomes 300 frames, and the counter starts again from 0.
    EXPECT_EQ(game->getSpecialFishInterval(), 300);

    // The fish is stopped and moved under the hook, so the catch no longer depends on where it was
    // made.
    special->speed = 0;
    special->setPosition(game->getLinePivot().x, game->getHookRestY() - 40);
    const int before = game->getFrameCount();
    touchSea();
    ASSERT_TRUE(stepUntil([&] { return special->catchState == FishTag::kOnHook; }, 2));
    // A catch 20 frames after the touch leaves the count at before - 280, below the bound of
    // before - 240. Without the 300 frames given back it would stand at before + 20.
    EXPECT_LT(game->getFrameCount(), before + 60 - 300);
    EXPECT_EQ(special->numberOfRunningActions(), 0u);
    EXPECT_TRUE(shows(game, "j5s.png"));
    ASSERT_TRUE(stepUntil([&] { return game->getScore() > 0; }, 5));
    // The points follow the drawn type 2, although the picture is a special one.
    EXPECT_EQ(game->getScore(), 2);
}

// One game is used for the whole test, so each part has to leave a known number of shells and a
// quiet shell counter for the next.
TEST_F(FishingTest, ShellsComeTwoAtMostOpenAfter90FramesAndFadeAwayAtTheEndOfTheirLife) {
    MiniGameFishingScene* game = play();
    auto shells = [&] {
        std::vector<ShellTag*> out;
        findNodes<ShellTag>(game, out);
        return out;
    };
    for (int i = 0; i < 3; ++i) {
        // Interval 3 s, life 4 s, x at 0.2 W; the third is not made, and draws nothing.
        if (i < 2) engine::Random::scriptArc4random({3, 4, 2});
        // The counter is pushed past any interval, so the very next frame tries to make a shell.
        game->setShellFrames(100000);
        step();
    }
    std::vector<ShellTag*> lying = shells();
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_EQ(game->getShellCount(), 2);
    ShellTag* shell = lying[0];
    // The drawn life of 4 seconds is 240 frames, and the drawn 2 puts the shell at 0.2 * 320 = 64.
    EXPECT_EQ(shell->lifeFrames, 240);
    EXPECT_FLOAT_EQ(shell->getPositionX(), 64);

    // The frames counted on while two lay: the next shell comes as soon as one is gone.
    lying[1]->removeFromParentAndCleanup(true);
    // Removing the node by hand does not lower the game's count here, so the test reports the loss
    // itself. Otherwise the count would stay at 2 and hold back the next shell.
    game->shellGone();
    engine::Random::scriptArc4random({3, 4, 8});
    // A single frame is enough, as the counter was already past its interval while two shells lay.
    step();
    ASSERT_EQ(shells().size(), 2u);
    EXPECT_EQ(game->getShellCount(), 2);
    for (ShellTag* other : shells())
        if (other != shell) other->removeFromParentAndCleanup(true);
    game->shellGone();
    game->setShellFrames(-100000);

    // Under a dropping hook before its 90th frame it stays; from then on it is caught.
    auto underHook = [&] {
        // The shell is laid on the hook and the hook forced to drop. Both are repeated before each
        // check because the hook has moved on by then.
        shell->setPosition(game->getHook()->getPosition());
        game->setHookState(Hook::kDropping);
    };
    underHook();
    step();
    EXPECT_EQ(shell->shellState, ShellTag::kLying);
    EXPECT_LT(shell->frameCounter, ShellTag::kOpenFrames);
    // One frame short of opening, so the next step both opens the shell and lets the hook take it.
    shell->frameCounter = ShellTag::kOpenFrames - 1;
    underHook();
    step();
    EXPECT_EQ(shell->shellState, ShellTag::kOnHook);
    EXPECT_EQ(shell->getOpacity(), 255);
    step();
    EXPECT_NEAR(shell->getPositionY(), game->getHook()->getPositionY(), 2);
    ASSERT_TRUE(stepUntil([&] { return game->getScore() > 0; }, 5));
    EXPECT_EQ(game->getScore(), 10);
    // A scored shell lowers the count through the game itself, without the call the test had to
    // make above.
    EXPECT_EQ(game->getShellCount(), 0);
    EXPECT_TRUE(shows(game, "j10.png"));

    // A shell left alone fades out at the end of its life and goes 90 frames later.
    engine::Random::scriptArc4random({8, 4, 5});
    game->setShellFrames(100000);
    step();
    ASSERT_EQ(shells().size(), 1u);
    engine::RefPtr<ShellTag> old(shells()[0]);
    EXPECT_EQ(old->lifeFrames, 240);
    // The first draw, 8 seconds, sets the next interval to 480 frames, while the 4 gives this
    // shell its 240 frames of life.
    EXPECT_EQ(game->getShellInterval(), 480);
    ASSERT_TRUE(stepUntil([&] { return old->shellState == ShellTag::kFading; }, 5));
    // The counter starts again when the fade begins, so the 90 frames are counted from here: after
    // 89 the shell is still in the scene, and one more takes it away.
    EXPECT_EQ(old->frameCounter, 0);
    step(89);
    EXPECT_NE(old->getParent(), nullptr);
    step();
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(game->getShellCount(), 0);
}

// The hook must be carrying a catch when the pause begins, as an empty hook has no reel sound to
// bring back. The count of 2 is the first start plus the one after the pause.
TEST_F(FishingTest, TheReelSoundStartsAgainOnTheSecondFrameBackFromThePause) {
    MiniGameFishingScene* game = play();
    fishBelowHook(game, 9, 60);
    touchSea();
    ASSERT_TRUE(stepUntil([&] { return game->getCarrying(); }, 2));
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 1);
    game->getUiLayer()->Pause(nullptr);
    // The pause scene does not have to be there at once, so the test waits for it; popping earlier
    // would take the game itself off.
    ASSERT_TRUE(stepUntil([&] { return findNode<MiniGamePause>(runningScene()) != nullptr; }, 1));
    director().popScene();
    step(2);
    EXPECT_EQ(effectsPlayed("lagan.mp3"), 2);
    EXPECT_FALSE(game->getUiLayer()->getIsPaused());
    EXPECT_TRUE(engine::SoundEngine::getInstance()->isEffectLooping(game->getReelSoundId()));
}

TEST_F(FishingTest, AfterTheEndAFishOnTheHookHangsThereAndIsNeverScored) {
    MiniGameFishingScene* game = play();
    FishTag* fish = fishBelowHook(game, 7, 60);
    // This brings the frame count to 2699. The touch then starts a drop, and the next frame ends
    // the game with the hook already on its way down.
    step(2699 - game->getFrameCount());
    touchSea();
    step();
    EXPECT_EQ(game->getGameState(), 1);
    ASSERT_EQ(game->getHookState(), Hook::kDropping);
    // The fish is moved onto the hook after the end, so the catch itself falls in the ended game.
    // In 300 frames it must neither be reeled in nor scored, and the reel sound must stay off.
    fish->setPosition(game->getHook()->getPosition());
    step(300);
    EXPECT_EQ(fish->catchState, FishTag::kOnHook);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getReelSoundId(), 0u);
}

// Halving drops the remainder, so 7 points pay 3 coins and 1 point pays none. A score of 40 over a
// best of 90 still pays its 20 coins but leaves 90 stored.
TEST_F(FishingTest, ThePayoutIsHalfTheScoreAndOnlyABetterScoreIsStored) {
    struct Case {
        int best, points, coins, stored;
    } cases[] = {{0, 250, 125, 250}, {0, 7, 3, 7}, {0, 1, 0, 1}, {40, 40, 20, 40}, {90, 40, 20, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " over " << c.best);
        startOver();
        resetMiniGameGlobals();
        // The old best is written after the reset and before the game opens, so the round runs
        // against it.
        store().setIntegerForKey(MiniGameFishingScene::kHighScoreKey, c.best);
        expectPayout(play(), c.points, c.coins, MiniGameFishingScene::kHighScoreKey, c.stored);
    }
}

}  // namespace
