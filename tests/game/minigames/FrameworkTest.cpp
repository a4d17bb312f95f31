// The game-scene framework around any game: the frame clock and its bar, the start and
// end overlays, the pause scene, the result panel with its payment and the way back to a
// new hub, the hub's coin rule, and presses that arrive twice in one frame.
#include "MiniGameTest.h"
#include "ProbeGame.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameCountDownLayer.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameHubPayout.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePause.h"
#include "minigames/MiniGameResult.h"
#include "minigames/MiniGameTapLayer.h"

#include <string>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;
using minigame_testing::ProbeGame;

// Puts ProbeGame in the place of game 1 and walks it through the framework's scenes. enterGame()
// stacks caller, hub and game with the count-down running, playGame() goes on until play has
// started, toResult() ends play and presses OK, and armDone() waits until the result panel takes
// Done. Tests that need several rounds start over and reset the globals before each one. The game
// state reads -1 before play, 0 during it and 1 after the end; a second is 60 frames and a whole
// round 2700.
class FrameworkTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // setFactory() hands back the factory it replaces, which is kept so that TearDown() can
        // restore it.
        replaced = MiniGameIdSwitch::setFactory(1, &ProbeGame::countDownScene);
    }
    void TearDown() override {
        // The factory setting outlives the test, so leaving ProbeGame in it would change what
        // later tests get for game 1.
        MiniGameIdSwitch::setFactory(1, replaced);
        MiniGameTest::TearDown();
    }

    // [caller, hub, game 1] as the how-to-play page leaves it, the count-down still on.
    ProbeGame* enterGame(int purse = 80) {
        setPlayer(purse, 12);
        caller = runCaller();
        hub = director().getRunningScene();
        pushHub();
        hub = director().getRunningScene();
        globle_GameId = 1;
        director().pushScene(ProbeGame::countDownScene());
        // The pushed scene becomes the running one on the next frame, so running() would not find
        // the game without this step.
        step();
        return ProbeGame::running();
    }
    ProbeGame* playGame(int purse = 80) {
        ProbeGame* game = enterGame(purse);
        stepSeconds(4.1);
        EXPECT_EQ(game->getGameState(), 0);
        return game;
    }
    // Does nothing if the game is already past that frame, so frames have to be asked for in
    // rising order.
    void stepToFrame(ProbeGame* game, int frame) {
        while (game->getFrameCount() < frame) step();
    }
    // Ends play and presses the game-over panel's OK once it has grown in.
    MiniGameResult* toResult(ProbeGame* game) {
        game->end();
        step();
        auto* over = findNode<MiniGameGameOver>(director().getRunningScene());
        EXPECT_NE(over, nullptr);
        // ASSERT macros work only in functions that return void, so this reports the failure and
        // returns null; callers assert on the result.
        if (!over) return nullptr;
        stepSeconds(0.4);
        tapNode(over->getOkItem());
        step();
        return findNode<MiniGameResult>(director().getRunningScene());
    }
    // Frames until the result panel accepts Done: armed on its 30th frame, counting past
    // 30 on its 32nd.
    void armDone(MiniGameResult* result) {
        stepUntil([&] { return result->getIsDoneArmed(); }, 1.0);
        step(2);
    }

    engine::Scene* caller = nullptr;
    engine::Scene* hub = nullptr;
    MiniGameIdSwitch::SceneFactory replaced = nullptr;
};

TEST_F(FrameworkTest, TheClockCountsFramesAndTheBarShowsWholeSecondsLeftTickingOverTheLastTen) {
    ProbeGame* game = enterGame();
    MiniGameCommomBgLayer* bar = game->getUiLayer();
    ASSERT_NE(bar, nullptr);
    // During the count-down the clock shows the full length and the score 0.
    stepSeconds(3.9);
    EXPECT_EQ(game->starts, 0);
    EXPECT_EQ(game->getGameState(), -1);
    EXPECT_EQ(shownText(bar->getClockLabel(), "time_"), "00:");
    EXPECT_EQ(shownText(bar->getSecondsLabel(), "time_"), "45");
    EXPECT_EQ(shownText(bar->getScoreLabel(), "score_"), "0");
    stepSeconds(0.2);
    EXPECT_EQ(game->starts, 1);

    struct Case {
        int frame;
        const char* shown;
    };
    // The seconds are (2700 - frame) / 60 in whole numbers: frame 60 gives 2640 / 60 = 44, frame
    // 61 gives 2639 / 60 = 43, and from 2641 on the bar shows 0 although play runs on.
    const Case cases[] = {{1, "44"}, {60, "44"}, {61, "43"}, {2580, "2"}, {2640, "1"}, {2641, "0"}, {2699, "0"}};
    for (const Case& c : cases) {
        stepToFrame(game, c.frame);
        EXPECT_EQ(shownText(bar->getSecondsLabel(), "time_"), c.shown) << c.frame;
        EXPECT_EQ(game->getGameState(), 0) << c.frame;
    }
    EXPECT_EQ(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
    // Set just before the last frame, so that the bar is seen to take in the final score on the
    // very frame play ends.
    game->setScore(37);
    step();
    EXPECT_EQ(game->getFrameCount(), 2700);
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_NE(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
    EXPECT_EQ(shownText(bar->getScoreLabel(), "score_"), "37");
    step(30);
    EXPECT_EQ(game->getFrameCount(), 2700);
    // Eleven ticks fit one for each value from 10 down to 0.
    EXPECT_EQ(effectsPlayed("counter.mp3"), 11);
}

TEST_F(FrameworkTest, ABarWithoutTheClockShowsNoneAndNeverTicks) {
    runCaller();
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(false, 0);
    ASSERT_NE(bar, nullptr);
    director().getRunningScene()->addChild(bar);
    // Counting from 12 down to 0 crosses the last ten seconds, where a bar with a clock ticks.
    for (int seconds = 12; seconds >= 0; --seconds) {
        bar->getScoreAndTimer(seconds, 3);
        step();
    }
    EXPECT_EQ(bar->getClockLabel(), nullptr);
    EXPECT_EQ(bar->getSecondsLabel(), nullptr);
    EXPECT_EQ(shownText(bar->getScoreLabel(), "score_"), "3");
    EXPECT_EQ(effectsPlayed("counter.mp3"), 0);
}

TEST_F(FrameworkTest, TheCoinRuleOfTheHubGames) {
    struct Case {
        int gameId, score, coins;
    };
    // The scores reach past a cap: at game 1 both 160 and 161 pay 5. There 100 and 81 pay 3 and 2,
    // which fits score / 32 rounded down, and id 0 pays nothing.
    const Case cases[] = {{1, 160, 5}, {1, 161, 5}, {1, 100, 3}, {1, 81, 2}, {1, 0, 0},  {2, 70, 4},
                          {2, 141, 8}, {3, 120, 6}, {3, 241, 12}, {4, 60, 8}, {4, 500, 16}, {0, 500, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MiniGameHubPayout::coinsFor(c.gameId, c.score), c.coins) << c.gameId << " " << c.score;
}

TEST_F(FrameworkTest, DonePaysThePurseAndReplacesGameAndHubWithANewHubThatCountsTheCoinsIn) {
    ProbeGame* game = playGame(80);
    game->setScore(100);  // 3 coins at game 1
    MiniGameResult* result = toResult(game);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(store().getIntegerForKey(ProbeGame::kHighScoreKey, 0), 100);
    // A new record shows the score twice.
    EXPECT_EQ(shownText(result->getScoreLabel(), "redNumber_"), "100");
    EXPECT_EQ(shownText(result->getHighScoreLabel(), "greenNumber_"), "100");
    EXPECT_EQ(shownText(result->getCoinsLabel(), "shuzi2-"), "3");

    // Done waits for the panel's 32nd frame.
    for (int frame = 2; frame <= 32; ++frame) {
        // Quit() is called directly, before each step. toResult() has already run the panel's
        // first frame, so the count starts at 2, and all 31 calls come too early to pay.
        result->Quit(result->getDoneItem());
        step();
    }
    EXPECT_EQ(coins(), 80);
    EXPECT_EQ(director().getSceneCount(), 3u);
    tapNode(result->getDoneItem());
    // The purse is paid within the tap itself; the change of scenes waits for the next step.
    EXPECT_EQ(coins(), 83);
    EXPECT_EQ(getCoin, 3);
    step();
    ASSERT_EQ(director().getSceneCount(), 2u);
    EXPECT_TRUE(director().isSceneInStack(caller));
    EXPECT_FALSE(director().isSceneInStack(hub));
    MiniGameMainPage* next = MiniGameMainPage::pageOf(director().getRunningScene());
    ASSERT_NE(next, nullptr);
    // The new hub starts from the old purse of 80 and stays locked while the 3 coins held in
    // getCoin are counted in; 1.05 s is enough for that.
    EXPECT_EQ(shownText(next->getCoinLabel(), "score_"), "80");
    EXPECT_FALSE(next->getIsInteractive());
    stepSeconds(0.3 + 0.6 + 2 * 0.05 + 0.05);
    EXPECT_EQ(shownText(next->getCoinLabel(), "score_"), "83");
    EXPECT_TRUE(next->getIsInteractive());
    EXPECT_EQ(getCoin, 0);
}

TEST_F(FrameworkTest, APressArrivingTwiceInOneFrameActsOnce) {
    enum class Press { Done, Quit, Restart, Pause };
    struct Case {
        const char* name;
        Press press;
        int purse;
        std::size_t scenes;
        bool newGame;
    };
    // A second effect would show in the numbers: Done twice would pay 86 in all instead of 83, and
    // a second pause would make the stack 5 deep rather than caller, hub, game and pause.
    const Case cases[] = {
        {"Done on the result", Press::Done, 83, 2, false},
        {"Quit on the pause", Press::Quit, 80, 2, false},
        {"Restart on the pause", Press::Restart, 80, 3, true},
        {"the top bar's pause", Press::Pause, 80, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        resetMiniGameGlobals();
        ProbeGame* game = playGame(80);
        engine::Scene* gameScene = director().getRunningScene();
        if (c.press == Press::Done) {
            game->setScore(100);
            MiniGameResult* result = toResult(game);
            ASSERT_NE(result, nullptr);
            armDone(result);
            tapNode(result->getDoneItem());
            tapNode(result->getDoneItem());
        } else if (c.press == Press::Pause) {
            tapNode(game->getUiLayer()->getPauseItem());
            tapNode(game->getUiLayer()->getPauseItem());
        } else {
            tapNode(game->getUiLayer()->getPauseItem());
            step();
            auto* pause = findNode<MiniGamePause>(director().getRunningScene());
            ASSERT_NE(pause, nullptr);
            engine::MenuItem* item = c.press == Press::Quit ? pause->getQuitItem() : pause->getRestartItem();
            tapNode(item);
            tapNode(item);
            EXPECT_FALSE(item->isEnabled());
        }
        step(2);
        EXPECT_EQ(coins(), c.purse);
        ASSERT_EQ(director().getSceneCount(), c.scenes);
        EXPECT_TRUE(director().isSceneInStack(caller));
        // Quit and Restart keep the hub they came from; Done replaces it with a new one.
        EXPECT_EQ(director().isSceneInStack(hub), c.press != Press::Done);
        // The old game scene may stay only beneath the pause, so the game found after Restart is a
        // new one.
        EXPECT_EQ(director().isSceneInStack(gameScene), c.press == Press::Pause);
        EXPECT_EQ(ProbeGame::running() != nullptr, c.newGame);
    }
}

TEST_F(FrameworkTest, ANegativePayoutNeitherBreaksTheLabelsNorLocksTheNextHub) {
    struct Case {
        int score;
        int coins;
        const char* shownCoins;
    };
    // The label drops the sign: -250 pays -7, is shown as 7 and leaves a purse of 73. -5 comes to
    // 0, as the payout is rounded towards zero.
    const Case cases[] = {{-5, 0, "0"}, {-250, -7, "7"}, {0, 0, "0"}, {251, 5, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        startOver();
        resetMiniGameGlobals();
        ProbeGame* game = playGame(80);
        game->setScore(c.score);
        MiniGameResult* result = toResult(game);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(shownText(result->getCoinsLabel(), "shuzi2-"), c.shownCoins);
        armDone(result);
        tapNode(result->getDoneItem());
        step();
        EXPECT_EQ(coins(), 80 + c.coins);
        MiniGameMainPage* next = MiniGameMainPage::pageOf(director().getRunningScene());
        ASSERT_NE(next, nullptr);
        // Time for any counting in to finish. With 0 or -7 coins there is nothing to count up, yet
        // the hub has to unlock.
        stepSeconds(2);
        EXPECT_TRUE(next->getIsInteractive());
        EXPECT_EQ(shownText(next->getCoinLabel(), "score_"), std::to_string(80 + c.coins));
        tapNode(next->getCloseItem());
        step(2);
        EXPECT_EQ(director().getRunningScene(), caller);
    }
}

TEST_F(FrameworkTest, TheStartOverlaysTakeEveryTouchAndStartPlay) {
    // The count-down: touches during its 4 s never reach the game.
    ProbeGame* game = enterGame();
    // Seven taps from y = 100 to y = 340, half a second apart, fill 3.5 s; the 0.6 s after the
    // loop then passes the 4 s mark.
    for (int i = 0; i < 7; ++i) {
        input().tap(engine::Point(160, 100 + 40.0f * i));
        stepSeconds(0.5);
    }
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(game->starts, 0);
    stepSeconds(0.6);
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(findNode<MiniGameCountDownLayer>(director().getRunningScene()), nullptr);
    input().tap(engine::Point(160, 100));
    EXPECT_EQ(game->touches, 1);
    EXPECT_GE(effectsPlayed("Common_countdown.mp3"), 3);
    EXPECT_EQ(effectsPlayed("Common_countdown_go.mp3"), 1);

    // The tap overlay: the first touch anywhere starts play on the next frame, and the
    // game never sees that touch.
    director().pushScene(ProbeGame::scene(true));
    // Thirty frames without a touch leave the state at -1, as this overlay waits for a finger and
    // not for a time.
    step(30);
    ProbeGame* tapped = ProbeGame::running();
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->getGameState(), -1);
    input().tap(engine::Point(20, 30));
    EXPECT_EQ(tapped->starts, 0);
    step();
    EXPECT_EQ(tapped->starts, 1);
    EXPECT_EQ(tapped->touches, 0);
    EXPECT_EQ(findNode<MiniGameTapLayer>(director().getRunningScene()), nullptr);
}

TEST_F(FrameworkTest, TheGameOverPanelAsksForAnInterstitialUnlessOkCameFirst) {
    for (bool waits : {true, false}) {
        SCOPED_TRACE(waits);
        startOver();
        resetMiniGameGlobals();
        ProbeGame* game = playGame();
        // Calls made on the way into the game must not count towards the advert.
        jni().clearCalls();
        game->end();
        step();
        auto* over = findNode<MiniGameGameOver>(director().getRunningScene());
        ASSERT_NE(over, nullptr);
        if (waits) {
            stepSeconds(0.65);
            EXPECT_EQ(bridgeCalls("showADInterstritial"), 0);
            // Together 0.75 s: the request has to come between about 0.65 s and 0.75 s after the
            // panel opens.
            stepSeconds(0.1);
            EXPECT_EQ(bridgeCalls("showADInterstritial"), 1);
        } else {
            stepSeconds(0.4);
            tapNode(over->getOkItem());
            // OK at 0.4 s and another second go well past that moment, so a request that was
            // merely late would be seen.
            stepSeconds(1);
            EXPECT_EQ(bridgeCalls("showADInterstritial"), 0);
            EXPECT_NE(findNode<MiniGameResult>(director().getRunningScene()), nullptr);
        }
    }
}

TEST_F(FrameworkTest, UnderThePauseTheGameStandsStillAndResumeReturnsHalfASecondLater) {
    ProbeGame* game = playGame();
    stepToFrame(game, 100);
    tapNode(game->getUiLayer()->getPauseItem());
    EXPECT_TRUE(game->getUiLayer()->getIsPaused());
    step();
    auto* pause = findNode<MiniGamePause>(director().getRunningScene());
    ASSERT_NE(pause, nullptr);
    stepSeconds(3);
    EXPECT_EQ(game->getFrameCount(), 100);
    tapNode(pause->getResumeItem());
    // 0.45 s is just short of the half second, and the next 0.1 s passes it.
    stepSeconds(0.45);
    EXPECT_EQ(findNode<MiniGamePause>(director().getRunningScene()), pause);
    stepSeconds(0.1);
    EXPECT_EQ(ProbeGame::running(), game);
    // Some frames may already have run since the return, so the count is read again and not
    // compared with 100.
    const int resumedAt = game->getFrameCount();
    step(10);
    EXPECT_EQ(game->getFrameCount(), resumedAt + 10);
    EXPECT_EQ(director().getSceneCount(), 3u);
}

TEST_F(FrameworkTest, PauseHeldAsPlayEndsDoesNothingSoTheRoundStillPays) {
    for (const bool untilResult : {false, true}) {
        SCOPED_TRACE(untilResult ? "lifted on the result panel" : "lifted on the game-over panel");
        startOver();
        resetMiniGameGlobals();
        ProbeGame* game = playGame(80);
        game->setScore(100);  // 3 coins at game 1
        const engine::Point pause = centreOf(game->getUiLayer()->getPauseItem());
        // The finger goes down while play is on and comes up only after the end, when the lift
        // would complete the press.
        input().touchDown(pause, 1);
        MiniGameResult* result = nullptr;
        if (untilResult) {
            result = toResult(game);
            ASSERT_NE(result, nullptr);
        } else {
            game->end();
            step();
        }
        input().touchUp(pause, 1);
        step(2);
        EXPECT_EQ(findNode<MiniGamePause>(director().getRunningScene()), nullptr) << "paused after play ended";
        EXPECT_FALSE(game->getUiLayer()->getIsPaused());
        if (!result) result = toResult(game);
        ASSERT_NE(result, nullptr);
        armDone(result);
        tapNode(result->getDoneItem());
        step();
        EXPECT_EQ(coins(), 83);
        EXPECT_EQ(store().getIntegerForKey(ProbeGame::kHighScoreKey, 0), 100);
    }
}

}  // namespace
