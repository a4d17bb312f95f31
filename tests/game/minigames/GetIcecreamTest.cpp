// The ice-cream stack game: the order sequence, the buttons during a fall, an overfull
// stack, right and wrong serves, the girl's dip, the time out, and the payout.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/Girl.h"
#include "minigames/IceCream.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGamePause.h"

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// Drops scoops, serves them and follows the girl's reactions in the ice-cream game, counting
// frames exactly. The game keeps the ordered scoops and the dropped ones in one array, the dropped
// ones behind, so its count is the order plus what has been dropped. A matching serve leads
// through the girl's dip to a new order, while a wrong serve, an overfull stack and the time out
// lead through her frown to the game-over panel.
class GetIcecreamTest : public MiniGameTest {
protected:
    MiniGameGetIcecreamScene* play() { return playOverHub<MiniGameGetIcecreamScene>(3, 12); }
    // A scoop dropped and landed.
    void dropOne(MiniGameGetIcecreamScene* game) {
        tapNode(game->getScoopItem());
        // Nine frames is the length of a fall; after eight the scoop has not yet joined the stack.
        step(9);
    }
    bool gameOverShown() { return findNode<MiniGameGameOver>(director().getRunningScene()) != nullptr; }
    // The girl frowns at once and the panel follows 60 frames later.
    void expectFrownThenPanel(MiniGameGetIcecreamScene* game) {
        EXPECT_EQ(game->getGameState(), 1);
        // Callers come here one step after play ended. 1 + 58 = 59 frames show no panel, and the
        // next step, the 60th, does.
        EXPECT_EQ(game->getEndFrames(), 1);
        EXPECT_FALSE(gameOverShown());
        step(58);
        EXPECT_FALSE(gameOverShown());
        step();
        EXPECT_TRUE(gameOverShown());
        // Thirty further frames must not open a second panel.
        step(30);
        std::vector<MiniGameGameOver*> panels;
        minigame_testing::findNodes<MiniGameGameOver>(director().getRunningScene(), panels);
        EXPECT_EQ(panels.size(), 1u);
    }
};

TEST_F(GetIcecreamTest, TheFirstOrderIsTwoScoopsAndLaterOnesThreeToFiveNeverTheSameTwiceRunning) {
    MiniGameGetIcecreamScene* game = MiniGameGetIcecreamScene::create();
    engine::RefPtr<MiniGameGetIcecreamScene> keep(game);
    EXPECT_EQ(game->getOrderCount(), 2);
    EXPECT_EQ(game->getScoops()->count(), 2u);
    // 3 % 6 = 3; then 3 again is drawn anew until 5.
    engine::Random::scriptArc4random({3, 3, 3, 5});
    game->ConfirmIceCreamNum();
    EXPECT_EQ(game->getOrderCount(), 3);
    game->ConfirmIceCreamNum();
    // This call used up three draws: the two 3s repeat the order before and are thrown away, then
    // 5 is taken.
    EXPECT_EQ(game->getOrderCount(), 5);
    // A fixed seed makes the 50 orders the same on each run.
    engine::Random::seedArc4random(11);
    int last = game->getOrderCount();
    for (int i = 0; i < 50; ++i) {
        game->ConfirmIceCreamNum();
        EXPECT_GE(game->getOrderCount(), 3);
        EXPECT_LE(game->getOrderCount(), 5);
        EXPECT_NE(game->getOrderCount(), last);
        last = game->getOrderCount();
    }
}

TEST_F(GetIcecreamTest, WhileAScoopFallsBothButtonsDoNothing) {
    MiniGameGetIcecreamScene* game = play();
    tapNode(game->getScoopItem());
    EXPECT_FALSE(game->getCanDrop());
    EXPECT_FALSE(game->getCanServe());
    step(4);
    tapNode(game->getScoopItem());
    tapNode(game->getServeItem());
    // Two ordered scoops and the one falling: the second tap added none. A serve let through here
    // would have met an empty stack and ended play.
    EXPECT_EQ(game->getScoops()->count(), 3u);
    EXPECT_EQ(game->getGameState(), 0);
    step(4);
    EXPECT_EQ(game->getStackCount(), 0);
    step();
    EXPECT_EQ(game->getStackCount(), 1);
    EXPECT_TRUE(game->getCanDrop());
    auto* scoop = static_cast<IceCream*>(game->getScoops()->lastObject());
    EXPECT_TRUE(scoop->hasLanded);
    EXPECT_EQ(scoop->getPosition(), game->getStackPos());
    EXPECT_EQ(effectsPlayed("slRight1.mp3") + effectsPlayed("slRight2.mp3") + effectsPlayed("slRight3.mp3"), 1);
}

TEST_F(GetIcecreamTest, OneScoopMoreThanOrderedEndsTheGameAsSoonAsItLands) {
    MiniGameGetIcecreamScene* game = play();
    dropOne(game);
    dropOne(game);
    EXPECT_EQ(game->getGameState(), 0);
    tapNode(game->getScoopItem());
    step(8);
    EXPECT_EQ(game->getGameState(), 0);
    step();
    // The scoop landed on the step before; this one brings getEndFrames() to the 1 that the helper
    // starts from.
    step();
    expectFrownThenPanel(game);
}

TEST_F(GetIcecreamTest, AMatchingServeScoresAndTheGirlDipsForTheNextOrder) {
    MiniGameGetIcecreamScene* game = play();
    dropOne(game);
    dropOne(game);
    Girl* girl = game->getGirl();
    tapNode(game->getServeItem());
    EXPECT_EQ(girl->dipState, Girl::kDipping);
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 1);
    step(5);
    // Served again while she dips: the dip starts over.
    tapNode(game->getServeItem());
    // Counting from 0 again, the dip lasts 11 more frames. The serve is settled only then, so two
    // taps earn the 10 points once.
    EXPECT_EQ(girl->dipFrames, 0);
    step(10);
    EXPECT_EQ(game->getStackCount(), 2);
    EXPECT_EQ(game->getScore(), 0);
    step();
    EXPECT_EQ(girl->dipState, Girl::kBackUp);
    EXPECT_EQ(game->getStackCount(), 0);
    EXPECT_EQ(game->getScore(), 10);
    EXPECT_GE(game->getOrderCount(), 3);
    // The served scoops and the old order are gone from the array, which holds just the new order.
    EXPECT_EQ(game->getScoops()->count(), static_cast<std::size_t>(game->getOrderCount()));
    step(10);
    EXPECT_EQ(girl->dipState, Girl::kBackUp);
    step();
    EXPECT_EQ(girl->dipState, Girl::kIdle);
    EXPECT_EQ(girl->getPosition(), engine::Point(0, 0));
    // The new order stands in her left hand again.
    auto* base = static_cast<IceCream*>(game->getScoops()->objectAtIndex(0));
    EXPECT_NEAR(base->getPositionY(), game->getOrderPos().y, 1e-3);
    EXPECT_EQ(game->getGameState(), 0);
}

TEST_F(GetIcecreamTest, AWrongServeAndTheTimeOutBothEndThroughTheFrown) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut);
        startOver();
        resetMiniGameGlobals();
        MiniGameGetIcecreamScene* game = play();
        if (timeOut) {
            while (game->getFrameCount() < 2699) step();
            EXPECT_EQ(game->getGameState(), 0);
            step();
            EXPECT_EQ(game->getGameState(), 1);
            // Play ended on frame 2700; as in the other branch, one more step brings the end
            // frames to 1.
            step();
        } else {
            // An empty stack against the order of 2.
            tapNode(game->getServeItem());
            EXPECT_EQ(game->getGameState(), 1);
            step();
        }
        expectFrownThenPanel(game);
        EXPECT_GE(effectsPlayed("touchCorrect.mp3"), 1);
    }
}

TEST_F(GetIcecreamTest, PauseDuringTheFrownDoesNothing) {
    MiniGameGetIcecreamScene* game = play();
    tapNode(game->getServeItem());  // an empty stack against the order: play ends
    ASSERT_EQ(game->getGameState(), 1);
    // Well inside the 60 frames of the frown, with play already over.
    step(5);
    tapNode(game->getUiLayer()->getPauseItem());
    step(2);
    EXPECT_EQ(findNode<MiniGamePause>(director().getRunningScene()), nullptr);
    EXPECT_FALSE(game->getUiLayer()->getIsPaused());
    // 1.5 s is 90 frames, more than the 60 of the frown, so a frown held up by a pause would run
    // into this limit.
    EXPECT_TRUE(stepUntil([&] { return gameOverShown(); }, 1.5)) << "the frown never ended";
}

TEST_F(GetIcecreamTest, ThePayout) {
    // The coins fit score / 20 rounded down: 130 gives 6, and both 240 and 250 give 12. The score
    // itself is expected as the new best.
    for (const auto& [points, coins] : {std::pair{130, 6}, std::pair{240, 12}, std::pair{250, 12}}) {
        SCOPED_TRACE(points);
        startOver();
        resetMiniGameGlobals();
        expectPayout(play(), points, coins, MiniGameGetIcecreamScene::kHighScoreKey, points);
    }
}

}  // namespace
