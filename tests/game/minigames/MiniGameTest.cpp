// MiniGameTest: launch values, the hub and its cells, digit labels and sounds.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameReminder.h"
#include "minigames/MiniGameResult.h"
#include "minigames/MiniGameScrollView.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameTapLayer.h"

#include <string>

namespace minigame_testing {

// The mini-game state goes back after the base set-up. The prop hangs on a shared instance that
// outlives a test, so one left pending would otherwise still be there for the next test.
void MiniGameTest::SetUp() {
    PlayTest::SetUp();
    resetMiniGameGlobals();
    MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    engine::Random::reset();
}

// Runs SetUp's order backwards: the prop is let go and the globals are reset while the base
// fixture is still up.
void MiniGameTest::TearDown() {
    MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    resetMiniGameGlobals();
    PlayTest::TearDown();
}

void MiniGameTest::expectPayout(MiniGamePlayLayer* game, int points, int coins, const char* highScoreKey,
                                int best) {
    ASSERT_NE(game, nullptr);
    game->addScore(points);
    // Goes straight to the result, with no game-over panel to tap and no frame stepped, so the
    // panel must be in the running scene as soon as this returns.
    game->ToResult();
    auto* result = findNode<MiniGameResult>(director().getRunningScene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(shownText(result->getCoinsLabel(), "shuzi2-"), std::to_string(coins));
    EXPECT_EQ(store().getIntegerForKey(highScoreKey, 0), best);
}

MiniGamePlayLayer* MiniGameTest::startFromHub(MiniGameMainPage* page, int id) {
    tapNode(hubCell(page, id));
    step();
    return startFromHowToPlay();
}

MiniGamePlayLayer* MiniGameTest::startThroughSwitch(int id) {
    // The static switch needs no cell, so it also reaches ids 5 to 8, for which the hub has none.
    MiniGameMainPage::openGame(id);
    step();
    return startFromHowToPlay();
}

MiniGamePlayLayer* MiniGameTest::startFromHowToPlay() {
    auto* reminder = findNode<MiniGameReminder>(runningScene());
    if (!reminder || !reminder->getStartItem()) {
        ADD_FAILURE() << "no how-to-play page with a start button";
        return nullptr;
    }
    tapNode(reminder->getStartItem());
    MiniGamePlayLayer* game = nullptr;
    // The condition also assigns `game`, so the pointer is set exactly when the wait succeeds.
    if (!stepUntil([&] { return (game = findNode<MiniGamePlayLayer>(runningScene())) != nullptr; }, 2)) {
        ADD_FAILURE() << "the game did not open";
        return nullptr;
    }
    // The caller, the hub and the game: the how-to-play page must not leave a scene of its own on
    // the stack.
    EXPECT_EQ(director().getSceneCount(), 3u);
    // A tap-started game waits for its first touch.
    if (stepUntil([&] { return game->getGameState() == 0; }, 1)) return game;
    // Only a game with a tap overlay gets the touch. One without it is left to start by itself
    // within the longer wait below.
    if (findNode<MiniGameTapLayer>(runningScene())) {
        input().tap(engine::Point(160, 240));
        step();
    }
    if (!stepUntil([&] { return game->getGameState() == 0; }, 5)) {
        ADD_FAILURE() << "the game did not start";
        return nullptr;
    }
    return game;
}

void MiniGameTest::playRoundToPayout(MiniGamePlayLayer* game, const std::function<void()>& playFrame,
                                     const std::function<int(int)>& payoutOf, const char* highScoreKey,
                                     engine::Scene* caller) {
    ASSERT_NE(game, nullptr);
    // There is no frame limit here: `playFrame` has to let the round end, since only a game state
    // other than 0 stops the loop.
    while (game->getGameState() == 0) {
        playFrame();
        step();
    }
    MiniGameGameOver* over = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (over = findNode<MiniGameGameOver>(runningScene())) != nullptr; }, 2));
    stepSeconds(0.5);
    // What is still under way when play ends (a jump, a catch) may still score: the score
    // is the one OK hands over.
    const int score = game->getScore();
    EXPECT_GT(score, 0);
    const int payout = payoutOf(score);
    EXPECT_GT(payout, 0);
    closeGameOverAndResult(over);
    // A fatal assertion in a helper returns from that helper alone, so the failure is checked here
    // before going on.
    ASSERT_FALSE(HasFatalFailure());
    // The player must have come in with 80 coins: a payout of 4 has to leave 84 in the store and,
    // further down, on the hub's coin bar.
    EXPECT_EQ(store().getIntegerForKey("My_Coins", 0), 80 + payout);
    EXPECT_EQ(store().getIntegerForKey(highScoreKey, 0), score);
    expectBackInHubWith(caller, 80 + payout);
}

void MiniGameTest::closeGameOverAndResult(MiniGameGameOver* over) {
    ASSERT_NE(over, nullptr);
    tapNode(over->getOkItem());
    step();
    // The result is looked up in the running scene one frame after OK, then given 0.6 s before its
    // Done button is tapped.
    auto* result = findNode<MiniGameResult>(runningScene());
    ASSERT_NE(result, nullptr);
    stepSeconds(0.6);
    tapNode(result->getDoneItem());
}

void MiniGameTest::expectBackInHubWith(engine::Scene* caller, int coins) {
    step();
    // Two scenes, the caller and a hub, mean that the finished game has left the stack.
    ASSERT_EQ(director().getSceneCount(), 2u);
    EXPECT_TRUE(director().isSceneInStack(caller));
    MiniGameMainPage* next = MiniGameMainPage::pageOf(runningScene());
    ASSERT_NE(next, nullptr);
    // The coin bar is read only once the page is interactive; before that it need not show the
    // final sum.
    ASSERT_TRUE(stepUntil([&] { return next->getIsInteractive(); }, 3));
    EXPECT_EQ(shownText(next->getCoinLabel(), "score_"), std::to_string(coins));
}

engine::Scene* MiniGameTest::runCaller() {
    engine::Scene* caller = engine::Scene::create();
    director().runWithScene(caller);
    step();
    return caller;
}

MiniGameMainPage* MiniGameTest::pushHub() {
    engine::Scene* hub = MiniGameMainPage::scene(4, false);
    director().pushScene(hub);
    step();  // the hub runs, and its grid comes up on this first frame
    return MiniGameMainPage::pageOf(hub);
}

// Cells carry their game id as tag. The grid is searched for from the page's parent, because it
// need not lie below the page itself.
engine::Node* MiniGameTest::hubCell(MiniGameMainPage* page, int id) {
    if (!page || !page->getParent()) return nullptr;
    auto* grid = findNode<MiniGameScrollView>(page->getParent());
    if (!grid || !grid->getCellMenu()) return nullptr;
    return grid->getCellMenu()->getChildByTag(id);
}

// Reads a label by comparing textures: each sprite's texture is matched against the cached one for
// every digit's file. With prefix "score_", a sprite showing MiniGames/UICommon/score_8.png adds
// '8'. This relies on the cache handing out the same texture for the same path. A null label gives
// a text no number can equal, so the comparison fails readably.
std::string MiniGameTest::shownText(MiniGameImageLabelSprite* label, const std::string& prefix) {
    if (!label) return "<no label>";
    const std::string folder = "MiniGames/UICommon/";
    std::string text;
    engine::Array* sprites = label->getCharacterSprites();
    for (std::size_t i = 0; i < sprites->count(); ++i) {
        auto* sprite = static_cast<engine::Sprite*>(sprites->objectAtIndex(i));
        char shown = '?';
        for (char d = '0'; d <= '9'; ++d) {
            if (sprite->getTexture() == engine::TextureCache::instance().addImage(folder + prefix + d + ".png"))
                shown = d;
        }
        // Only the clock maps ':'.
        if (prefix == "time_" &&
            sprite->getTexture() == engine::TextureCache::instance().addImage(folder + "maohao.png"))
            shown = ':';
        text += shown;
    }
    return text;
}

// Counts from the sound call log; the file name must match exactly, and calls of other kinds are
// passed over.
int MiniGameTest::effectsPlayed(const std::string& file) {
    int n = 0;
    for (const auto& call : sound().calls())
        if (call.kind == engine::SoundCall::Kind::PlayEffect && call.file == file) ++n;
    return n;
}

}  // namespace minigame_testing
