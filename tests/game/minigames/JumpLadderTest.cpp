// The ladder game: the starting ladder, jumps and their scores, the scroll after the first
// jump, bombs, the odds of new clouds and the decorations' offsets with scripted draws,
// and the payout.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/LadderProp.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameJumpLadderScene.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// Fixture for the ladder game. Some tests play it over a hub with real taps and frames, others
// create the layer alone and call its methods directly.
class JumpLadderTest : public MiniGameTest {
protected:
    // Game 4 opens at level 12, so the player gets just that level.
    MiniGameJumpLadderScene* play() { return playOverHub<MiniGameJumpLadderScene>(4, 12); }
    // A jump of one or two clouds, pressed and landed.
    void jump(MiniGameJumpLadderScene* game, int steps) {
        tapNode(steps == 1 ? game->getOneStepItem() : game->getTwoStepItem());
        // A quarter of a second lets the jump land, so the next tap finds the buttons enabled
        // again.
        stepSeconds(0.25);
    }
    bool gameOverShown() { return findNode<MiniGameGameOver>(director().getRunningScene()) != nullptr; }
};

TEST_F(JumpLadderTest, TheLadderStartsWithABareCloudFourCollectiblesAndABomb) {
    MiniGameJumpLadderScene* game = MiniGameJumpLadderScene::create();
    // The layer is not put in a scene here, so this reference is what keeps it alive for the test.
    engine::RefPtr<MiniGameJumpLadderScene> keep(game);
    ASSERT_EQ(game->getClouds()->count(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        LadderProp* cloud = game->cloudAt(i);
        const int kind = cloud->propKind;
        if (i == 0) EXPECT_EQ(kind, LadderProp::kNothing);
        if (i >= 1 && i <= 4) EXPECT_TRUE(kind >= 1 && kind <= 10);
        if (i == 5) EXPECT_EQ(kind, LadderProp::kBomb);
        // The clouds are still invisible because no frame has run since the layer was created.
        EXPECT_EQ(cloud->getOpacity(), 0);
        // Each rung is 62 to the right and 44 up. On a height of 480 the first cloud is at y 144
        // and the sixth at 144 + 5 * 44 = 364.
        EXPECT_FLOAT_EQ(cloud->getPositionX(), cloud->getContentSize().width * 0.6f + 62.0f * i);
        EXPECT_FLOAT_EQ(cloud->getPositionY(), 480 * 0.3f + 44.0f * i);
    }
    EXPECT_EQ(game->getPerson()->getPosition(), game->cloudAt(0)->getPosition());
    EXPECT_EQ(game->getCurrentCloud(), 0);
    // The last cloud built is the bomb, so the count towards the next one begins at zero.
    EXPECT_EQ(game->getCloudsSinceBomb(), 0);
    EXPECT_EQ(game->getDecorations()->count(), 2u);
}

TEST_F(JumpLadderTest, TheFirstJumpMovesThePersonAndLaterJumpsScrollTheWorldAndScoreTheirLength) {
    MiniGameJumpLadderScene* game = play();
    const engine::Point start = game->getPerson()->getPosition();
    // Kept by reference because this cloud is scrolled out and removed further down, and the test
    // still asks for its parent then.
    engine::RefPtr<LadderProp> first(game->cloudAt(1));
    jump(game, 1);
    EXPECT_EQ(game->getScore(), 1);
    // The first jump is the one that moves the person by a rung; the world stands still.
    EXPECT_NEAR(game->getPerson()->getPositionX(), start.x + 62, 1e-3);
    EXPECT_NEAR(game->getPerson()->getPositionY(), start.y + 44, 1e-3);
    EXPECT_EQ(game->getClouds()->count(), 6u);
    EXPECT_EQ(game->cloudAt(game->getCurrentCloud()), first.get());

    // A two-cloud jump: the person stays, everything else moves by two rungs.
    const engine::Point person = game->getPerson()->getPosition();
    // The person is on cloud 1 after the first jump, so a two-cloud jump lands on cloud 3.
    engine::RefPtr<LadderProp> target(game->cloudAt(3));
    const engine::Point cloudBefore = target->getPosition();
    auto* decoration = static_cast<engine::Sprite*>(game->getDecorations()->objectAtIndex(0));
    const engine::Point decorationBefore = decoration->getPosition();
    const engine::Point midBefore = game->getMidground()->getPosition();
    jump(game, 2);
    EXPECT_EQ(game->getScore(), 3);
    EXPECT_NEAR(game->getPerson()->getPositionX(), person.x, 1e-3);
    EXPECT_NEAR(game->getPerson()->getPositionY(), person.y, 1e-3);
    // Two rungs are 2 * 62 = 124 across and 2 * 44 = 88 down.
    EXPECT_NEAR(target->getPositionX(), cloudBefore.x - 124, 1e-3);
    EXPECT_NEAR(target->getPositionY(), cloudBefore.y - 88, 1e-3);
    EXPECT_NEAR(decoration->getPositionX(), decorationBefore.x - 124, 1e-3);
    EXPECT_NEAR(game->getMidground()->getPositionY(), midBefore.y - 88, 1e-3);
    // Removing the lowest clouds shifts the indexes, so the current index has to be moved along
    // with them to name the same cloud.
    EXPECT_EQ(game->cloudAt(game->getCurrentCloud()), target.get());
    // The two lowest clouds have scrolled out of the window and gone; two new ones came in.
    EXPECT_EQ(game->getClouds()->count(), 6u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_LT(target->getPositionX(), person.x + 1);

    // Over the bomb at the sixth cloud: only the cloud landed on counts.
    jump(game, 1);
    ASSERT_EQ(game->cloudAt(game->getCurrentCloud() + 1)->propKind, LadderProp::kBomb);
    jump(game, 2);
    EXPECT_FALSE(game->getBombHit());
    // 1 + 2 + 1 + 2: a jump scores its length, and the bomb passed over neither adds nor ends
    // anything.
    EXPECT_EQ(game->getScore(), 6);
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 4);
}

TEST_F(JumpLadderTest, ABombEndsPlayEighteenFramesAfterTheLandingAndTheButtonsDoNothingMore) {
    MiniGameJumpLadderScene* game = play();
    // Four single jumps lead to cloud 4, right below the bomb at cloud 5.
    for (int i = 0; i < 4; ++i) jump(game, 1);
    EXPECT_EQ(game->getScore(), 4);
    tapNode(game->getOneStepItem());
    // The press disables the button at once, so a second tap cannot start another jump in mid-air.
    EXPECT_FALSE(game->getOneStepItem()->isEnabled());
    stepUntil([&] { return game->getBombHit(); }, 1);
    ASSERT_TRUE(game->getBombHit());
    EXPECT_EQ(effectsPlayed("WhackBoo_boom.mp3"), 1);
    EXPECT_FALSE(game->cloudAt(game->getCurrentCloud())->isVisible());
    // The button is enabled again after the landing, so it is the bomb flag that must hold off the
    // two taps below.
    EXPECT_TRUE(game->getOneStepItem()->isEnabled());
    const int cloud = game->getCurrentCloud();
    tapNode(game->getOneStepItem());
    tapNode(game->getTwoStepItem());
    step(16);
    EXPECT_EQ(game->getCurrentCloud(), cloud);
    EXPECT_EQ(game->getGameState(), 0);
    // The counter stood at 1 when the bomb was first seen, and 16 more frames make 17. The next
    // frame is the eighteenth and ends play.
    EXPECT_EQ(game->getBombFrames(), 17);
    step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_TRUE(gameOverShown());
    // Landing on the bomb adds no point to the four already scored.
    EXPECT_EQ(game->getScore(), 4);
}

TEST_F(JumpLadderTest, ABombInTheLastFramesLeavesTheEndToTheClock) {
    MiniGameJumpLadderScene* game = play();
    for (int i = 0; i < 4; ++i) jump(game, 1);
    while (game->getFrameCount() < 2680) step();
    // Play lasts 2700 frames. A jump pressed around frame 2680 lands too late for the bomb's 18
    // frames to fit in before the clock runs out.
    tapNode(game->getOneStepItem());
    stepUntil([&] { return game->getBombHit(); }, 1);
    step(30);
    // The 30 frames run past the end, yet the count stays at 2700: the clock has stopped the game.
    EXPECT_EQ(game->getFrameCount(), 2700);
    EXPECT_LT(game->getBombFrames(), 18);
    std::vector<MiniGameGameOver*> panels;
    minigame_testing::findNodes<MiniGameGameOver>(director().getRunningScene(), panels);
    // Two endings were under way, but just one may put up its panel.
    EXPECT_EQ(panels.size(), 1u);
}

TEST_F(JumpLadderTest, NewCloudsCarryABombByTheCloudsSinceTheLastOne) {
    MiniGameJumpLadderScene* game = MiniGameJumpLadderScene::create();
    engine::RefPtr<MiniGameJumpLadderScene> keep(game);
    struct Case {
        long r;
        bool bomb;
        int since;  // after the new cloud
    };
    // The cases share one game, so their order matters: each starts from the count the one before
    // left. After 2 plain clouds a draw of 19 gives a bomb and 20 does not; after 3, 29 does and
    // 30 does not; after 7, 49 does. Right after a bomb, or one cloud later, even a draw of 0
    // gives none.
    const Case cases[] = {
        {0, false, 1},  {99, false, 2}, {20, false, 3}, {29, true, 0},  {0, false, 1},  {0, false, 2},
        {19, true, 0},  {0, false, 1},  {0, false, 2},  {50, false, 3}, {30, false, 4}, {30, false, 5},
        {30, false, 6}, {50, false, 7}, {49, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " since " << game->getCloudsSinceBomb());
        // The odds' draw, then a plain cloud's two pictures and its collectible.
        engine::Random::scriptLrand48(c.bomb ? std::vector<long>{c.r} : std::vector<long>{c.r, 0, 0, 0});
        game->addPropActor();
        auto* cloud = static_cast<LadderProp*>(game->getClouds()->lastObject());
        EXPECT_EQ(cloud->propKind == LadderProp::kBomb, c.bomb);
        // The scripted draw of 0 for the collectible gives the first kind, 1.
        if (!c.bomb) EXPECT_EQ(cloud->propKind, 1);
        EXPECT_EQ(game->getCloudsSinceBomb(), c.since);
    }
}

TEST_F(JumpLadderTest, ADecorationThatScrolledOutComesBackAtTheTopRightWithSignedOffsets) {
    MiniGameJumpLadderScene* game = MiniGameJumpLadderScene::create();
    engine::RefPtr<MiniGameJumpLadderScene> keep(game);
    auto* gone = static_cast<engine::Sprite*>(game->getDecorations()->objectAtIndex(0));
    // One point beyond its own width to the left of the edge, so the decoration counts as scrolled
    // out.
    gone->setPositionX(-gone->getContentSize().width - 1);
    // 5 x 500000000 wraps to -1794967296 (remainder -6); 10 x 214748365 wraps to
    // -2147483646 (remainder -2).
    engine::Random::scriptLrand48({0, 500000000, 214748365});
    // Called directly, so no other part of the game takes a draw from the script.
    game->updateBeiJingDaoju(1);
    // One was removed and one added, so the count alone would not show the exchange; the parent
    // check and the last object do.
    ASSERT_EQ(game->getDecorations()->count(), 2u);
    EXPECT_EQ(gone->getParent(), nullptr);
    auto* fresh = static_cast<engine::Sprite*>(game->getDecorations()->lastObject());
    // A remainder in C++ keeps the sign of the dividend, so the wrapped products pull the
    // decoration back: 320 + 20 - 6 = 334 across and 480 + 40 - 2 = 518 up.
    EXPECT_FLOAT_EQ(fresh->getPositionX(), 320 + 20 - 6);
    EXPECT_FLOAT_EQ(fresh->getPositionY(), 480 + 40 - 2);
}

TEST_F(JumpLadderTest, ThePayout) {
    // 120 and 121 points both pay 16 coins: a single extra point need not bring another coin.
    for (const auto& [points, coins] : {std::pair{70, 9}, std::pair{120, 16}, std::pair{121, 16}}) {
        SCOPED_TRACE(points);
        startOver();
        // The game's globals outlive a round, so they are cleared to keep one case's payment out
        // of the next.
        resetMiniGameGlobals();
        expectPayout(play(), points, coins, MiniGameJumpLadderScene::kHighScoreKey, points);
    }
}

}  // namespace
