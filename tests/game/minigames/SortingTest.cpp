// The sorting game: the boxes and the first stack, the swipe rule by side and box count,
// the start-x test, one swipe per touch and the 15-frame lock, a right sort's play-out and
// a wrong one's blink, boxes opening at 6 and 12 sorts, never four equal items in a row,
// and the payout, with scripted draws.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameSortingScene.h"
#include "minigames/SortActor.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

class SortingTest : public MiniGameTest {
protected:
    MiniGameSortingScene* play() { return playOverHub<MiniGameSortingScene>(6, 1); }
    // A finger from (x, 200) moved by dx and lifted.
    void swipe(float x, float dx) {
        input().touchDown(engine::Point(x, 200));
        input().touchMove(engine::Point(x + dx, 200));
        input().touchUp(engine::Point(x + dx, 200));
    }
    // The side (+1 right, -1 left) whose lower box takes the bottom item.
    static float sideOfBottom(MiniGameSortingScene* game) {
        return game->actorAt(0)->itemId == game->getBoxItemId(0) ? -1.0f : 1.0f;
    }
    // One right sort, played out.
    void sortOne(MiniGameSortingScene* game) {
        swipe(160, 60 * sideOfBottom(game));
        step(MiniGameSortingScene::kLockFrames + 1);
    }
};

TEST_F(SortingTest, FourDifferentBoxesTwoOpenAndAStackOfTheOpenBoxesItems) {
    // Box 0 gets 5; 5 again is drawn anew for box 1 (then 7); box 2 redraws 7 and 5.
    engine::Random::scriptArc4random({5, 5, 7, 7, 5, 9, 11});
    engine::RefPtr<MiniGameSortingScene> game(MiniGameSortingScene::create());
    EXPECT_EQ(game->getBoxItemId(0), 5);
    EXPECT_EQ(game->getBoxItemId(1), 7);
    EXPECT_EQ(game->getBoxItemId(2), 9);
    EXPECT_EQ(game->getBoxItemId(3), 11);
    const engine::Point places[] = {{64, 48}, {256, 48}, {256, 144}, {64, 144}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* box = game->boxAt(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPosition(), places[i]);
        EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
        EXPECT_EQ(box->isVisible(), i < 2);
    }
    ASSERT_EQ(game->getActors()->count(), 4u);
    for (int k = 0; k < 4; ++k) {
        SortActor* actor = game->actorAt(k);
        EXPECT_TRUE(actor->itemId == 5 || actor->itemId == 7);
        EXPECT_FLOAT_EQ(actor->itemPicture->getPositionY(), 96 + 40.0f * k);
    }
}

TEST_F(SortingTest, TheSwipeRuleBySideAndOpenBoxes) {
    struct Case {
        int boxes;
        int itemBox;  // the box whose item is at the bottom
        float dx;
        bool right;
    } cases[] = {
        {2, 0, -40, true},  {2, 0, 40, false}, {2, 1, 40, true},  {2, 1, -40, false},
        {3, 2, 40, true},   {3, 2, -40, false}, {4, 3, -40, true}, {4, 3, 40, false},
        {4, 0, -40, true},  {4, 1, 40, true},  {2, 0, -30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxes << " boxes, item of box " << c.itemBox << ", dx " << c.dx);
        engine::RefPtr<MiniGameSortingScene> game(MiniGameSortingScene::create());
        // Open boxes as many right sorts do.
        for (int b = 2; b < c.boxes; ++b) game->boxAt(b)->setVisible(true);
        while (game->getBoxCount() < c.boxes) {
            // Reach the count through its rule: sorted counts of 6 and 12.
            game->actorAt(0)->itemId = game->getBoxItemId(0);
            game->swipe(engine::Point(160, 200), -40);
            for (int f = 0; f <= MiniGameSortingScene::kLockFrames; ++f) game->ChangeSortArray();
        }
        const int sorted = game->getSortedCount();
        game->actorAt(0)->itemId = game->getBoxItemId(c.itemBox);
        game->swipe(engine::Point(160, 200), c.dx);
        EXPECT_EQ(game->getSortBusy(), c.dx * c.dx > 32 * 32);
        EXPECT_EQ(game->getSortCorrect(), c.right && game->getSortBusy());
        for (int f = 0; f <= MiniGameSortingScene::kLockFrames; ++f) game->ChangeSortArray();
        EXPECT_EQ(game->getSortedCount(), sorted + (c.right && c.dx * c.dx > 32 * 32 ? 1 : 0));
    }
}

TEST_F(SortingTest, ASwipeCountsOnlyFromAStartLeftOf192) {
    MiniGameSortingScene* game = play();
    const float side = sideOfBottom(game);
    swipe(192, 100 * side);
    swipe(250, 100 * side);
    EXPECT_FALSE(game->getSortBusy());
    swipe(191, 100 * side);
    EXPECT_TRUE(game->getSortBusy());
    EXPECT_TRUE(game->getSortCorrect());
}

TEST_F(SortingTest, ARightSortFliesIntoTheBoxAndTheStackMovesDownOneTouchOneSwipe) {
    MiniGameSortingScene* game = play();
    const float side = sideOfBottom(game);
    engine::RefPtr<SortActor> bottom(game->actorAt(0));
    const engine::Point secondAt = game->actorAt(1)->itemPicture->getPosition();
    SortActor* second = game->actorAt(1);
    const engine::Point target = game->getBoxPosition(side < 0 ? 0 : 1);
    // One touch moved twice makes one swipe.
    input().touchDown(engine::Point(160, 200));
    input().touchMove(engine::Point(160 + 50 * side, 200));
    input().touchMove(engine::Point(160 + 100 * side, 200));
    EXPECT_TRUE(game->getSortBusy());
    EXPECT_EQ(effectsPlayed("slRight1.mp3") + effectsPlayed("slRight2.mp3") + effectsPlayed("slRight3.mp3"), 1);
    // The play-out starts on the next frame: its 0.25 s have nearly run when the lock ends.
    step(MiniGameSortingScene::kLockFrames);
    EXPECT_NEAR(bottom->itemPicture->getPositionX(), target.x, 8);
    EXPECT_NEAR(bottom->itemPicture->getPositionY(), target.y, 8);
    EXPECT_LT(bottom->itemPicture->getScale(), 0.2f);
    EXPECT_EQ(game->getActors()->count(), 5u);
    EXPECT_NEAR(second->itemPicture->getPositionY(), secondAt.y - 40, 3);
    // Swipes during the lock do nothing, even with a new touch.
    input().touchUp(engine::Point(160 + 100 * side, 200));
    swipe(160, 100 * side);
    EXPECT_EQ(game->getScore(), 0);
    step();
    EXPECT_FALSE(game->getSortBusy());
    EXPECT_EQ(bottom->getParent(), nullptr);
    EXPECT_EQ(game->getActors()->count(), 4u);
    EXPECT_EQ(game->actorAt(0), second);
    EXPECT_EQ(game->getScore(), 1);
}

TEST_F(SortingTest, AWrongSwipeBlinksTheItemWhichStaysAndCostsOnlyTheLock) {
    MiniGameSortingScene* game = play();
    const float side = sideOfBottom(game);
    SortActor* bottom = game->actorAt(0);
    swipe(160, -100 * side);
    EXPECT_EQ(effectsPlayed("slWrong.mp3"), 1);
    EXPECT_TRUE(game->getSortBusy());
    step();
    EXPECT_EQ(bottom->itemPicture->numberOfRunningActions(), 1u);
    step(MiniGameSortingScene::kLockFrames);
    EXPECT_FALSE(game->getSortBusy());
    EXPECT_EQ(game->actorAt(0), bottom);
    EXPECT_TRUE(bottom->itemPicture->isVisible());
    EXPECT_EQ(game->getScore(), 0);
    sortOne(game);
    EXPECT_EQ(game->getScore(), 1);
}

TEST_F(SortingTest, TheThirdBoxOpensAtSixSortsAndTheFourthAtTwelve) {
    MiniGameSortingScene* game = play();
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // Sort whatever comes by the side of its box.
        const int id = game->actorAt(0)->itemId;
        float dx = 0;
        for (int b = 0; b < game->getBoxCount(); ++b)
            if (game->getBoxItemId(b) == id) dx = (b == 0 || b == 3) ? -60.0f : 60.0f;
        ASSERT_NE(dx, 0);
        swipe(160, dx);
        step(MiniGameSortingScene::kLockFrames + 1);
        EXPECT_EQ(game->getScore(), n);
        EXPECT_EQ(game->getBoxCount(), n < 6 ? 2 : (n < 12 ? 3 : 4));
        EXPECT_EQ(game->boxAt(2)->isVisible(), n >= 6);
        EXPECT_EQ(game->boxAt(3)->isVisible(), n >= 12);
    }
}

TEST_F(SortingTest, TheSameItemNeverComesFourTimesInARow) {
    // Boxes 1, 2, 3, 4; then the stack draws box 0 (a > 50) every time it may.
    std::vector<std::uint32_t> draws = {1, 2, 3, 4};
    for (int i = 0; i < 20; ++i) draws.push_back(99);
    engine::Random::scriptArc4random(draws);
    engine::RefPtr<MiniGameSortingScene> game(MiniGameSortingScene::create());
    // The fourth item: box 0 three times, so the fourth draw is taken again until box 1.
    EXPECT_EQ(game->actorAt(0)->itemId, 1);
    EXPECT_EQ(game->actorAt(2)->itemId, 1);
    engine::Random::scriptArc4random({});
    engine::Random::seedArc4random(3);
    for (int i = 0; i < 200; ++i) game->SortInitOneActor(0);
    int run = 1;
    for (std::size_t i = 1; i < game->getActors()->count(); ++i) {
        run = game->actorAt(static_cast<int>(i))->itemId == game->actorAt(static_cast<int>(i) - 1)->itemId ? run + 1 : 1;
        EXPECT_LE(run, 3) << i;
    }
    EXPECT_LE(game->getSameIdRun(), 3);
}

TEST_F(SortingTest, PointsAndCoins) {
    struct Case {
        int points, coins;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {10, 4}, {25, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        startOver();
        resetMiniGameGlobals();
        expectPayout(play(), c.points, c.coins, MiniGameSortingScene::kHighScoreKey, c.points);
    }
}

}  // namespace
