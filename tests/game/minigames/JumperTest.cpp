// The jumper game: patterns placed from their tables, the bounce and the launch at the next
// bounce, tilt within its clamp, the wrap at the sides, props kicking the jumper up, the end
// after a fall of a screen, the payout and the best score; and a climb played by tap and tilt.
#include "MiniGameTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "minigames/BRFollow.h"
#include "minigames/GameElement.h"
#include "minigames/JumpGameLayer.h"
#include "minigames/JumpPatterns.h"
#include "minigames/Jumper.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameJumpScene.h"
#include "minigames/MiniGameResult.h"
#include "minigames/MiniGameTapLayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;

class JumperTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        engine::Random::seedArc4random(20261230);
    }
    // The game pushed over a hub, its tap overlay still up.
    MiniGameJumpScene* open() {
        setPlayer(80, 1);
        caller = runCaller();
        pushHub();
        director().pushScene(MiniGameJumpScene::scene());
        step();
        auto* game = findNode<MiniGameJumpScene>(director().getRunningScene());
        EXPECT_NE(game, nullptr);
        return game;
    }
    static std::vector<GameElement*> props(JumpGameLayer* layer) {
        std::vector<GameElement*> all, found;
        findNodes<GameElement>(layer, all);
        for (GameElement* e : all)
            if (!e->isCloud) found.push_back(e);
        return found;
    }
    // Frames until the jumper turns at the bottom of a bounce (at most 3 s).
    int framesToNextBounce(Jumper* jumper) {
        for (int frames = 1; frames <= 180; ++frames) {
            const float before = jumper->ySpeed;
            step();
            if (jumper->ySpeed > before) return frames;
        }
        return -1;
    }
    engine::Scene* caller = nullptr;
};

TEST_F(JumperTest, PatternsPlaceTheirPropsFromTheTables) {
    JumpGameLayer* layer = JumpGameLayer::createLevel();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<JumpGameLayer> keep(layer);
    struct Case {
        int k;
        int props;
    };
    // Cells holding 1 in each pattern's grid.
    for (const Case c : {Case{3, 5}, Case{6, 25}, Case{12, 1}, Case{13, 2}, Case{19, 24}, Case{7, 20}}) {
        SCOPED_TRACE(c.k);
        int cells = 0;
        for (int i = 0; i < matrixWidth[c.k] * matrixHeight[c.k]; ++i) cells += jumpPatternCells[c.k][i];
        EXPECT_EQ(cells, c.props);
        layer->removeAllChildrenWithCleanup(true);
        const int before = layer->getPropCount();
        const float y0 = layer->getBuildY();
        layer->InitOneMatrix(c.k);
        const auto placed = props(layer);
        ASSERT_EQ(static_cast<int>(placed.size()), c.props);
        EXPECT_EQ(layer->getPropCount() - before, c.props);
        // Rows go up by the pattern's gap plus a cell; across, by the gap plus a cell (and
        // the row's shift); the lowest row stands at the old build height.
        float minY = 1e9f, maxY = -1e9f;
        for (GameElement* p : placed) {
            minY = std::min(minY, p->getPositionY());
            maxY = std::max(maxY, p->getPositionY());
        }
        const float cell = placed.front()->pictureSprite->getContentSize().height;
        EXPECT_GE(minY, y0 - 0.01f);
        const float rowStep = matrixDisY[c.k] * 0.5f + cell;
        EXPECT_NEAR(std::fmod(maxY - y0 + 0.001f, rowStep == 0 ? 1.0f : rowStep), 0.0f, 0.01f);
        EXPECT_GT(layer->getBuildY(), maxY);
    }
    // Pattern 7 leans right by half a prop a row.
    layer->removeAllChildrenWithCleanup(true);
    layer->InitOneMatrix(7);
    auto lean = props(layer);
    std::sort(lean.begin(), lean.end(), [](auto* a, auto* b) { return a->getPositionY() < b->getPositionY(); });
    const float w = lean.front()->pictureSprite->getContentSize().width;
    EXPECT_NEAR(lean[1]->getPositionX() - lean[0]->getPositionX(), 0.25f * w, 0.01f);
}

TEST_F(JumperTest, ItBouncesInPlaceAndLaunchesOnTheBounceAfterTheTap) {
    MiniGameJumpScene* game = open();
    ASSERT_NE(game, nullptr);
    Jumper* jumper = game->getPlayLayer()->getJumper();
    ASSERT_NE(jumper, nullptr);
    EXPECT_EQ(game->getGameState(), 0);
    EXPECT_EQ(jumper->jumpState, Jumper::kIdle);
    // Bounces: 8 up, gravity 0.25 a frame, turning at -8.
    ASSERT_GT(framesToNextBounce(jumper), 0);
    EXPECT_FLOAT_EQ(jumper->ySpeed, 8);
    const float floor = jumper->getPositionY();
    EXPECT_EQ(framesToNextBounce(jumper), 64);
    EXPECT_NEAR(jumper->getPositionY(), floor, 0.01f);
    EXPECT_EQ(jumper->jumpState, Jumper::kIdle);

    // Tilting under the overlay already moves the idle jumper sideways, within the clamp.
    const float x = jumper->getPositionX();
    input().tilt(2.0, 0, 0);
    step(4);
    EXPECT_FLOAT_EQ(jumper->xSpeed, 0.6f * 12.5f);
    EXPECT_GT(jumper->getPositionX(), x);
    input().tilt(-0.2, 0, 0);
    step();
    EXPECT_FLOAT_EQ(jumper->xSpeed, -0.2f * 12.5f);
    input().tilt(0, 0, 0);

    // The score reaches the bar only once the jumper flies.
    tapNode(game);  // the overlay takes the tap and starts the game
    step(2);
    EXPECT_EQ(jumper->jumpState, Jumper::kLaunchRequested);
    framesToNextBounce(jumper);
    EXPECT_EQ(jumper->jumpState, Jumper::kFlying);
    EXPECT_FLOAT_EQ(jumper->ySpeed, 18);
    EXPECT_FLOAT_EQ(jumper->bounceSpeed, 9);
}

TEST_F(JumperTest, TheJumperWrapsAtTheSidesAndAPropKicksItUpWithoutSlowingIt) {
    MiniGameJumpScene* game = open();
    ASSERT_NE(game, nullptr);
    JumpGameLayer* layer = game->getPlayLayer();
    Jumper* jumper = layer->getJumper();
    game->goStart();
    jumper->jumpState = Jumper::kFlying;
    jumper->bounceSpeed = 9;
    jumper->ySpeed = 1;
    jumper->setPosition(319, 200);
    input().tilt(0.4, 0, 0);  // 5 points a frame to the right
    step();
    EXPECT_EQ(jumper->getPositionX(), 0);
    input().tilt(-0.4, 0, 0);
    jumper->setPositionX(2);
    step();
    EXPECT_EQ(jumper->getPositionX(), 320);
    input().tilt(0, 0, 0);

    for (const float rising : {3.0f, 12.0f}) {
        SCOPED_TRACE(rising);
        layer->InitOneMatrix(12);
        GameElement* prop = nullptr;
        for (GameElement* p : props(layer))
            if (!prop || p->getPositionY() > prop->getPositionY()) prop = p;
        ASSERT_NE(prop, nullptr);
        engine::RefPtr<GameElement> held(prop);
        jumper->setPosition(prop->getPosition());
        jumper->ySpeed = rising;
        step();
        EXPECT_EQ(prop->getParent(), nullptr);  // used up all the same
        EXPECT_EQ(layer->getPropCount(), static_cast<int>(props(layer).size()));
        EXPECT_FLOAT_EQ(jumper->ySpeed, std::max(rising - 0.25f, 9.0f));
    }
}

TEST_F(JumperTest, AFallOfMoreThanAScreenEndsTheGame) {
    MiniGameJumpScene* game = open();
    ASSERT_NE(game, nullptr);
    Jumper* jumper = game->getPlayLayer()->getJumper();
    game->goStart();
    // A flying jumper far above every prop, falling.
    jumper->jumpState = Jumper::kFlying;
    jumper->bounceSpeed = 9;
    jumper->setPosition(160, 40000);
    jumper->ySpeed = 0.1f;
    game->getPlayLayer()->removeAllChildrenWithCleanup(false);
    game->getPlayLayer()->addChild(jumper, 2);
    jumper->scheduleUpdate();
    ASSERT_TRUE(stepUntil([&] { return jumper->fallStartY != 0; }, 1));
    const float top = jumper->fallStartY;
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() != 0; }, 10));
    EXPECT_GT(top - jumper->getPositionY(), 480);
    EXPECT_LE(top - jumper->getPositionY(), 480 + std::fabs(jumper->ySpeed) + 0.5f);
    step();
    EXPECT_EQ(game->getGameState(), 2);
    EXPECT_NE(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
}

TEST_F(JumperTest, ThePayoutAndTheBestScore) {
    struct Case {
        int score, best, coins;
        bool stored;
    };
    const Case cases[] = {
        {499, 0, 0, true}, {500, 0, 1, true}, {2600, 0, 5, true},
        {700, 700, 1, true},   // equal to the best: written again
        {600, 700, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        startOver();
        store().setIntegerForKey(MiniGameJumpScene::kHighScoreKey, c.best);
        MiniGameJumpScene* game = open();
        ASSERT_NE(game, nullptr);
        // A marker shows whether the best score was written.
        store().setIntegerForKey(MiniGameJumpScene::kHighScoreKey, -1);
        game->raiseScore(c.score);
        game->ToResult();
        step();
        auto* result = findNode<MiniGameResult>(director().getRunningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(shownText(result->getCoinsLabel(), "shuzi2-"), std::to_string(c.coins));
        EXPECT_EQ(store().getIntegerForKey(MiniGameJumpScene::kHighScoreKey, 0), c.stored ? c.score : -1);
    }
}

TEST_F(JumperTest, AClimbPlayedByTapAndTiltEndsInItsResultAndPays) {
    MiniGameJumpScene* game = open();
    ASSERT_NE(game, nullptr);
    Jumper* jumper = game->getPlayLayer()->getJumper();
    tapNode(game);
    // Lean towards the nearest prop above, as a player does.
    int frames = 0;
    bool cameraChecked = false;
    while (game->getGameState() == 0 && frames < 60 * 120) {
        GameElement* target = nullptr;
        for (GameElement* p : props(game->getPlayLayer()))
            if (p->getPositionY() > jumper->getPositionY() &&
                (!target || p->getPositionY() < target->getPositionY()))
                target = p;
        const float dx = target ? target->getPositionX() - jumper->getPositionX() : 0;
        input().tilt(std::clamp(dx / 20.0, -1.0, 1.0), 0, 0);
        step();
        ++frames;
        // The camera keeps the jumper at 0.4 of the height and drags the backdrops along.
        JumpGameLayer* layer = game->getPlayLayer();
        if (jumper->getPositionY() > 600 && !cameraChecked) {
            cameraChecked = true;
            // The camera steps before the jumper moves in a frame: it trails by one move.
            EXPECT_NEAR(layer->getPositionY() + jumper->getPositionY(), 0.4f * 480, std::fabs(jumper->ySpeed) + 0.3f);
            EXPECT_NEAR(game->getBackground()->getPositionY(), layer->getPositionY() * 0.25f, 0.01f);
            EXPECT_NEAR(game->getGroundPicture()->getPositionY(), layer->getPositionY() * 0.25f, 0.01f);
        }
    }
    EXPECT_TRUE(cameraChecked);
    ASSERT_NE(game->getGameState(), 0) << "no fall within two minutes";
    const int score = game->getScore();
    EXPECT_GT(score, 480);
    step();
    const int before = coins();
    closeGameOverAndResult(findNode<MiniGameGameOver>(director().getRunningScene()));
    stepSeconds(2);
    EXPECT_EQ(coins(), before + static_cast<int>(score * 0.002f));
    EXPECT_EQ(store().getIntegerForKey(MiniGameJumpScene::kHighScoreKey, 0), score);
}

}  // namespace
