// The change-colour game: grid sizes by stage, dealing quotas, the change-all and locked
// tiles, taps on a shared edge, the win and the next stage, and the payout.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/Photo.h"
#include "minigames/WinEffect.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// The fixture opens the game over the hub and reads the tiles straight from its photo array, so a
// test can find a tile by cell, count tiles of a kind or tap them towards one picture. Tests that
// need a known layout call deal() first, which fixes the random draws; the others take whatever
// the fixture's start dealt. Tile pointers belong to the current grid, so look them up again after
// each deal.
class ChangeColorTest : public MiniGameTest {
protected:
    MiniGameChangeColorScene* play() { return playOverHub<MiniGameChangeColorScene>(2, 12); }
    static std::vector<Photo*> tiles(MiniGameChangeColorScene* game) {
        std::vector<Photo*> out;
        engine::Array* photos = game->getPhotos();
        for (std::size_t i = 0; i < photos->count(); ++i) out.push_back(static_cast<Photo*>(photos->objectAtIndex(i)));
        return out;
    }
    // The array runs row by row from row 0, so in a grid of 4 the cell at row 2, column 3 is index
    // 2 * 4 + 3 = 11. The grid size is read at the call, so deal the wanted stage first.
    static Photo* tileAt(MiniGameChangeColorScene* game, int row, int col) {
        return tiles(game)[static_cast<std::size_t>(row * game->getGridSize() + col)];
    }
    static int count(MiniGameChangeColorScene* game, int kind) {
        int n = 0;
        for (Photo* tile : tiles(game)) n += tile->photoKind == kind;
        return n;
    }
    // Taps every tile that keeps the grid from showing `target` everywhere.
    void solveTowards(MiniGameChangeColorScene* game, int target) {
        // A change-all tile is passed over because one tap on it would solve the grid by itself,
        // and a locked tile because a tap leaves it as it is. A plain tile swaps between the
        // grid's two pictures, so one tap on each wrong tile is enough.
        for (Photo* tile : tiles(game))
            if (tile->photoKind != Photo::kChangeAll && tile->photoKind != Photo::kLocked && tile->pictureId != target)
                tapNode(tile);
    }
    // Deals the grid of `stage` with the arc4random draws scripted (the tiles' own draws follow).
    void deal(MiniGameChangeColorScene* game, int stage, const std::vector<std::uint32_t>& draws) {
        // The stage goes in before ChangMatrix, which takes the grid size from it, and the draws
        // are scripted right before the deal that uses them up in order.
        game->setStage(stage);
        engine::Random::scriptArc4random(draws);
        game->ChangMatrix();
        // A new grid starts small and grows to full size. Stopping that action alone would leave
        // it shrunk, so the scale is set to 1 by hand and taps land on full-sized tiles.
        game->stopAllActions();
        game->setScale(1);
    }
};

TEST_F(ChangeColorTest, TheGridGrowsByStageAndStage1HasNoSpecialTile) {
    MiniGameChangeColorScene* game = MiniGameChangeColorScene::create();
    // This game is never added to a scene, so the reference held here keeps it alive through the
    // repeated deals.
    engine::RefPtr<MiniGameChangeColorScene> keep(game);
    EXPECT_EQ(game->getGridSize(), 2);
    EXPECT_EQ(count(game, Photo::kPictureA), game->getMaxA());
    EXPECT_EQ(count(game, Photo::kPictureB), game->getMaxB());
    struct Case {
        int stage, grid;
    };
    // The stages sit on both sides of each change in size: 1 gives 2, 2 to 4 give 3, 5 to 8 give
    // 4, and 9 gives 5, which stage 14 still has.
    for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{4, 3}, Case{5, 4}, Case{8, 4}, Case{9, 5}, Case{14, 5}}) {
        SCOPED_TRACE(c.stage);
        game->setStage(c.stage);
        game->ChangMatrix();
        EXPECT_EQ(game->getGridSize(), c.grid);
        ASSERT_EQ(tiles(game).size(), static_cast<std::size_t>(c.grid * c.grid));
        EXPECT_NE(game->getPhotoA(), game->getPhotoB());
        // The quotas are upper bounds here, since a special tile can take a cell that a picture
        // would have filled. A locked tile has a kind of its own whichever picture it shows, hence
        // the room for one more beside the second quota.
        EXPECT_LE(count(game, Photo::kPictureA), game->getMaxA());
        EXPECT_LE(count(game, Photo::kPictureB) + count(game, Photo::kLocked), game->getMaxB() + 1);
        if (c.stage == 1) EXPECT_EQ(count(game, Photo::kPictureA) + count(game, Photo::kPictureB), 4);
    }
}

TEST_F(ChangeColorTest, AChangeAllTileTakesACellSoOneQuotaStaysShortAndOneTapSolvesTheGrid) {
    MiniGameChangeColorScene* game = play();
    // Pictures 3 and 7, quotas (3, 6), the change-all tile in stage 2 at row 1, column 1.
    deal(game, 2, {3, 7, 80, 2, 1, 1});
    ASSERT_EQ(game->getChangeAllStage(), 2);
    EXPECT_EQ(game->getMaxA(), 3);
    EXPECT_EQ(game->getMaxB(), 6);
    EXPECT_EQ(tileAt(game, 1, 1)->photoKind, Photo::kChangeAll);
    const int a = count(game, Photo::kPictureA);
    const int b = count(game, Photo::kPictureB);
    // The quotas 3 + 6 would fill all nine cells, but the change-all tile holds one. Eight are
    // left, dealt as 3 and 5 or as 2 and 6 depending on the tiles' own draws, so the next check
    // accepts either shortage.
    EXPECT_EQ(a + b, 8);
    EXPECT_TRUE(a < 3 || b < 6);
    tapNode(tileAt(game, 1, 1));
    step();
    EXPECT_TRUE(game->getIsSolved());
    step();
    EXPECT_EQ(game->getScore(), 10);
    // The single tap brings the plain tiles to the second picture drawn, 7, and not to the first.
    for (Photo* tile : tiles(game))
        if (tile->photoKind != Photo::kChangeAll) EXPECT_EQ(tile->pictureId, 7);
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 1);
}

TEST_F(ChangeColorTest, ALockedTileNeverFlipsAndTheGridIsSolvedOnItsPicture) {
    MiniGameChangeColorScene* game = play();
    // Stage 5: pictures 3 and 7, quotas (4, 12), change-all in stage 6, the lock in stage
    // 5 at row 2, column 3.
    deal(game, 5, {3, 7, 80, 6, 5, 2, 3});
    ASSERT_EQ(game->getLockStage(), 5);
    Photo* locked = tileAt(game, 2, 3);
    ASSERT_EQ(locked->photoKind, Photo::kLocked);
    const int picture = locked->pictureId;
    tapNode(locked);
    step(3);
    EXPECT_EQ(locked->pictureId, picture);
    EXPECT_EQ(locked->photoKind, Photo::kLocked);
    // Aiming at the picture the lock does not show brings the 15 plain tiles into line and leaves
    // the locked one as the odd one out, so the grid must stay unsolved. Turning the same 15 back
    // to the lock's picture then solves it.
    const int other = picture == game->getPhotoA() ? game->getPhotoB() : game->getPhotoA();
    solveTowards(game, other);
    step();
    EXPECT_FALSE(game->getIsSolved());
    solveTowards(game, picture);
    step();
    EXPECT_TRUE(game->getIsSolved());
}

TEST_F(ChangeColorTest, ATapOnTheEdgeOfTwoTilesFlipsBoth) {
    MiniGameChangeColorScene* game = play();
    Photo* left = tileAt(game, 0, 0);
    Photo* right = tileAt(game, 0, 1);
    const int leftBefore = left->pictureId;
    const int rightBefore = right->pictureId;
    // Halfway between the two centres lies on the border of both tiles. The tap must reach each of
    // them, not just the first one hit; stage 1 has no special tile, so both can flip.
    const float edgeX = (left->getPositionX() + right->getPositionX()) * 0.5f;
    input().tap(engine::Point(edgeX, left->getPositionY()));
    step();
    EXPECT_NE(left->pictureId, leftBefore);
    EXPECT_NE(right->pictureId, rightBefore);
}

TEST_F(ChangeColorTest, ASolvedGridScoresLightsItsCornersAndGivesWayToTheNextStage) {
    MiniGameChangeColorScene* game = play();
    solveTowards(game, game->getPhotoA());
    step();
    ASSERT_TRUE(game->getIsSolved());
    WinEffect* effect = game->getWinEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isActive);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(game->getScore(), 10);
    const std::array<int, 4> start{1, 2, 1, 2};
    EXPECT_EQ(effect->cornerStates, start);
    // Taps do nothing while the corners light.
    const int shown = tileAt(game, 0, 0)->pictureId;
    tapNode(tileAt(game, 0, 0));
    step(6);
    EXPECT_EQ(tileAt(game, 0, 0)->pictureId, shown);
    EXPECT_EQ(effect->cornerStates, (std::array<int, 4>{2, 1, 2, 1}));
    // With the 6 frames above this makes 29 since the grid was solved, and the stage still holds;
    // the next frame, the 30th, deals stage 2.
    step(23);
    EXPECT_EQ(game->getStage(), 1);
    step();
    EXPECT_EQ(game->getStage(), 2);
    EXPECT_EQ(game->getGridSize(), 3);
    EXPECT_FALSE(game->getIsSolved());
    EXPECT_FLOAT_EQ(game->getScale(), 0.2f);
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(game->getScale(), 1.0f);
    EXPECT_EQ(game->getScore(), 10);
}

TEST_F(ChangeColorTest, TheFrameCountedWinPauseNoOneCallsGivesWayAfterNinetySixFrames) {
    MiniGameChangeColorScene* game = play();
    ASSERT_EQ(game->getStage(), 1);
    const int frames = MiniGameChangeColorScene::kWinPauseFirstFrames + MiniGameChangeColorScene::kWinPauseSecondFrames;
    // The loop makes one call fewer than the pause needs and runs no frames between, so the
    // counter moves by these calls alone: 95 calls leave stage 1 in place, and the 96th deals the
    // next grid and sets the counter back to 0.
    for (int i = 1; i < frames; ++i) game->WinEffectUpdate();
    EXPECT_EQ(game->getStage(), 1);
    EXPECT_EQ(game->getWinPauseFrames(), frames - 1);
    game->WinEffectUpdate();
    EXPECT_EQ(game->getStage(), 2);
    EXPECT_EQ(game->getGridSize(), 3);
    EXPECT_EQ(game->getWinPauseFrames(), 0);
    // One win effect, the new grid's.
    std::vector<WinEffect*> effects;
    minigame_testing::findNodes<WinEffect>(game, effects);
    EXPECT_EQ(effects.size(), 1u);
    // Ordinary frames afterwards must not carry the stage on a second time.
    step(5);
    EXPECT_EQ(game->getStage(), 2);
}

TEST_F(ChangeColorTest, ThePayout) {
    for (const auto& [points, coins] : {std::pair{70, 4}, std::pair{140, 8}, std::pair{150, 8}}) {
        SCOPED_TRACE(points);
        startOver();
        resetMiniGameGlobals();
        // The points are passed both as the amount to add and as the best score expected in the
        // store, which agree because a fresh game starts at 0. The pairs 140 and 150 both pay 8,
        // so ten more points need not bring another coin.
        expectPayout(play(), points, coins, MiniGameChangeColorScene::kHighScoreKey, points);
    }
}

}  // namespace
