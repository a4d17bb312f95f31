// The brick game: the layouts' bricks and colours, the ball's bounces off the walls, the top
// and the paddle (and its loss on the paddle's side), the pick-up rules and the rocket, the
// end with no ball or no brick, the payout; and a round played by dragging the paddle.
#include "MiniGameTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "minigames/Ball.h"
#include "minigames/Brick.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameReminder.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameResult.h"
#include "minigames/Plate.h"
#include "minigames/PropElement.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;

class BreakOutTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        engine::Random::seedArc4random(8);
    }
    MiniGameBreakOutScene* open() {
        setPlayer(80, 1);
        runCaller();
        pushHub();
        globle_GameId = 8;
        director().pushScene(MiniGameBreakOutScene::scene());
        step();
        auto* game = findNode<MiniGameBreakOutScene>(director().getRunningScene());
        EXPECT_NE(game, nullptr);
        return game;
    }
    static std::vector<Ball*> balls(MiniGameBreakOutScene* game) {
        std::vector<Ball*> found;
        findNodes<Ball>(game, found);
        return found;
    }
    static std::vector<Brick*> bricks(MiniGameBreakOutScene* game) {
        std::vector<Brick*> found;
        findNodes<Brick>(game, found);
        return found;
    }
    // The ball held still at the field's middle, so that play goes on untouched.
    static void parkBall(MiniGameBreakOutScene* game) {
        Ball* ball = balls(game).front();
        ball->setPosition(game->getFieldLeft() + 4, 100);
        ball->velocityX = 0;
        ball->velocityY = 0;
    }
    // Every brick but `keep` gone, so that only what a test sets up moves.
    static void clearBricksBut(MiniGameBreakOutScene* game, std::size_t keep) {
        auto all = bricks(game);
        for (std::size_t i = keep; i < all.size(); ++i) {
            all[i]->removeFromParentAndCleanup(true);
            game->brickBroken();
        }
    }
};

TEST_F(BreakOutTest, EachLayoutLaysOutItsBricksInAShuffleOfTheFiveColours) {
    const int expected[3] = {114, 114, 109};
    std::set<int> seen;
    for (int seed = 1; seed < 40 && seen.size() < 3; ++seed) {
        startOver();
        engine::Random::seedArc4random(static_cast<std::uint64_t>(seed));
        MiniGameBreakOutScene* game = open();
        ASSERT_NE(game, nullptr);
        const int layout = game->getLayout();
        seen.insert(layout);
        SCOPED_TRACE(layout);
        EXPECT_EQ(game->getBrickCount(), expected[layout]);
        EXPECT_EQ(static_cast<int>(bricks(game).size()), expected[layout]);
        auto order = game->getColourMap();
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::array<int, 5>{1, 2, 3, 4, 5}));
        EXPECT_EQ(game->getColorMatrixId(layout, 0, 0), game->getColourMap()[0]);  // colour 1
        EXPECT_FALSE(MiniGameBreakOutScene::isExistBrick(layout, 99, 0));
        EXPECT_EQ(game->getColorMatrixId(layout, 0, 99), 0);
        // The field is twelve bricks wide, centred, its top 100 points under the window's.
        EXPECT_FLOAT_EQ(game->getFieldRight() - game->getFieldLeft(), 12 * game->getBrickSize().width);
        EXPECT_FLOAT_EQ(game->getFieldTop(), 480 - 100);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BreakOutTest, TheBallBouncesOffWallsTopAndPaddleAndIsLostOnThePaddlesSide) {
    MiniGameBreakOutScene* game = open();
    ASSERT_NE(game, nullptr);
    clearBricksBut(game, 1);  // one brick keeps the round going
    Brick* last = bricks(game).front();
    last->setPosition(-500, -500);
    Ball* ball = balls(game).front();
    const engine::Size c = game->getBallSize();

    // The right wall.
    ball->setPosition(game->getFieldRight() - c.width * 0.5f - 1, 200);
    ball->velocityX = 3;
    ball->velocityY = 1;
    step();
    EXPECT_FLOAT_EQ(ball->getPositionX(), game->getFieldRight() - c.width * 0.5f);
    EXPECT_FLOAT_EQ(ball->velocityX, -3);
    // The top.
    ball->setPosition(160, game->getFieldTop() - c.height * 0.5f - 1);
    ball->velocityY = 3;
    step();
    EXPECT_FLOAT_EQ(ball->getPositionY(), game->getFieldTop() - c.height * 0.5f);
    EXPECT_FLOAT_EQ(ball->velocityY, -3);
    // The paddle's top: back up.
    Plate* plate = game->getPlate();
    const float plateTop = plate->getPositionY() + game->getPlateSize().height * 0.5f;
    ball->setPosition(plate->getPositionX(), plateTop + c.height * 0.5f + 0.5f);
    ball->velocityX = 0;
    ball->velocityY = -1;
    step(2);  // into the paddle, then bounced
    EXPECT_GT(ball->velocityY, 0);
    EXPECT_FALSE(ball->isLost);
    // The paddle's side, its centre below the top: lost.
    ball->setPosition(plate->getPositionX() - game->getPlateSize().width * 0.5f - c.width * 0.5f + 1,
                      plate->getPositionY());
    ball->velocityX = 0.5f;
    ball->velocityY = 0;
    step();
    EXPECT_TRUE(ball->isLost);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(game->getLiveBalls(), 0);
    step();
    EXPECT_EQ(game->getGameState(), 2);  // no ball left: over
}

TEST_F(BreakOutTest, PickUpsDropOnlyBelowTheLineAtMostThreeEachOneAtATime) {
    MiniGameBreakOutScene* game = open();
    ASSERT_NE(game, nullptr);
    parkBall(game);
    // Beside the paddle, so that nothing is caught.
    const engine::Point low(game->getFieldLeft() + 20, game->getDropLineY() - 10);
    // Draws of 0 to 60 drop nothing; above the line nothing is drawn at all.
    engine::Random::scriptArc4random({60});
    game->dropPickUp(low);
    EXPECT_FALSE(game->getExtraBallProp()->isFalling);
    EXPECT_FALSE(game->getRocketProp()->isFalling);

    // 61 to 75: the rocket first; 76 and more: the extra ball first.
    engine::Random::scriptArc4random({70});
    game->dropPickUp(low);
    EXPECT_TRUE(game->getRocketProp()->isFalling);
    EXPECT_EQ(game->getRocketsLeft(), 2);
    engine::Random::scriptArc4random({70});  // the rocket falls already: the extra ball
    game->dropPickUp(low);
    EXPECT_TRUE(game->getExtraBallProp()->isFalling);
    EXPECT_EQ(game->getExtraBallsLeft(), 2);
    engine::Random::scriptArc4random({99});  // both falling: nothing
    game->dropPickUp(low);
    EXPECT_EQ(game->getExtraBallsLeft(), 2);
    EXPECT_EQ(game->getRocketsLeft(), 2);

    // At most three of each in a game: once the extra balls are used up, the rocket comes.
    for (int i = 0; i < 6; ++i) {
        game->getExtraBallProp()->isFalling = false;
        game->getRocketProp()->isFalling = false;
        engine::Random::scriptArc4random({99});
        game->dropPickUp(low);
    }
    EXPECT_EQ(game->getExtraBallsLeft(), 0);
    EXPECT_EQ(game->getRocketsLeft(), 0);

    // A brick in the top six rows never lets one fall.
    Brick* high = nullptr;
    for (Brick* b : bricks(game))
        if (b->getPositionY() >= game->getDropLineY()) high = b;
    ASSERT_NE(high, nullptr);
    startOver();
    game = open();
    parkBall(game);
    for (Brick* b : bricks(game))
        if (b->getPositionY() >= game->getDropLineY()) {
            engine::Random::scriptArc4random({99});
            b->CreateProp();
        }
    EXPECT_EQ(game->getExtraBallsLeft(), 3);
    EXPECT_FALSE(game->getExtraBallProp()->isFalling);
    engine::Random::scriptArc4random({99});
    game->dropPickUp(low);

    // A pick-up that misses the paddle stays falling for good.
    stepSeconds(6);
    EXPECT_TRUE(game->getExtraBallProp()->isFalling);
    EXPECT_LT(game->getExtraBallProp()->getPositionY(), 0);
}

TEST_F(BreakOutTest, ACaughtRocketRidesThePaddleAndFliesOnlyFromATapHigherUp) {
    MiniGameBreakOutScene* game = open();
    ASSERT_NE(game, nullptr);
    parkBall(game);
    Plate* plate = game->getPlate();
    // The rocket pick-up dropped onto the paddle.
    engine::Random::scriptArc4random({70});
    game->dropPickUp(engine::Point(plate->getPositionX(), plate->getPositionY() + 30));
    ASSERT_TRUE(stepUntil([&] { return game->isRocketActive(); }, 3));
    PropElement* rocket = game->getRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->rocketState, PropElement::kOnPaddle);
    // No rocket drops while one is active.
    engine::Random::scriptArc4random({70});
    game->dropPickUp(engine::Point(160, game->getDropLineY() - 10));
    EXPECT_FALSE(game->getRocketProp()->isFalling);
    EXPECT_TRUE(game->getExtraBallProp()->isFalling);  // the extra ball instead

    // Dragging anywhere moves the paddle, the rocket with it.
    input().touchDown(engine::Point(100, 50));
    input().touchMove(engine::Point(60, 50));
    step();
    EXPECT_FLOAT_EQ(rocket->getPositionX(), plate->getPositionX());
    input().touchUp(engine::Point(60, 50));
    // A tap in the lower 30 % never fires it; one above does.
    input().tap(engine::Point(160, 0.3f * 480 - 2));
    step();
    EXPECT_EQ(rocket->rocketState, PropElement::kOnPaddle);
    input().tap(engine::Point(160, 0.3f * 480 + 2));
    step();
    EXPECT_EQ(rocket->rocketState, PropElement::kFlying);
    // It flies up through every brick in its way and leaves at the top.
    const int before = game->getBrickCount();
    engine::RefPtr<PropElement> held(rocket);
    ASSERT_TRUE(stepUntil([&] { return !game->isRocketActive(); }, 8));
    EXPECT_EQ(rocket->getParent(), nullptr);
    EXPECT_LT(game->getBrickCount(), before);
    EXPECT_EQ(game->getScore(), before - game->getBrickCount());
}

TEST_F(BreakOutTest, ClearingEveryBrickEndsPlayWithBallsStillInPlay) {
    MiniGameBreakOutScene* game = open();
    ASSERT_NE(game, nullptr);
    clearBricksBut(game, 1);
    Brick* last = bricks(game).front();
    Ball* ball = balls(game).front();
    ball->setPosition(last->getPosition() - engine::Point(0, game->getBrickSize().height));
    ball->velocityX = 0;
    ball->velocityY = 4;
    ASSERT_TRUE(stepUntil([&] { return game->getGameState() == 2; }, 2));
    EXPECT_GE(game->getLiveBalls(), 1);
    EXPECT_NE(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
}

TEST_F(BreakOutTest, ThePayoutAndTheBestScore) {
    struct Case {
        int score, best, coins;
        bool stored;
    };
    for (const Case c : {Case{35, 0, 8, true}, Case{3, 0, 0, true}, Case{40, 40, 10, true}, Case{20, 40, 5, false}}) {
        SCOPED_TRACE(c.score);
        startOver();
        store().setIntegerForKey(MiniGameBreakOutScene::kHighScoreKey, c.best);
        MiniGameBreakOutScene* game = open();
        ASSERT_NE(game, nullptr);
        store().setIntegerForKey(MiniGameBreakOutScene::kHighScoreKey, -1);
        game->addScore(c.score - game->getScore());
        game->ToResult();
        step();
        auto* result = findNode<MiniGameResult>(director().getRunningScene());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(shownText(result->getCoinsLabel(), "shuzi2-"), std::to_string(c.coins));
        EXPECT_EQ(store().getIntegerForKey(MiniGameBreakOutScene::kHighScoreKey, 0), c.stored ? c.score : -1);
    }
}

TEST_F(BreakOutTest, ARoundPlayedByDraggingThePaddleEndsInItsResultAndPays) {
    MiniGameBreakOutScene* game = open();
    ASSERT_NE(game, nullptr);
    Plate* plate = game->getPlate();
    // The player keeps the paddle under the first ball, then lets the ball go.
    engine::Point finger(plate->getPositionX(), 30);
    input().touchDown(finger);
    int frames = 0;
    while (game->getGameState() == 0 && frames < 60 * 60) {
        if (frames < 60 * 40) {
            Ball* lowest = nullptr;
            for (Ball* b : balls(game))
                if (!b->isLost && (!lowest || b->getPositionY() < lowest->getPositionY())) lowest = b;
            if (lowest) {
                finger.x += std::clamp(lowest->getPositionX() - plate->getPositionX(), -6.0f, 6.0f);
                input().touchMove(finger);
            }
        } else {
            finger.x = game->getFieldLeft();  // stepping aside
            input().touchMove(finger);
        }
        step();
        ++frames;
    }
    input().touchUp(finger);
    ASSERT_NE(game->getGameState(), 0) << "the round never ended";
    const int score = game->getScore();
    EXPECT_GT(score, 0);
    step();
    const int before = coins();
    closeGameOverAndResult(findNode<MiniGameGameOver>(director().getRunningScene()));
    stepSeconds(2);
    EXPECT_EQ(coins(), before + static_cast<int>(score * 0.25f));
    EXPECT_EQ(store().getIntegerForKey(MiniGameBreakOutScene::kHighScoreKey, 0), score);
}

TEST_F(BreakOutTest, TheIdSwitchStartsItFromTheHowToPlayPage) {
    setPlayer(80, 1);
    runCaller();
    pushHub();
    globle_GameId = 8;
    ASSERT_TRUE(MiniGameIdSwitch::hasGame(8));
    director().pushScene(MiniGameReminder::scene(8));
    step();
    auto* page = findNode<MiniGameReminder>(runningScene());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getStartItem(), nullptr);
    tapNode(page->getStartItem());
    ASSERT_NE(stepUntilRunning<MiniGameBreakOutScene>(2), nullptr);
    EXPECT_EQ(running<MiniGameBreakOutScene>()->getGameState(), 0);  // no count-down
}

}  // namespace
