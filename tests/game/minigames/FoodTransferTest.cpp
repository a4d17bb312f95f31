// The food-transfer game: the catch window, the arms per side, bombs, the belts' ramp, the
// plate patterns, the payout, and a whole round from the hall's gift button to the purse.
#include "HubGamePlayers.h"
#include "MiniGameTest.h"

#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "hall/CH_AddCoinsTipLayer.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "minigames/Cooker.h"
#include "minigames/Dish.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameHubPayout.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameUtil.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::findNodes;
using minigame_testing::MiniGameTest;

// Plays the food-transfer game one step at a time and checks its state after each press. A test
// gets a running game from play(), and those that need known plates empty the field with
// clearPlates() and put their own at chosen heights with placePlate(). Plates ride down towards
// the catch window as step() runs, and a press acts on them in the following step, so the tests
// press, step and then look.
class FoodTransferTest : public MiniGameTest {
protected:
    // The game over a hub, playing once its count-down is over.
    MiniGameFoodTransferScene* play() { return playOverHub<MiniGameFoodTransferScene>(1, 1); }
    static std::vector<Dish*> plates(MiniGameFoodTransferScene* game) {
        std::vector<Dish*> found;
        findNodes<Dish>(game, found);
        return found;
    }
    // An empty field: the next new row is far above the window.
    static void clearPlates(MiniGameFoodTransferScene* game) {
        // plates() hands back a list of its own, so taking a dish out of the tree does not disturb
        // the loop.
        for (Dish* dish : plates(game)) dish->removeFromParentAndCleanup(true);
    }
    static Dish* placePlate(MiniGameFoodTransferScene* game, Dish::LoadKind kind, bool left, float y) {
        Dish* dish = Dish::create(game);
        if (kind == Dish::kFood) dish->load(kind, MiniGameUtil::getFoodTransferPath("food_1.png"));
        if (kind == Dish::kBomb) dish->load(kind, MiniGameUtil::getFoodTransferPath("zd.png"));
        const float beltWidth = game->getBeltSize().width;
        dish->isLeftSide = left;
        // The right belt mirrors the left on a field 320 wide: with a belt 100 wide the plates
        // stand at x = 45 and x = 275.
        dish->setPosition(left ? beltWidth * 0.45f : 320 - beltWidth * 0.45f, y);
        dish->scheduleUpdate();
        game->addChild(dish, 3);
        return dish;
    }
    // buttonOf() takes true for the right button, hence the negation: press(game, true) taps
    // buttonOf(false).
    void press(MiniGameFoodTransferScene* game, bool left) { tapNode(game->buttonOf(!left)); }
};

TEST_F(FoodTransferTest, ALoadedPlateBlinksAndCanBeTakenOnlyInsideTheCatchWindow) {
    MiniGameFoodTransferScene* game = play();
    clearPlates(game);
    const float h = game->getPlateSize().height;
    Dish* food = placePlate(game, Dish::kFood, true, 4 * h);
    Dish* empty = placePlate(game, Dish::kNothing, false, 4 * h);
    // The game may drop a plate from the tree while the loop still reads it, so the test holds
    // both.
    engine::RefPtr<Dish> keepFood(food), keepEmpty(empty);
    bool pressedEarly = false;
    // The loop also ends when the plate leaves the tree untaken; the check for kTaken below then
    // fails instead of the test hanging.
    while (food->getParent() && food->dishState == Dish::kRiding) {
        step();
        const float y = food->getPositionY();
        // The window takes in its lower edge and leaves out its upper: with h = 50, y = 50 and y =
        // 99 blink and y = 100 does not. The state is asked again because the step may just have
        // taken the plate.
        if (food->dishState == Dish::kRiding) EXPECT_EQ(food->isBlinking, y >= h && y < 2 * h) << y;
        EXPECT_FALSE(empty->isBlinking);
        // A press above the window swings the arm, which is up again before the plate
        // reaches the window, and takes nothing.
        if (!pressedEarly && y < 3.5f * h) {
            press(game, true);
            pressedEarly = true;
        }
        // Once that arm is up again, press inside the window.
        if (pressedEarly && food->isBlinking && !game->getCooker()->isArmDown(false)) press(game, true);
    }
    EXPECT_EQ(food->dishState, Dish::kTaken);
    step(20);
    EXPECT_EQ(game->getScore(), 2);
    // Two presses were made, the miss and the catch. Adding up the three files gives 2 whichever
    // of them was played.
    EXPECT_EQ(effectsPlayed("slRight1.mp3") + effectsPlayed("slRight2.mp3") + effectsPlayed("slRight3.mp3"), 2);
}

TEST_F(FoodTransferTest, ThePlatesGlowIsDrawnOverItsLoad) {
    MiniGameFoodTransferScene* game = play();
    for (Dish::LoadKind kind : {Dish::kFood, Dish::kBomb}) {
        Dish* dish = placePlate(game, kind, true, 4 * game->getPlateSize().height);
        ASSERT_NE(dish->foodSprite, nullptr);
        ASSERT_NE(dish->glowSprite, nullptr);
        // Drawn later: a higher z, or the same z and added after.
        const auto drawnAfter = [](const engine::Node* a, const engine::Node* b) {
            return a->getZOrder() != b->getZOrder() ? a->getZOrder() > b->getZOrder()
                                                    : a->getOrderOfArrival() > b->getOrderOfArrival();
        };
        EXPECT_TRUE(drawnAfter(dish->glowSprite, dish->foodSprite)) << kind;
    }
}

TEST_F(FoodTransferTest, EachArmTakesOnePlatePerPressAndIgnoresPressesWhileDownTheSidesApart) {
    MiniGameFoodTransferScene* game = play();
    clearPlates(game);
    const float h = game->getPlateSize().height;
    Dish* first = placePlate(game, Dish::kFood, true, 1.9f * h);
    Dish* second = placePlate(game, Dish::kFood, true, 1.5f * h);
    Dish* right = placePlate(game, Dish::kFood, false, 1.9f * h);
    step();
    ASSERT_TRUE(first->isBlinking && second->isBlinking && right->isBlinking);
    // Both buttons at once, by two fingers.
    input().touchesDown({{0, centreOf(game->buttonOf(false))}, {1, centreOf(game->buttonOf(true))}});
    input().touchesUp({{0, centreOf(game->buttonOf(false))}, {1, centreOf(game->buttonOf(true))}});
    step();
    Cooker* cook = game->getCooker();
    EXPECT_TRUE(cook->isArmDown(false));
    EXPECT_TRUE(cook->isArmDown(true));
    EXPECT_EQ(right->dishState, Dish::kTaken);
    // Either of the two left plates may go, so the sum of the two bools only asks that exactly one
    // did.
    EXPECT_EQ((first->dishState == Dish::kTaken) + (second->dishState == Dish::kTaken), 1);
    EXPECT_EQ(game->getScore(), 4);
    // Holding the button, or pressing it again while the arm is down, does nothing more.
    step(5);
    const int framesDown = cook->leftArmFrames;
    press(game, true);
    step();
    // The counter went on by one. Had the second press started the swing over, it would have
    // fallen back instead.
    EXPECT_EQ(cook->leftArmFrames, framesDown + 1);
    EXPECT_EQ(game->getScore(), 4);
    step(12);
    EXPECT_FALSE(cook->isArmDown(false));
}

// Frames are counted from the step that takes the bomb: 5, then 1 for the food, then 11 make 17,
// and the next one is the 18th.
TEST_F(FoodTransferTest, ATakenBombEndsPlayEighteenFramesLaterAndFoodStillScoresMeanwhile) {
    MiniGameFoodTransferScene* game = play();
    clearPlates(game);
    const float h = game->getPlateSize().height;
    Dish* bomb = placePlate(game, Dish::kBomb, true, 1.9f * h);
    // The food starts higher than the bomb, so it can still be caught while the bomb is counting.
    // 7.5 is 5 steps at 1.5, the belts' opening speed.
    Dish* food = placePlate(game, Dish::kFood, false, 1.95f * h + 7.5f);
    step();
    press(game, true);
    step();
    ASSERT_EQ(bomb->dishState, Dish::kTaken);
    EXPECT_EQ(effectsPlayed("WhackBoo_boom.mp3"), 1);
    EXPECT_EQ(game->getScore(), 0);
    step(5);
    ASSERT_TRUE(food->isBlinking);
    press(game, false);
    step();
    EXPECT_EQ(food->dishState, Dish::kTaken);
    EXPECT_EQ(game->getScore(), 2);
    step(11);
    EXPECT_EQ(game->getGameState(), 0);
    EXPECT_EQ(bomb->bombFrames, 17);
    step();
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_NE(findNode<MiniGameGameOver>(director().getRunningScene()), nullptr);
}

// The bomb is taken at frame 2692, so its 18 frames would run to 2710, past the 2700 at which the
// clock ends play.
TEST_F(FoodTransferTest, ABombTakenInTheLastFramesLeavesTheEndToTheClock) {
    MiniGameFoodTransferScene* game = play();
    while (game->getFrameCount() < 2690) step();
    clearPlates(game);
    const float h = game->getPlateSize().height;
    Dish* bomb = placePlate(game, Dish::kBomb, true, 1.9f * h);
    step();
    press(game, true);
    step();
    ASSERT_EQ(bomb->dishState, Dish::kTaken);
    // Twenty steps are more than the bomb's 18, so a bomb that went on counting after the end
    // would show up here.
    step(20);
    EXPECT_EQ(game->getFrameCount(), 2700);
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_LT(bomb->bombFrames, 18);
    std::vector<MiniGameGameOver*> panels;
    findNodes<MiniGameGameOver>(director().getRunningScene(), panels);
    EXPECT_EQ(panels.size(), 1u);
}

TEST_F(FoodTransferTest, TheBeltsSpeedUpEveryNinetyFramesUntilFrame1800AndBombsStayFewAfter) {
    MiniGameFoodTransferScene* game = play();
    while (game->getFrameCount() < 89) step();
    EXPECT_FLOAT_EQ(game->speedOf(false), 1.5f);
    // 2 % 7 and 5 % 7: the two draws of frame 90.
    engine::Random::scriptArc4random({2, 5});
    step();
    // The left belt takes the first draw and the right the second: a draw of 2 adds 0.07 and a
    // draw of 5 adds 0.10.
    EXPECT_FLOAT_EQ(game->speedOf(false), 1.57f);
    EXPECT_FLOAT_EQ(game->speedOf(true), 1.60f);
    EXPECT_EQ(game->getBombLimit(), 6);
    EXPECT_EQ(game->getBombCount(), 0);
    while (game->getFrameCount() < 989) step();
    // Frame 990 is 11 times 90, so a raise is due again, and by now a larger one: 0.21 to 0.26
    // against 0.07 and 0.10 at frame 90. The 1e-4 allows for float rounding.
    const float before = game->speedOf(false);
    step();
    EXPECT_GE(game->speedOf(false) - before, 0.21f - 1e-4f);
    EXPECT_LE(game->speedOf(false) - before, 0.26f + 1e-4f);
    while (game->getFrameCount() < 1800) step();
    const float left = game->speedOf(false);
    const float right = game->speedOf(true);
    while (game->getFrameCount() < 2699) step();
    // Multiples of 90 such as 1890 and 2610 have passed by now without changing either speed.
    EXPECT_FLOAT_EQ(game->speedOf(false), left);
    EXPECT_FLOAT_EQ(game->speedOf(true), right);
    EXPECT_LE(game->getBombCount(), 6);
}

TEST_F(FoodTransferTest, StartingPlatesAreAllLoadedAndLaterRowsFollowAQuarterEachPattern) {
    MiniGameFoodTransferScene* game = play();
    (void)game;
    startOver();
    resetMiniGameGlobals();
    MiniGameFoodTransferScene* fresh = MiniGameFoodTransferScene::create();
    // Nothing else here holds this game. It is in no scene and no step runs, so its plates are
    // those that create() laid out.
    engine::RefPtr<MiniGameFoodTransferScene> keep(fresh);
    std::vector<Dish*> rows = plates(fresh);
    ASSERT_GE(rows.size(), 20u);
    for (Dish* dish : rows) EXPECT_TRUE(dish->isLoaded);

    struct Case {
        std::uint32_t draw;
        int pattern;
    };
    // The draws are the two ends of each quarter of 0 to 99, so the pattern is draw / 25: 24 gives
    // 0, 25 gives 1 and 99 gives 3.
    for (const Case& c : {Case{0, 0}, Case{24, 0}, Case{25, 1}, Case{49, 1}, Case{50, 2}, Case{74, 2}, Case{75, 3},
                          Case{99, 3}}) {
        engine::Random::scriptArc4random({c.draw});
        EXPECT_EQ(MiniGameFoodTransferScene::ConfirmPlateArrayType(), c.pattern) << c.draw;
    }
    // Rows are patterns and columns the three slots. Pattern 0 fills all three; 1, 2 and 3 leave
    // out the last, the first and the middle one.
    const bool table[4][3] = {{true, true, true}, {true, true, false}, {false, true, true}, {true, false, true}};
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 3; ++s) EXPECT_EQ(MiniGameFoodTransferScene::ConfirmPlateHaveThing(p, s), table[p][s]);
}

TEST_F(FoodTransferTest, ThePayoutAndTheBestScore) {
    struct Case {
        int score;
        int coins;
        int best;
    };
    // With a best of 100 stored beforehand, 81 and 40 must leave it alone and 161 must replace it.
    // The coins fit score / 32 rounded down.
    const Case cases[] = {{81, 2, 100}, {161, 5, 161}, {40, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        startOver();
        resetMiniGameGlobals();
        store().setIntegerForKey(MiniGameFoodTransferScene::kHighScoreKey, 100);
        expectPayout(play(), c.score, c.coins, MiniGameFoodTransferScene::kHighScoreKey, c.best);
    }
}

// A whole round as a child plays it: from the hall through its coin tip, the first cell,
// its start button, both hands on every blinking food (never on a bomb), the game-over OK and Done.
TEST_F(FoodTransferTest, ARoundFromTheHallPaysItsCoinsIntoThePurse) {
    setPlayer(80, 1);
    runScene(CH_CakeHallScene::scene());
    engine::Scene* hall = runningScene();
    auto* bar = findNode<CH_CommonTopToolBarLayer>(hall);
    ASSERT_NE(bar, nullptr);
    stepSeconds(2);
    // The hall hides its gift button: its way to the mini-games is the coin tip of "+".
    engine::Sprite* plus = testing_support::findByPicture(bar, "UiHall/ui_fstd_an_1.png");
    ASSERT_NE(plus, nullptr);
    tapNode(plus);
    stepSeconds(1);
    auto* tip = findNode<CH_AddCoinsTipLayer>(hall);
    ASSERT_NE(tip, nullptr);
    engine::Sprite* getCoins = testing_support::findByPicture(tip, "UiHall/ui_get_1.png");
    ASSERT_NE(getCoins, nullptr);
    tapNode(getCoins);
    step(2);
    MiniGameMainPage* page = MiniGameMainPage::pageOf(runningScene());
    ASSERT_NE(page, nullptr);
    auto* game = dynamic_cast<MiniGameFoodTransferScene*>(startFromHub(page, 1));
    ASSERT_NE(game, nullptr);
    const minigame_testing::TapNode tap = [this](const engine::Node* node) { tapNode(node); };
    while (game->getGameState() == 0) {
        minigame_testing::playFoodTransferFrame(game, tap);
        step();
    }
    // The clock ended the round: a bomb taken before frame 2682 would have ended it 18 frames
    // later, short of 2700.
    EXPECT_EQ(game->getFrameCount(), 2700);
    const int score = game->getScore();
    EXPECT_GT(score, 0);
    // The plates are random, so the payout is worked out from the score reached. At 0 coins the
    // purse checks below would prove nothing.
    const int payout = MiniGameHubPayout::coinsFor(1, score);
    EXPECT_GT(payout, 0);

    auto* over = findNode<MiniGameGameOver>(runningScene());
    ASSERT_NE(over, nullptr);
    stepSeconds(0.5);
    closeGameOverAndResult(over);
    // An ASSERT inside a helper returns from that helper only, so the test asks whether one failed
    // before going on.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(store().getIntegerForKey("My_Coins", 0), 80 + payout);
    EXPECT_EQ(store().getIntegerForKey(MiniGameFoodTransferScene::kHighScoreKey, 0), score);
    expectBackInHubWith(hall, 80 + payout);
    ASSERT_FALSE(HasFatalFailure());
    MiniGameMainPage* next = MiniGameMainPage::pageOf(runningScene());
    ASSERT_NE(next, nullptr);
    tapNode(next->getCloseItem());
    step(2);
    EXPECT_EQ(runningScene(), hall);
}

}  // namespace
