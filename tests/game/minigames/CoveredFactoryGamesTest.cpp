// The brick, whack and jumper games under a scene pushed over them (the pause scene does
// so): nothing moves while covered, play goes on as it was once it is popped.
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "minigames/Ball.h"
#include "minigames/JumpGameLayer.h"
#include "minigames/Jumper.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameJumpScene.h"
#include "minigames/MiniGameWhackBooLayer.h"

#include <functional>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;

class CoveredFactoryGamesTest : public MiniGameTest {
protected:
    // Pushes a plain scene over the running game for two seconds: `probe` must not change while
    // covered and must change again within a second of the pop.
    void coverAndUncover(const std::function<float()>& probe) {
        director().pushScene(engine::Scene::create());
        step();
        const float covered = probe();
        stepSeconds(2);
        EXPECT_EQ(probe(), covered) << "moved while covered";
        director().popScene();
        step();
        stepSeconds(1);
        EXPECT_NE(probe(), covered) << "did not go on after the cover";
    }
};

TEST_F(CoveredFactoryGamesTest, EachGameStandsStillUnderACoverAndGoesOnAfterIt) {
    engine::Random::seedArc4random(5);
    setPlayer(80, 1);
    runCaller();
    pushHub();
    {
        SCOPED_TRACE("brick game");
        director().pushScene(MiniGameBreakOutScene::scene());
        step();
        auto* game = findNode<MiniGameBreakOutScene>(director().getRunningScene());
        ASSERT_NE(game, nullptr);
        std::vector<Ball*> balls;
        findNodes<Ball>(game, balls);
        ASSERT_FALSE(balls.empty());
        Ball* ball = balls.front();
        ball->setPosition(160, 200);
        ball->velocityX = 1;
        ball->velocityY = 1;
        coverAndUncover([&] { return ball->getPositionX(); });
        EXPECT_EQ(game->getGameState(), 0);
        director().popScene();
        step();
    }
    {
        SCOPED_TRACE("whack game");
        director().pushScene(MiniGameWhackBooLayer::scene());
        step();
        stepSeconds(4.1);
        auto* game = findNode<MiniGameWhackBooLayer>(director().getRunningScene());
        ASSERT_NE(game, nullptr);
        coverAndUncover([&] { return static_cast<float>(game->getFrameCount()); });
        EXPECT_EQ(game->getGameState(), 0);
        director().popScene();
        step();
    }
    {
        SCOPED_TRACE("jumper");
        director().pushScene(MiniGameJumpScene::scene());
        step();
        auto* game = findNode<MiniGameJumpScene>(director().getRunningScene());
        ASSERT_NE(game, nullptr);
        Jumper* jumper = game->getPlayLayer()->getJumper();
        coverAndUncover([&] { return jumper->getPositionY(); });
        EXPECT_EQ(game->getGameState(), 0);
    }
}

}  // namespace
