// Every game the hub offers, played as a child plays it: its cell, its how-to-play page,
// the round to its end, the game-over OK and the result's Done, and the payout in the purse.
#include "HubGamePlayers.h"
#include "MiniGameTest.h"
#include "RandomFingers.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameHubPayout.h"
#include "minigames/MiniGameJumpLadderScene.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePlayLayer.h"

#include <string>

namespace {

using minigame_testing::MiniGameTest;

struct HubGame {
    int id;
    const char* name;
    const char* highScoreKey;
};

class HubGamesRoadTest : public MiniGameTest, public testing::WithParamInterface<HubGame> {
protected:
    void playFrame(MiniGamePlayLayer* game) {
        minigame_testing::TapNode tap = [this](const engine::Node* node) { tapNode(node); };
        if (auto* transfer = dynamic_cast<MiniGameFoodTransferScene*>(game))
            minigame_testing::playFoodTransferFrame(transfer, tap);
        if (auto* colours = dynamic_cast<MiniGameChangeColorScene*>(game))
            minigame_testing::playChangeColorFrame(colours, tap);
        if (auto* icecream = dynamic_cast<MiniGameGetIcecreamScene*>(game))
            minigame_testing::playGetIcecreamFrame(icecream, tap);
        if (auto* ladder = dynamic_cast<MiniGameJumpLadderScene*>(game))
            minigame_testing::playJumpLadderFrame(ladder, tap);
    }
};

TEST_P(HubGamesRoadTest, ACellPlaysItsGameToTheResultAndThePurseGrowsByThePayout) {
    const HubGame& g = GetParam();
    setPlayer(80, 12);
    engine::Scene* caller = runCaller();
    MiniGameMainPage* page = pushHub();
    ASSERT_NE(page, nullptr);
    MiniGamePlayLayer* game = startFromHub(page, g.id);
    ASSERT_NE(game, nullptr);

    playRoundToPayout(
        game, [&] { playFrame(game); }, [&](int score) { return MiniGameHubPayout::coinsFor(g.id, score); },
        g.highScoreKey, caller);
}

// Two fingers at random over the hub and then over the game a cell started: after every
// event the director has a scene and the purse has not dropped; afterwards the game and the
// hub close back to the screen that opened them.
TEST_P(HubGamesRoadTest, WithTwoFingersAtRandomTheHubAndItsGameStillCloseBackToTheCaller) {
    const HubGame& g = GetParam();
    setPlayer(80, 12);
    engine::Scene* caller = runCaller();
    testing_support::RandomFingers fingers(input(), [this](int frames) { step(frames); },
                                           0xF1A6E000u + static_cast<unsigned>(g.id));
    ASSERT_NE(pushHub(), nullptr);
    ASSERT_NO_FATAL_FAILURE(fingers.play(60));
    ASSERT_NO_FATAL_FAILURE(fingers.closeWhatCovers(caller));
    MiniGameMainPage* page = pushHub();
    ASSERT_NE(page, nullptr);
    stepSeconds(0.5);
    MiniGamePlayLayer* game = startFromHub(page, g.id);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(fingers.play(200));
    ASSERT_NO_FATAL_FAILURE(fingers.closeWhatCovers(caller));
    EXPECT_EQ(director().getRunningScene(), caller);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCell, HubGamesRoadTest,
    testing::Values(HubGame{1, "FoodTransfer", MiniGameFoodTransferScene::kHighScoreKey},
                    HubGame{2, "ChangeColor", MiniGameChangeColorScene::kHighScoreKey},
                    HubGame{3, "GetIcecream", MiniGameGetIcecreamScene::kHighScoreKey},
                    HubGame{4, "JumpLadder", MiniGameJumpLadderScene::kHighScoreKey}),
    [](const testing::TestParamInfo<HubGame>& info) { return std::string(info.param.name); });

}  // namespace
