// Every game that only its scene factory opens, played as a child plays it: the game
// pushed over the hub, its count-down, the round to its end, the game-over OK and the
// result's Done, and the payout in the purse.
#include "FactoryGamePlayers.h"
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "jni/EngineHost.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameSortingScene.h"

#include <functional>
#include <string>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

struct FactoryGame {
    const char* name;
    engine::Scene* (*scene)();
    const char* highScoreKey;
    std::function<int(int)> payout;
};

class FactoryGamesRoadTest : public MiniGameTest, public testing::WithParamInterface<FactoryGame> {
protected:
    void playFrame(MiniGamePlayLayer* game) {
        if (auto* sorting = dynamic_cast<MiniGameSortingScene*>(game)) minigame_testing::playSortingFrame(sorting, swipe);
    }
    minigame_testing::Swipe swipe = [this](float dx) {
        input().touchDown(engine::Point(160, 200));
        input().touchMove(engine::Point(160 + dx, 200));
        input().touchUp(engine::Point(160 + dx, 200));
    };
};

TEST_P(FactoryGamesRoadTest, TheGameOpensOverTheHubAndPlaysToItsResultAndPaysIntoThePurse) {
    const FactoryGame& g = GetParam();
    engine::Random::seedArc4random(49);
    setPlayer(80, 1);
    engine::Scene* caller = runCaller();
    ASSERT_NE(pushHub(), nullptr);
    director().pushScene(g.scene());
    MiniGamePlayLayer* game = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (game = findNode<MiniGamePlayLayer>(runningScene())) != nullptr; }, 1));
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() == 0; }, 5));
    playRoundToPayout(game, [&] { playFrame(game); }, g.payout, g.highScoreKey, caller);
}

// The desktop host starts on a game without an id over the hub over the start scene.
TEST_F(MiniGameTest, TheHostStartsOnTheSortingGameOverTheHub) {
    EngineHost::instance().showStartScreen(EngineHost::StartScreen::Sorting);
    step();
    EXPECT_EQ(director().getSceneCount(), 3u);
    EXPECT_NE(findNode<MiniGameSortingScene>(runningScene()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFactoryGame, FactoryGamesRoadTest,
    testing::Values(FactoryGame{"Sorting", &MiniGameSortingScene::scene, MiniGameSortingScene::kHighScoreKey,
                                [](int s) { return static_cast<int>(static_cast<float>(s) * 0.4f); }}),
    [](const testing::TestParamInfo<FactoryGame>& info) { return std::string(info.param.name); });

}  // namespace
