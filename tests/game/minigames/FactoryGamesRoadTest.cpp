// Every game that only its scene factory opens, played as a child plays it: the game
// pushed over the hub, its count-down, the round to its end, the game-over OK and the
// result's Done, and the payout in the purse.
#include "FactoryGamePlayers.h"
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "jni/EngineHost.h"
#include "minigames/MiniGameCardMemoryLayer.h"
#include "minigames/MiniGameFindDiffScene.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameSortingScene.h"

#include <functional>
#include <string>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// One row of the parameter table. payout maps the final score to the coins the purse must gain, so
// the expected value is worked out here and not read from the game.
struct FactoryGame {
    const char* name;
    engine::Scene* (*scene)();
    const char* highScoreKey;
    std::function<int(int)> payout;
};

class FactoryGamesRoadTest : public MiniGameTest, public testing::WithParamInterface<FactoryGame> {
protected:
    // A cast to the wrong type gives null, so the one shared round loop drives whichever game is
    // running through the player of its own type.
    void playFrame(MiniGamePlayLayer* game) {
        minigame_testing::TapNode tap = [this](const engine::Node* node) { tapNode(node); };
        if (auto* sorting = dynamic_cast<MiniGameSortingScene*>(game)) minigame_testing::playSortingFrame(sorting, swipe);
        if (auto* odd = dynamic_cast<MiniGameFindDiffScene*>(game)) minigame_testing::playFindDiffFrame(odd, tap);
        if (auto* cards = dynamic_cast<MiniGameCardMemoryLayer*>(game)) minigame_testing::playCardMemoryFrame(cards, tap);
    }
    // The whole swipe goes in without a frame between its touches, level at y 200. A dx of -60
    // runs from x 160 to x 100. The lambda holds this, so it belongs to the fixture that made it.
    minigame_testing::Swipe swipe = [this](float dx) {
        input().touchDown(engine::Point(160, 200));
        input().touchMove(engine::Point(160 + dx, 200));
        input().touchUp(engine::Point(160 + dx, 200));
    };
};

// The seed is set before the hub and the game are built, so their draws repeat from run to run.
// State 0 must be reached before the round is played, because the count-down comes first.
TEST_P(FactoryGamesRoadTest, TheGameOpensOverTheHubAndPlaysToItsResultAndPaysIntoThePurse) {
    const FactoryGame& g = GetParam();
    engine::Random::seedArc4random(49);
    setPlayer(80, 1);
    engine::Scene* caller = runCaller();
    ASSERT_NE(pushHub(), nullptr);
    director().pushScene(g.scene());
    MiniGamePlayLayer* game = nullptr;
    // The predicate stores the found layer in game as a side effect. The assertion has to stop the
    // test on failure, since the next line dereferences that pointer.
    ASSERT_TRUE(stepUntil([&] { return (game = findNode<MiniGamePlayLayer>(runningScene())) != nullptr; }, 1));
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() == 0; }, 5));
    playRoundToPayout(game, [&] { playFrame(game); }, g.payout, g.highScoreKey, caller);
}

// The desktop host starts on a game without an id over the hub over the start scene.
TEST_F(MiniGameTest, TheHostStartsOnTheGamesWithoutAnIdOverTheHub) {
    // Each row pairs a start screen with a check for its game's type anywhere under the running
    // scene.
    struct Case {
        EngineHost::StartScreen screen;
        std::function<bool(engine::Node*)> holds;
    } cases[] = {
        {EngineHost::StartScreen::Sorting, [](engine::Node* n) { return findNode<MiniGameSortingScene>(n) != nullptr; }},
        {EngineHost::StartScreen::OddPicture, [](engine::Node* n) { return findNode<MiniGameFindDiffScene>(n) != nullptr; }},
        {EngineHost::StartScreen::CardMemory, [](engine::Node* n) { return findNode<MiniGameCardMemoryLayer>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        // Starting over in each pass drops the scenes of the pass before, which would otherwise
        // add to the count below.
        startOver();
        EngineHost::instance().showStartScreen(c.screen);
        step();
        // The three scenes are the start scene, the hub and the game, so a game opened without the
        // hub beneath it fails here.
        EXPECT_EQ(director().getSceneCount(), 3u);
        EXPECT_TRUE(c.holds(runningScene()));
    }
}

// Sorting pays 0.4 of the score, cut to a whole number: 7 gives 2.8 and so 2 coins. CardMemory
// pays at least 5: scores of 9 and 10 both give 5, and 12 gives 6. The names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryFactoryGame, FactoryGamesRoadTest,
    testing::Values(FactoryGame{"Sorting", &MiniGameSortingScene::scene, MiniGameSortingScene::kHighScoreKey,
                                [](int s) { return static_cast<int>(static_cast<float>(s) * 0.4f); }},
                    FactoryGame{"FindDiff", &MiniGameFindDiffScene::scene, MiniGameFindDiffScene::kHighScoreKey,
                                [](int s) { return s; }},
                    FactoryGame{"CardMemory", &MiniGameCardMemoryLayer::scene, MiniGameCardMemoryLayer::kHighScoreKey,
                                [](int s) { return s > 9 ? s / 2 : 5; }}),
    [](const testing::TestParamInfo<FactoryGame>& info) { return std::string(info.param.name); });

}  // namespace
