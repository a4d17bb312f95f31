// Every game that only the id switch opens, played as a child plays it: opened over the hub
// as a cell opens a game, its how-to-play page's start, the round to its end, the
// game-over OK and the result's Done, and the payout in the purse.
#include "MiniGameTest.h"
#include "SwitchGamePlayers.h"

#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/CK_StartScene.h"
#include "jni/EngineHost.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameReminder.h"
#include "minigames/MiniGameTurnOverMeatScene.h"

#include <functional>
#include <string>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

struct SwitchGame {
    int id;
    const char* name;
    const char* highScoreKey;
    std::function<int(int)> payout;
};

class SwitchGamesRoadTest : public MiniGameTest, public testing::WithParamInterface<SwitchGame> {
protected:
    void playFrame(MiniGamePlayLayer* game) {
        minigame_testing::TapNode tap = [this](const engine::Node* node) { tapNode(node); };
        if (auto* meat = dynamic_cast<MiniGameTurnOverMeatScene*>(game)) minigame_testing::playTurnOverMeatFrame(meat, tap);
        if (auto* fishing = dynamic_cast<MiniGameFishingScene*>(game)) minigame_testing::playFishingFrame(fishing, tap);
        if (auto* bird = dynamic_cast<MiniGameBirdFlyScene*>(game)) minigame_testing::playBirdFlyFrame(bird, finger);
    }
    // A second finger at the window's left, put down and lifted (the first one taps).
    std::function<void(bool)> finger = [this](bool down) {
        if (down == fingerDown) return;
        fingerDown = down;
        if (down)
            input().touchDown(engine::Point(40, 300), 1);
        else
            input().touchUp(engine::Point(40, 300), 1);
    };
    bool fingerDown = false;
};

TEST_P(SwitchGamesRoadTest, TheSwitchOpensTheGameWhichPlaysToItsResultAndPaysIntoThePurse) {
    const SwitchGame& g = GetParam();
    engine::Random::seedArc4random(47);
    setPlayer(80, 1);
    engine::Scene* caller = runCaller();
    ASSERT_NE(pushHub(), nullptr);
    MiniGamePlayLayer* game = startThroughSwitch(g.id);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(globle_GameId, g.id);
    EXPECT_EQ(targetScore, target[g.id - 1]);

    playRoundToPayout(game, [&] { playFrame(game); }, g.payout, g.highScoreKey, caller);
}

INSTANTIATE_TEST_SUITE_P(
    EverySwitchGame, SwitchGamesRoadTest,
    testing::Values(SwitchGame{5, "TurnOverMeat", MiniGameTurnOverMeatScene::kHighScoreKey, [](int s) { return s; }},
                    SwitchGame{6, "BirdFly", MiniGameBirdFlyScene::kHighScoreKey, [](int s) { return s / 40; }},
                    SwitchGame{7, "Fishing", MiniGameFishingScene::kHighScoreKey, [](int s) { return s / 2; }}),
    [](const testing::TestParamInfo<SwitchGame>& info) { return std::string(info.param.name); });

// The desktop host's start on a mini-game: the start scene, the hub over it and the game's
// how-to-play page over the hub, as a cell leaves them; unknown ids open nothing.
TEST_F(MiniGameTest, TheHostStartsOnAGamesHowToPlayPageOverTheHub) {
    for (int id : {0, 9, -1}) {
        SCOPED_TRACE(id);
        startOver();
        EngineHost::instance().showMiniGame(id);
        EXPECT_EQ(director().getSceneCount(), 0u);
    }
    for (int id = MiniGameIdSwitch::kFirstId; id <= MiniGameIdSwitch::kLastId; ++id) {
        SCOPED_TRACE(id);
        startOver();
        resetMiniGameGlobals();
        EngineHost::instance().showMiniGame(id);
        step();
        ASSERT_EQ(director().getSceneCount(), 3u);
        auto* page = findNode<MiniGameReminder>(runningScene());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getGameId(), id);
        EXPECT_EQ(page->getStartItem() != nullptr, MiniGameIdSwitch::hasGame(id));
        EXPECT_EQ(globle_GameId, id);
        EXPECT_EQ(targetScore, target[id - 1]);
    }
    // Over a scene that already runs (the launch's), the start scene is not built again.
    startOver();
    director().runWithScene(CK_StartScene::scene());
    step();
    EngineHost::instance().showMiniGame(5);
    step();
    EXPECT_EQ(director().getSceneCount(), 3u);
}

}  // namespace
