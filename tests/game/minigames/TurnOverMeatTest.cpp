// The turn-the-meat game: the pans and the steak's first pan, which arrows count, the three
// flip kinds with their peaks and landings, the next rest's arrow, the hit pictures' lock,
// the sizzle, the time out, and the payout, with scripted draws.
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/Meat.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameTurnOverMeatScene.h"
#include "minigames/Pan.h"

#include <algorithm>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// createRandomInt(1, 4) draws modulo 5: the draw itself for 1 to 4.
class TurnOverMeatTest : public MiniGameTest {
protected:
    // The steak in pan `pan`, play started.
    MiniGameTurnOverMeatScene* play(int pan) {
        // Scripted before the scene is built, because building it draws the steak's first pan.
        // Only 1 to 4 work as `pan`: a 0 would be drawn again.
        engine::Random::scriptArc4random({static_cast<std::uint32_t>(pan)});
        MiniGameTurnOverMeatScene* game = playOverHub<MiniGameTurnOverMeatScene>(5, 1);
        // Back to the first frames of the steak's first rest.
        if (game) game->getMeat()->restFrames = 0;
        return game;
    }
    // Frames until the steak has landed again; the highest it rose above `baseY`.
    float jumpPeak(Meat* meat, float baseY) {
        // The height is sampled inside the condition, once per check, so the wait itself does the
        // measuring. The steak must already be in the air when this is called, or the wait ends at
        // once with no peak.
        float peak = 0;
        stepUntil(
            [&] {
                peak = std::max(peak, meat->getPositionY() - baseY);
                return meat->isLanded;
            },
            3);
        return peak;
    }
    // Compares textures, not names: the cache hands out one texture per path, so the same pointer
    // means the same picture.
    static bool shows(engine::Sprite* sprite, const char* file) {
        return sprite->getTexture() ==
               engine::TextureCache::instance().addImage(std::string("MiniGames/TurnOverMeat/") + file);
    }
};

TEST_F(TurnOverMeatTest, FourPansInARowAndTheSteakRestingInTheDrawnPan) {
    engine::Random::scriptArc4random({3});
    // Built without being run in a scene, so this reference is what keeps it alive.
    engine::RefPtr<MiniGameTurnOverMeatScene> game(MiniGameTurnOverMeatScene::create());
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        Pan* pan = game->panAt(p);
        ASSERT_NE(pan, nullptr);
        EXPECT_EQ(pan->getTag(), 10 + p);
        // Centres of four columns 80 wide: 40, 120, 200 and 280 across the 320 points.
        EXPECT_FLOAT_EQ(pan->fireSprite->getPositionX(), 80.0f * p - 40);
        EXPECT_FLOAT_EQ(pan->fireSprite->getPositionY(), 480 * 0.33f);
        // The pan stands on its fire, higher by the fire picture's height.
        EXPECT_FLOAT_EQ(pan->panSprite->getPositionY(), 480 * 0.33f + pan->fireSprite->getContentSize().height);
        ASSERT_NE(game->arrowAt(p), nullptr);
        EXPECT_FLOAT_EQ(game->arrowAt(p)->getPositionX(), 80.0f * p - 40);
    }
    Meat* meat = game->getMeat();
    EXPECT_EQ(meat->currentPan, 3);
    EXPECT_TRUE(meat->isLanded);
    EXPECT_FLOAT_EQ(meat->getPositionX(), game->panAt(3)->panSprite->getPositionX());
    // The steak lies a little above the pan's own position, by 8% of the pan's height.
    EXPECT_FLOAT_EQ(meat->getPositionY(), game->getFirstPanPos().y + game->getPanSize().height * 0.08f);
    // The hit pictures exist from the start but stay hidden until a hit.
    EXPECT_FALSE(game->getScoreSprite()->isVisible());
    EXPECT_FALSE(game->getPraiseSprite()->isVisible());
}

TEST_F(TurnOverMeatTest, OnlyTheSteaksPanArrowWhileItLiesThereScoresEveryPressClicks) {
    MiniGameTurnOverMeatScene* game = play(2);
    Meat* meat = game->getMeat();
    tapNode(game->arrowAt(1));
    tapNode(game->arrowAt(3));
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_FALSE(game->getIsFlipPending());
    // The rest ends on its 24th frame: the idle hop leaves the pan.
    step(Meat::kRestFrames);
    // In the air even the right arrow scores nothing. The three presses so far, two on wrong pans
    // and one too late, still click.
    ASSERT_FALSE(meat->isLanded);
    tapNode(game->arrowAt(2));
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(effectsPlayed("button.wav"), 3);
    // The hop takes 78 frames, its first one included; then the steak rests in the same
    // pan again.
    step(76);
    // 1 + 76 frames make 77, one short of the landing.
    EXPECT_FALSE(meat->isLanded);
    step();
    EXPECT_TRUE(meat->isLanded);
    EXPECT_EQ(meat->currentPan, 2);
    // A hit takes two draws in this order: the pan to land in, then the number that picks the
    // praise picture.
    engine::Random::scriptArc4random({2, 0});
    tapNode(game->arrowAt(2));
    EXPECT_EQ(game->getScore(), 10);
    EXPECT_TRUE(game->getIsFlipPending());
    EXPECT_EQ(effectsPlayed("button.wav"), 4);
}

// A flip across one pan rises 84, and each further pan adds 42: 1 to 4 crosses three and reaches
// 84 + 2 x 42 = 168. A flip back into the same pan rises 126, as high as one across two pans.
TEST_F(TurnOverMeatTest, TheThreeFlipKindsRiseByThePansCrossedAndLandInTheTargetPan) {
    struct Case {
        int from, to;
        int kind;
        float peak;
    } cases[] = {
        {2, 2, Meat::kSamePan, 126}, {1, 2, Meat::kRight, 84},  {1, 4, Meat::kRight, 168},
        {4, 2, Meat::kLeft, 126},    {3, 1, Meat::kLeft, 126},  {4, 3, Meat::kLeft, 84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Each case opens a new round, so its score starts from 0 and one hit must make it exactly
        // 10.
        startOver();
        resetMiniGameGlobals();
        MiniGameTurnOverMeatScene* game = play(c.from);
        Meat* meat = game->getMeat();
        const engine::Point start = meat->getPosition();
        engine::Random::scriptArc4random({static_cast<std::uint32_t>(c.to), 0});
        tapNode(game->arrowAt(c.from));
        EXPECT_EQ(meat->flipKind, c.kind);
        EXPECT_EQ(game->getScore(), 10);
        // The press only chooses the flip; the first frame after it shows the flip's own first
        // picture and takes the steak off the pan, which jumpPeak needs.
        step();
        EXPECT_TRUE(shows(meat, c.kind == Meat::kSamePan ? "meet1_1.png" : (c.kind == Meat::kRight ? "meet2_1.png" : "meet3_1.png")));
        EXPECT_NEAR(jumpPeak(meat, start.y), c.peak, 1e-3);
        EXPECT_EQ(meat->currentPan, c.to);
        // Landing clears both the kind and the pending mark, which makes the steak ready for the
        // next press.
        EXPECT_EQ(meat->flipKind, Meat::kIdle);
        EXPECT_FALSE(game->getIsFlipPending());
        EXPECT_NEAR(meat->getPositionX(), game->panAt(c.to)->panSprite->getPositionX(), 1e-2);
        EXPECT_NEAR(meat->getPositionY(), start.y, 1e-3);
        // Whatever the flip, the steak lies in the pan with the same picture.
        EXPECT_TRUE(shows(meat, "meet1_1.png"));
    }
}

// Left alone, the steak hops as high as a flip across one pan but comes down where it was.
TEST_F(TurnOverMeatTest, TheIdleHopPeaksAt84AndTheNextRestWantsTheNewPansArrow) {
    MiniGameTurnOverMeatScene* game = play(1);
    Meat* meat = game->getMeat();
    const float baseY = meat->getPositionY();
    step(Meat::kRestFrames);
    EXPECT_NEAR(jumpPeak(meat, baseY), 84, 1e-3);
    EXPECT_EQ(meat->currentPan, 1);

    engine::Random::scriptArc4random({3, 0});
    tapNode(game->arrowAt(1));
    // Right after the press the steak still counts as landed, so the take-off is awaited first;
    // otherwise the wait for the landing would end at once.
    ASSERT_TRUE(stepUntil([&] { return !meat->isLanded; }, 1));
    ASSERT_TRUE(stepUntil([&] { return meat->isLanded; }, 2));
    ASSERT_EQ(meat->currentPan, 3);
    // The steak has moved from pan 1 to pan 3, so the arrow that scored before is now a wrong one
    // and the score stays at 10.
    tapNode(game->arrowAt(1));
    EXPECT_EQ(game->getScore(), 10);
    // Drawing the pan the steak already lies in is a valid result and gives the same-pan flip.
    engine::Random::scriptArc4random({3, 0});
    tapNode(game->arrowAt(3));
    EXPECT_EQ(game->getScore(), 20);
    EXPECT_EQ(meat->flipKind, Meat::kSamePan);
}

TEST_F(TurnOverMeatTest, TheHitPicturesShow48FramesAndASecondHitMeanwhileScoresWithoutNewOnes) {
    MiniGameTurnOverMeatScene* game = play(2);
    Meat* meat = game->getMeat();
    // createRandomInt(0, 90) below 30 shows "cool.png", else "Perfect.png".
    engine::Random::scriptArc4random({2, 40});
    tapNode(game->arrowAt(2));
    engine::Sprite* praise = game->getPraiseSprite();
    engine::Sprite* points = game->getScoreSprite();
    EXPECT_TRUE(praise->isVisible());
    EXPECT_TRUE(points->isVisible());
    EXPECT_TRUE(shows(praise, "Perfect.png"));
    EXPECT_EQ(points->getPosition(), game->panAt(2)->panSprite->getPosition());
    // The praise starts fully transparent although it is visible, and the points start on the pan.
    EXPECT_EQ(praise->getOpacity(), 0);
    step(24);
    // Halfway through the 48 frames the points have risen more than 30.
    EXPECT_GT(points->getPositionY(), game->panAt(2)->panSprite->getPositionY() + 30);

    // Back in the same pan 78 frames later, within the pictures' 48 frames? No: they end
    // first; a hit in the next rest shows them anew. Two presses in one rest: the second
    // scores, the pictures stay as the first one made them.
    ASSERT_TRUE(stepUntil([&] { return meat->isLanded; }, 2));
    EXPECT_FALSE(game->getIsEffectOn());
    EXPECT_FALSE(praise->isVisible());
    // The praise is back at its starting height, 288, ready for the next hit.
    EXPECT_FLOAT_EQ(praise->getPositionY(), 480 * 0.6f);
    engine::Random::scriptArc4random({2, 10});
    tapNode(game->arrowAt(2));
    EXPECT_TRUE(shows(praise, "cool.png"));
    // 40 would pick "Perfect.png", so "cool.png" still showing below proves that the second hit
    // left the pictures alone. Its points do count: 10 + 10 + 10 = 30.
    engine::Random::scriptArc4random({2, 40});
    tapNode(game->arrowAt(2));
    EXPECT_EQ(game->getScore(), 30);
    EXPECT_TRUE(shows(praise, "cool.png"));
    step(47);
    EXPECT_TRUE(game->getIsEffectOn());
    step();
    EXPECT_FALSE(game->getIsEffectOn());
    EXPECT_FALSE(points->isVisible());
}

TEST_F(TurnOverMeatTest, AHitSizzlesItsPanFor23Frames) {
    MiniGameTurnOverMeatScene* game = play(4);
    Pan* pan = game->panAt(4);
    // The steak is sent to pan 1, which shows that the pan it was hit in sizzles, not the one it
    // flies to.
    engine::Random::scriptArc4random({1, 0});
    tapNode(game->arrowAt(4));
    EXPECT_TRUE(pan->isSizzling);
    EXPECT_FALSE(game->panAt(1)->isSizzling);
    step(5);
    EXPECT_FALSE(shows(pan->panSprite, "guo_1.png"));
    step(17);
    // 5 + 17 = 22 frames are over; the 23rd ends the sizzle and brings the resting picture back.
    EXPECT_TRUE(pan->isSizzling);
    step();
    EXPECT_FALSE(pan->isSizzling);
    EXPECT_TRUE(shows(pan->panSprite, "guo_1.png"));
}

TEST_F(TurnOverMeatTest, TimeOutEndsPlayAndFreezesTheSteakAndTheArrows) {
    MiniGameTurnOverMeatScene* game = play(1);
    // Opening the round has already used some frames, so they are taken off. This stops on frame
    // 2699, with play still on; the 2700th ends it.
    step(2699 - game->getFrameCount());
    EXPECT_EQ(game->getGameState(), 0);
    step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_NE(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
    const engine::Point at = game->getMeat()->getPosition();
    const int clicks = effectsPlayed("button.wav");
    // Calls the arrows' handler straight, without a touch, so the handler itself must refuse once
    // play is over: no click and no score.
    for (int p = 1; p <= 4; ++p) game->TouchTurnOverArrow(game->arrowAt(p));
    step(100);
    EXPECT_EQ(game->getMeat()->getPosition(), at);
    EXPECT_EQ(effectsPlayed("button.wav"), clicks);
    EXPECT_EQ(game->getScore(), 0);
}

// A stored best gives way only to a higher score: 250 replaces 0, but leaves 300 as it is, and an
// equal score changes nothing. A round without points pays 0.
TEST_F(TurnOverMeatTest, ThePayoutEqualsTheScoreAndOnlyABetterScoreIsStored) {
    struct Case {
        int best, points, stored;
    } cases[] = {{0, 250, 250}, {300, 250, 300}, {250, 250, 250}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " over " << c.best);
        startOver();
        resetMiniGameGlobals();
        // The old best goes in after the fresh start and before the round opens.
        store().setIntegerForKey(MiniGameTurnOverMeatScene::kHighScoreKey, c.best);
        expectPayout(play(1), c.points, c.points, MiniGameTurnOverMeatScene::kHighScoreKey, c.stored);
    }
}

}  // namespace
