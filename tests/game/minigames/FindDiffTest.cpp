// The odd-picture game: the odd cell's place and the grid by level, the grid's growth,
// the picture triples (never the same twice running) and the normal picture by level, the
// inclusive hit test with dead gaps, a wrong pick's pause, the swapped sounds, and the
// payout, with scripted draws.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/MiniGameFindDiffScene.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/Picture.h"

#include <string>
#include <vector>

namespace {

using minigame_testing::MiniGameTest;

// The helpers read the cells from the game at the time of the call. A finished pick replaces the
// pictures, so a position or Picture pointer taken earlier does not describe the new grid.
class FindDiffTest : public MiniGameTest {
protected:
    MiniGameFindDiffScene* play() { return playOverHub<MiniGameFindDiffScene>(6, 1); }
    // The child picture's position is used as the touch point without any conversion.
    static engine::Point centreOf(MiniGameFindDiffScene* game, int index) {
        return game->pictureAt(index)->getChildPicture()->getPosition();
    }
    // Textures are compared by pointer, which relies on the cache giving back the same texture for
    // the same path.
    static bool shows(engine::Sprite* sprite, int n) {
        return sprite->getTexture() ==
               engine::TextureCache::instance().addImage("MiniGames/FindDifferences/a" + std::to_string(n) + ".png");
    }
    // A tap on the odd picture, and the pause until the next grid.
    void findOdd(MiniGameFindDiffScene* game) {
        input().tap(centreOf(game, game->getOddIndex()));
        // The full pause is stepped through, so the game takes picks again and the next grid is in
        // place when this returns.
        step(MiniGameFindDiffScene::kPickFrames);
    }
};

// InitPicMatrix gets a 4 by 4 grid in every case, so the level and the scripted draws alone decide
// the expected cell. At level 15 the script is the triple, then 10, then 50 and 25, which must
// give row 2, column 3.
TEST_F(FindDiffTest, TheOddPicturesPlaceByLevel) {
    struct Case {
        int level;
        std::vector<std::uint32_t> place;  // the draws after the triple's (and the mix's)
        int row, column;
    } cases[] = {
        {0, {5, 5}, 1, 1},   {0, {6, 5}, 0, 1},   {2, {50, 6}, 0, 0},  {3, {5, 61}, 1, 0},
        {5, {6, 30}, 0, 2},  {4, {10, 31}, 0, 1}, {6, {90, 1}, 0, 2},  {8, {45, 61}, 1, 0},
        {9, {61, 76}, 0, 0}, {11, {1, 26}, 2, 2}, {10, {31, 25}, 1, 3}, {12, {76, 51}, 0, 1},
        {15, {50, 25}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        engine::RefPtr<MiniGameFindDiffScene> game(MiniGameFindDiffScene::create());
        game->setFindLevel(c.level);
        // The triple's draw must differ from the last triple, or it would be drawn again and use
        // up the first place draw. So 4 is scripted, or 5 when 4 was the last.
        std::vector<std::uint32_t> draws = {game->getLastPairId() == 4 ? 5u : 4u};
        // From level 12 on one more draw is taken between the triple and the place. Without this
        // entry the place draws would be read one position too early.
        if (c.level >= 12) draws.push_back(10);
        draws.insert(draws.end(), c.place.begin(), c.place.end());
        engine::Random::scriptArc4random(draws);
        game->InitPicMatrix(4, 4);
        EXPECT_EQ(game->getOddRow(), c.row);
        EXPECT_EQ(game->getOddColumn(), c.column);
    }
}

TEST_F(FindDiffTest, TheGridGrowsOnThe3rd6th9thAnd12thFindAndTheDifferenceGetsSubtler) {
    MiniGameFindDiffScene* game = play();
    struct Grid {
        int rows, columns;
    };
    // The picture count is checked along with the two dimensions, so pictures left over from the
    // smaller grid would show up.
    auto expectGrid = [&](Grid g) {
        EXPECT_EQ(game->getGridRows(), g.rows);
        EXPECT_EQ(game->getGridColumns(), g.columns);
        EXPECT_EQ(static_cast<int>(game->getPictures()->count()), g.rows * g.columns);
    };
    expectGrid({2, 2});
    // Fourteen finds cross all four growth steps and leave two finds more on the largest grid.
    for (int find = 1; find <= 14; ++find) {
        SCOPED_TRACE(find);
        findOdd(game);
        EXPECT_EQ(game->getScore(), 2 * find);
        EXPECT_EQ(game->getFindLevel(), find);
        if (find < 3) expectGrid({2, 2});
        else if (find < 6) expectGrid({2, 3});
        else if (find < 9) expectGrid({3, 3});
        else if (find < 12) expectGrid({3, 4});
        else expectGrid({4, 4});
        // The odd picture is the triple's third; the others its second, then its first.
        const int triple = 3 * (game->getLastPairId() + 1);
        // With a last pair id of 2 the triple's third picture is a9. The others then show a8 up to
        // find 5, a7 from find 6 to 11, and either of the two from find 12.
        EXPECT_TRUE(shows(game->pictureAt(game->getOddIndex())->getChildPicture(), triple));
        // Cell 0 stands for the normal pictures unless it is the odd one itself, and then cell 1
        // does.
        const int other = game->getOddIndex() == 0 ? 1 : 0;
        engine::Sprite* normal = game->pictureAt(other)->getChildPicture();
        if (find < 6) EXPECT_TRUE(shows(normal, triple - 1));
        else if (find < 12) EXPECT_TRUE(shows(normal, triple - 2));
        else EXPECT_TRUE(shows(normal, triple - 1) || shows(normal, triple - 2));
    }
    // Each of the 14 right picks plays touchWrong.mp3.
    EXPECT_EQ(effectsPlayed("touchWrong.mp3"), 14);
    EXPECT_EQ(effectsPlayed("touchCorrect.mp3"), 0);
}

// The first half scripts a repeated draw exactly, and the second runs 50 seeded changes to look
// for a repeat between neighbouring grids.
TEST_F(FindDiffTest, TwoGridsInARowNeverShareATriple) {
    engine::RefPtr<MiniGameFindDiffScene> game(MiniGameFindDiffScene::create());
    const int last = game->getLastPairId();
    // The same triple drawn twice is drawn again.
    engine::Random::scriptArc4random({static_cast<std::uint32_t>(last), static_cast<std::uint32_t>(last),
                                      static_cast<std::uint32_t>((last + 3) % 8), 50, 5});
    // Both repeats of the last id must be passed over before the third draw is taken. With a last
    // id of 6 that one is (6 + 3) % 8 = 1, and 50 and 5 are left to place the odd picture.
    game->ChangMatrixStyle();
    EXPECT_EQ(game->getLastPairId(), (last + 3) % 8);
    engine::Random::seedArc4random(5);
    for (int i = 0; i < 50; ++i) {
        const int before = game->getLastPairId();
        game->ChangMatrixStyle();
        EXPECT_NE(game->getLastPairId(), before);
    }
}

TEST_F(FindDiffTest, APickCountsInclusiveOfTheEdgesAndTheGapsAreDead) {
    MiniGameFindDiffScene* game = play();
    const engine::Size size = game->getPictureSize();
    // Picture 0 is the lower left one, picture 1 above it (10 points of gap).
    const int miss = game->getOddIndex() == 0 ? 1 : 0;
    // Working from a wrong picture makes an accepted tap show up as the correct/wrong sound and
    // the marker, while a tap in a gap leaves no trace.
    const engine::Point centre = centreOf(game, miss);
    // Five points past an edge is the middle of the 10 point gap. Picture 0 is left upwards and
    // picture 1 downwards, so both vertical taps land in the gap between these two.
    const engine::Point gaps[] = {centre + engine::Point(size.width / 2 + 5, 0),
                                  centre + engine::Point(0, miss == 0 ? size.height / 2 + 5 : -size.height / 2 - 5)};
    for (const engine::Point& gap : gaps) {
        input().tap(gap);
        EXPECT_FALSE(game->getPickLocked());
    }
    // This is the exact corner, half the width and half the height from the centre: the lower
    // right one for picture 0, the upper right one for picture 1. A hit test that left out its
    // edges would miss it.
    input().tap(centre + engine::Point(size.width / 2, size.height / 2 * (miss == 0 ? -1 : 1)));
    EXPECT_TRUE(game->getPickLocked());
    EXPECT_EQ(effectsPlayed("touchCorrect.mp3"), 1);
    // The marker sits on the picture's centre, not on the touched corner.
    EXPECT_EQ(game->getPickMarker()->getPosition(), centre);
    EXPECT_TRUE(game->getPickMarker()->isVisible());
}

TEST_F(FindDiffTest, AWrongPickCostsTheFortyFramePauseAndBringsANewGridWithoutPoints) {
    MiniGameFindDiffScene* game = play();
    // The reference keeps the picture alive after the grid lets go of it, so its parent can still
    // be asked for below.
    engine::RefPtr<Picture> old(game->pictureAt(0));
    const int miss = game->getOddIndex() == 0 ? 1 : 0;
    input().tap(centreOf(game, miss));
    // Taps during the pause do nothing.
    input().tap(centreOf(game, game->getOddIndex()));
    EXPECT_EQ(game->getScore(), 0);
    // One frame short of the pause the old grid must still be in place, and the single step after
    // it has to unlock, hide the marker and swap the grid all at once.
    step(MiniGameFindDiffScene::kPickFrames - 1);
    EXPECT_TRUE(game->getPickLocked());
    EXPECT_EQ(old->getParent(), game);
    step();
    EXPECT_FALSE(game->getPickLocked());
    EXPECT_FALSE(game->getPickMarker()->isVisible());
    EXPECT_EQ(old->getParent(), nullptr);
    // The level did not rise, so the new grid is 2 by 2 again.
    EXPECT_EQ(game->getPictures()->count(), 4u);
    EXPECT_EQ(game->getFindLevel(), 0);
    // The marker shows again, fully, on the next pick.
    input().tap(centreOf(game, game->getOddIndex()));
    EXPECT_EQ(game->getPickMarker()->getOpacity(), 255);
    // No frame is stepped after the tap, so the points are added by the pick itself and not at the
    // end of the pause.
    EXPECT_EQ(game->getScore(), 2);
}

// The coins and the stored best must both equal the points. Zero is included as the round without
// a single find.
TEST_F(FindDiffTest, ACoinAPoint) {
    for (int points : {0, 2, 36}) {
        SCOPED_TRACE(points);
        startOver();
        resetMiniGameGlobals();
        expectPayout(play(), points, points, MiniGameFindDiffScene::kHighScoreKey, points);
    }
}

}  // namespace
