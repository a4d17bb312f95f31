// The mini-game tests' fixture: the play fixture with the mini-games' globals, prop slot and
// random sources back at their launch values, a caller scene to open the hub over, the
// hub's cells, the way into a game and out through its result, and what a digit label shows.
#pragma once

#include "PlayTest.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "minigames/MiniGameGlobals.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

class MiniGameGameOver;
class MiniGameImageLabelSprite;
class MiniGameMainPage;
class MiniGamePlayLayer;

namespace minigame_testing {

using testing_support::findNode;

class MiniGameTest : public testing_support::PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a plain scene as the screen that opens the hub, and enters it.
    engine::Scene* runCaller();
    // Pushes a hub built as the scene base's gift button builds it and lets its grid come
    // up; returns its page.
    MiniGameMainPage* pushHub();
    // The hub's cell of game `id` (1 to 4), or null.
    engine::Node* hubCell(MiniGameMainPage* page, int id);

    // Game `id` (1 to 4) pushed over a hub that a caller opened, for a player with 80
    // coins at `level`, once its count-down is over (a failure when it is not playing).
    template <class Game>
    Game* playOverHub(int id, int level) {
        setPlayer(80, level);
        runCaller();
        pushHub();
        globle_GameId = id;
        director().pushScene(Game::scene());
        step();
        stepSeconds(4.1);
        auto* game = findNode<Game>(director().getRunningScene());
        EXPECT_NE(game, nullptr);
        if (game) EXPECT_EQ(game->getGameState(), 0);
        return game;
    }
    // `points` scored and the round ended straight into its result: the panel must show
    // `coins` in its coin digits and the best score under `highScoreKey` must be `best`.
    void expectPayout(MiniGamePlayLayer* game, int points, int coins, const char* highScoreKey, int best);

    // From the hub's cell of game `id` through the how-to-play page's start button to the
    // game, playing (a failure and null when a step of the way is missing).
    MiniGamePlayLayer* startFromHub(MiniGameMainPage* page, int id);
    // Game `id` (1 to 8) opened over the hub as a cell opens it (the games without a cell
    // are entered so), through its how-to-play page's start button, playing.
    MiniGamePlayLayer* startThroughSwitch(int id);
    // From a how-to-play page to its game, playing (after the first touch when it starts
    // on a tap).
    MiniGamePlayLayer* startFromHowToPlay();
    // The round played to its end by `playFrame` once a frame, the game-over OK and Done:
    // it must score, pay `payoutOf(score)` coins (more than none) into a purse of 80, store
    // the score as the best under `highScoreKey` and leave a hub over `caller`.
    void playRoundToPayout(MiniGamePlayLayer* game, const std::function<void()>& playFrame,
                           const std::function<int(int)>& payoutOf, const char* highScoreKey, engine::Scene* caller);
    // The game-over panel's OK, then, 0.6 s later, the result's Done.
    void closeGameOverAndResult(MiniGameGameOver* over);
    // After Done: the caller and a fresh hub are left, whose coin bar, once interactive,
    // shows `coins`.
    void expectBackInHubWith(engine::Scene* caller, int coins);

    // The digits (and ':') a label shows with the shared digit set of `prefix`; '?' for a
    // picture of another set.
    static std::string shownText(MiniGameImageLabelSprite* label, const std::string& prefix);
    // How many times `file` was played as an effect.
    int effectsPlayed(const std::string& file);
};

// Every node of type T in the subtree, depth first.
template <class T>
void findNodes(engine::Node* root, std::vector<T*>& out) {
    if (!root) return;
    if (auto* hit = dynamic_cast<T*>(root)) out.push_back(hit);
    for (const auto& child : root->getChildren()) findNodes<T>(child.get(), out);
}

}  // namespace minigame_testing
