// The card-memory game: the deal and the grid, the pair's state machine (taps ignored while
// a pair turns), the score rules and both ends, and the payout; the coin purchase pop-up:
// unlock disabled below the price, the purse lowered exactly once, the delegate told after
// the pop-up has removed itself, play and close.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "minigames/CarTpye.h"
#include "minigames/MiniGameCardItem.h"
#include "minigames/MiniGameCardMemoryLayer.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/MiniGamePurchasePopLayer.h"

#include <map>
#include <string>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;
using Card = MiniGameCardItem;

class CardMemoryTest : public MiniGameTest {
protected:
    MiniGameCardMemoryLayer* play() { return playOverHub<MiniGameCardMemoryLayer>(6, 1); }
    // Two cards of one type, and one of another.
    static void pickCards(MiniGameCardMemoryLayer* game, Card*& a, Card*& b, Card*& other) {
        a = b = other = nullptr;
        for (int i = 0; i < 16; ++i) {
            Card* card = game->cardAt(i);
            if (card->itemState != Card::kFaceDown) continue;
            if (!a) a = card;
            else if (!b && card->cardType == a->cardType) b = card;
            else if (!other && card->cardType != a->cardType) other = card;
        }
    }
    // A tap on each card, each one's turn played out.
    void turnPair(Card* first, Card* second) {
        tapNode(first);
        tapNode(second);
        stepSeconds(1.8);
    }
};

TEST_F(CardMemoryTest, EightOfNineFamiliesArePairedAndDealtOverTheGrid) {
    // Families 3, 3 (again, drawn anew) 5, ... each with its variant draw.
    engine::Random::scriptLrand48({3, 10, 3, 5, 90, 0, 0, 1, 0, 2, 0, 4, 0, 6, 0, 7, 0});
    engine::RefPtr<MiniGameCardMemoryLayer> game(MiniGameCardMemoryLayer::create());
    EXPECT_EQ(cardMemoryPicTypeArry[0], 3);
    EXPECT_EQ(cardMemoryPicTypeArry[1], 5);
    auto* records = game->getCardRecords();
    EXPECT_EQ(static_cast<CarTpye*>(records->objectAtIndex(0))->slotType, 7);   // 10 <= 50: 2v + 1
    EXPECT_EQ(static_cast<CarTpye*>(records->objectAtIndex(1))->slotType, 7);
    EXPECT_EQ(static_cast<CarTpye*>(records->objectAtIndex(2))->slotType, 10);  // 90 > 50: 2v
    std::map<int, int> dealt;
    const float xs[] = {66.25f, 128.75f, 191.25f, 253.75f};
    const float ys[] = {315.75f, 233.25f, 150.75f, 68.25f};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        Card* card = game->cardAt(i);
        EXPECT_EQ(card->getTag(), i + 1);
        EXPECT_EQ(card->itemState, Card::kFaceDown);
        EXPECT_FLOAT_EQ(card->getPositionX(), xs[i % 4]);
        EXPECT_FLOAT_EQ(card->getPositionY(), ys[i / 4]);
        ++dealt[card->cardType];
    }
    EXPECT_EQ(dealt.size(), 8u);
    for (const auto& [type, count] : dealt) EXPECT_EQ(count, 2) << type;
    for (std::size_t i = 0; i < records->count(); ++i) EXPECT_TRUE(static_cast<CarTpye*>(records->objectAtIndex(i))->slotTaken);
}

TEST_F(CardMemoryTest, APairTurnsTogetherAMismatchCostsAPointAndTapsWaitUntilItSettles) {
    MiniGameCardMemoryLayer* game = play();
    Card *a, *b, *other;
    pickCards(game, a, b, other);
    ASSERT_TRUE(a && b && other);
    tapNode(a);
    EXPECT_EQ(a->itemState, Card::kTurning);
    tapNode(a);  // a turning card takes no tap
    tapNode(other);
    EXPECT_EQ(game->getSecondCard(), other);
    EXPECT_EQ(other->prevCard, a);
    tapNode(b);  // a third card waits until the pair has settled
    EXPECT_EQ(b->itemState, Card::kFaceDown);
    stepSeconds(1.2);
    EXPECT_EQ(game->getScore(), 59);
    EXPECT_EQ(a->itemState, Card::kTurning);
    stepSeconds(0.7);
    EXPECT_EQ(a->itemState, Card::kFaceDown);
    EXPECT_EQ(other->itemState, Card::kFaceDown);

    // A match stays face up, and a tap on it does nothing.
    turnPair(a, b);
    EXPECT_EQ(a->itemState, Card::kFaceUp);
    EXPECT_EQ(b->itemState, Card::kFaceUp);
    EXPECT_EQ(game->getScore(), 59);
    tapNode(a);
    EXPECT_EQ(a->itemState, Card::kFaceUp);
    // The next tap opens a new pair.
    tapNode(other);
    EXPECT_EQ(game->getFirstCard(), other);
    EXPECT_EQ(game->getSecondCard(), nullptr);
}

TEST_F(CardMemoryTest, AllPairsWithoutAMissEndTheGameAtSixty) {
    MiniGameCardMemoryLayer* game = play();
    for (int pair = 0; pair < 8; ++pair) {
        Card *a, *b, *other;
        pickCards(game, a, b, other);
        ASSERT_TRUE(a && b);
        turnPair(a, b);
    }
    EXPECT_EQ(game->getScore(), 60);
    EXPECT_EQ(game->getGameState(), 1);
    EXPECT_NE(findNode<MiniGameGameOver>(runningScene()), nullptr);
}

TEST_F(CardMemoryTest, AScoreOfNoneEndsTheGame) {
    MiniGameCardMemoryLayer* game = play();
    game->addScore(-58);
    Card *a, *b, *other;
    pickCards(game, a, b, other);
    turnPair(a, other);
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_EQ(game->getGameState(), 0);
    turnPair(a, other);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getGameState(), 1);
}

TEST_F(CardMemoryTest, HalfACoinAPointAndFiveAtTheLeast) {
    struct Case {
        int score, coins;
    } cases[] = {{0, 5}, {9, 5}, {10, 5}, {11, 5}, {12, 6}, {60, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        startOver();
        resetMiniGameGlobals();
        MiniGameCardMemoryLayer* game = play();
        expectPayout(game, c.score - game->getScore(), c.coins, MiniGameCardMemoryLayer::kHighScoreKey,
                     c.score);
    }
}

struct CountingDelegate : MiniGamePurchaseFinishedDelegate {
    void purchaseFinished(engine::Node* node) override {
        ++calls;
        lastNode = node;
    }
    int calls = 0;
    engine::Node* lastNode = reinterpret_cast<engine::Node*>(1);
};

class PurchasePopLayerTest : public MiniGameTest {
protected:
    // The pop-up asking 300 over a running scene, the scene its node's only owner.
    MiniGamePurchasePopLayer* open(int coins) {
        setPlayer(coins, 1);
        engine::Scene* under = runCaller();
        under->addChild(MiniGamePurchasePopLayer::scene(300, &delegate), 50);
        step();
        return findNode<MiniGamePurchasePopLayer>(under);
    }
    CountingDelegate delegate;
};

TEST_F(PurchasePopLayerTest, UnlockIsOffBelowThePrice) {
    for (const auto& [purse, on] : {std::pair{299, false}, std::pair{300, true}, std::pair{1000, true}}) {
        SCOPED_TRACE(purse);
        startOver();
        delegate.calls = 0;
        MiniGamePurchasePopLayer* pop = open(purse);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->getUnlockItem()->isEnabled(), on);
        EXPECT_EQ(shownText(pop->getPurseLabel(), "hs_"), std::to_string(purse));
        EXPECT_EQ(shownText(pop->getPriceLabel(), "time_"), "300");
        tapNode(pop->getUnlockItem());
        step();
        EXPECT_EQ(coins(), on ? purse - 300 : purse);
        EXPECT_EQ(delegate.calls, on ? 1 : 0);
    }
}

TEST_F(PurchasePopLayerTest, UnlockSpendsThePriceOnceAndTellsTheDelegateAfterTheRemoval) {
    MiniGamePurchasePopLayer* pop = open(500);
    engine::Node* node = pop->getParent();
    engine::Node* under = node->getParent();
    // Two presses in one frame, the first freeing the pop-up's last owner.
    input().touchesDown({{0, centreOf(pop->getUnlockItem())}, {1, centreOf(pop->getUnlockItem())}});
    input().touchesUp({{0, centreOf(pop->getUnlockItem())}, {1, centreOf(pop->getUnlockItem())}});
    step();
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(delegate.lastNode, nullptr);
    EXPECT_EQ(findNode<MiniGamePurchasePopLayer>(under), nullptr);
    EXPECT_EQ(effectsPlayed("button.wav"), 1);
}

TEST_F(PurchasePopLayerTest, PlayOpensTheHubAndCloseOnlyCloses) {
    MiniGamePurchasePopLayer* pop = open(100);
    tapNode(pop->getPlayItem());
    step();
    EXPECT_EQ(director().getSceneCount(), 2u);
    EXPECT_NE(MiniGameMainPage::pageOf(runningScene()), nullptr);
    EXPECT_EQ(bridgeCalls("logFlurryTimedEvent"), 1);
    EXPECT_EQ(bridgeCalls("logFlurryEvent"), 1);
    EXPECT_EQ(coins(), 100);

    startOver();
    pop = open(100);
    engine::Node* under = pop->getParent()->getParent();
    tapNode(pop->getCloseItem());
    step();
    EXPECT_EQ(findNode<MiniGamePurchasePopLayer>(under), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(PurchasePopLayerTest, TheCardGameOpensItForThreeHundredAndIgnoresThePurchase) {
    setPlayer(400, 1);
    runCaller();
    director().pushScene(MiniGameCardMemoryLayer::scene());
    step();
    auto* game = findNode<MiniGameCardMemoryLayer>(runningScene());
    ASSERT_NE(game, nullptr);
    game->restMenu();
    auto* pop = findNode<MiniGamePurchasePopLayer>(runningScene());
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getPrice(), 300);
    step();
    tapNode(pop->getUnlockItem());
    step();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(findNode<MiniGamePurchasePopLayer>(runningScene()), nullptr);
}

}  // namespace

// Helpers the play never calls: which families were dealt, a look at the even records, the
// score written into a label handed over, and the card's pair test.
TEST_F(CardMemoryTest, TheUncalledHelpersReadTheDeal) {
    MiniGameCardMemoryLayer* game = play();
    ASSERT_NE(game, nullptr);
    int dealt = 0;
    for (int family = 0; family <= 9; ++family) dealt += game->bTypeSelected(family);
    EXPECT_EQ(dealt, 8);  // eight of the nine families, and never 9
    EXPECT_FALSE(game->bTypeSelected(9));

    engine::Array* records = game->getCardRecords();
    auto typeAt = [&](std::size_t i) { return static_cast<CarTpye*>(records->objectAtIndex(i))->slotType; };
    EXPECT_FALSE(game->bPicSelected(typeAt(0), 1));  // below 0: nothing looked at
    EXPECT_TRUE(game->bPicSelected(typeAt(0), 2));
    EXPECT_TRUE(game->bPicSelected(typeAt(14), 16));
    EXPECT_FALSE(game->bPicSelected(CarTpye::kNoType, 1000));
    // An odd record is never looked at.
    bool onEven = false;
    for (std::size_t i = 0; i < 16; i += 2) onEven = onEven || typeAt(i) == typeAt(1);
    EXPECT_EQ(game->bPicSelected(typeAt(1), 16), onEven);

    game->updaScore();  // no label: nothing to write
    engine::RefPtr<engine::Label> label(engine::Label::create("", "ArialMT", 14));
    game->setScoreLabel(label.get());
    game->updaScore();
    EXPECT_EQ(label->getString(), std::to_string(MiniGameCardMemoryLayer::kStartScore));

    Card *a = nullptr, *b = nullptr, *other = nullptr;
    pickCards(game, a, b, other);
    ASSERT_TRUE(a && b && other);
    EXPECT_TRUE(a->isPair(b));
    EXPECT_FALSE(a->isPair(other));
    EXPECT_FALSE(a->isPair(nullptr));
}
