// The whack game: the band handshake and its quotas, rows of the wave rules, waves laid down
// into free holes only, an item's rise, stay and sink, the armoured coin's two taps, clocks
// and bombs moving the clock, the payout (never below nothing) and a round played by taps.
#include "MiniGameTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "foundation/GameNames.h"
#include "minigames/MiniGameGameOver.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameResult.h"
#include "minigames/MiniGameWhackBooLayer.h"
#include "minigames/MiniGameWhackItem.h"
#include "minigames/WhackWaveRules.h"
#include "minigames/whackSelectState.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// Draws in order; beyond the script, 0.
struct Script {
    // Values are used up from the front and folded into the caller's range: 700 stays 700 with m =
    // 1000 and becomes 0 with m = 100. m must not be 0.
    std::deque<int> values;
    int operator()(int m) {
        if (values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        return v % m;
    }
};

class WhackTest : public MiniGameTest {
protected:
    // The game pushed over a hub, past its count-down.
    MiniGameWhackBooLayer* play() {
        setPlayer(80, 1);
        runCaller();
        pushHub();
        // Pushed over the hub, not run in its place, so the hub is the running scene again once
        // the round is closed; the payout test looks for it there.
        director().pushScene(MiniGameWhackBooLayer::scene());
        step();
        stepSeconds(4.1);
        // play() returns a value, so a fatal ASSERT cannot be used here. A failure is only
        // recorded and the null goes back to the caller, who must check for it.
        auto* game = findNode<MiniGameWhackBooLayer>(director().getRunningScene());
        EXPECT_NE(game, nullptr);
        if (game) {
            EXPECT_EQ(game->getGameState(), 0);
        }
        return game;
    }
    static std::vector<MiniGameWhackItem*> upItems(MiniGameWhackBooLayer* game) {
        std::vector<MiniGameWhackItem*> up;
        for (const auto& item : game->getWhackItems())
            if (item->itemState == MiniGameWhackItem::kUp) up.push_back(item.get());
        return up;
    }
};

TEST_F(WhackTest, EachBandBeginsAtItsFirstWaveAndItsSecondPreparesTheNext) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    struct Row {
        int seconds;
        int current, next, ticks;
    };
    // The rows are one run and must stay in this order, because each call builds on the state left
    // by the last. Ticks count calls within a band, not seconds: going from second 2 straight to 5
    // takes them from 2 to 3, and second 6, the first of band 2, starts them at 1 again.
    const Row rows[] = {
        {0, 1, 1, 0},                                // before a counted second: nothing
        {1, 1, 2, 1}, {2, 2, 2, 2}, {5, 2, 2, 3},    // band 1
        {6, 2, 3, 1}, {7, 3, 3, 2},                  // band 2
        {16, 3, 4, 1}, {17, 4, 4, 2}, {26, 4, 5, 1}, {27, 5, 5, 2}, {36, 5, 6, 1}, {37, 6, 6, 2},
        {46, 6, 7, 1}, {47, 7, 7, 2},
        {56, 7, 7, 2},                               // past the bands: no more counting
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        game->updateCurrentStep(r.seconds);
        EXPECT_EQ(game->getBandCurrent(), r.current);
        EXPECT_EQ(game->getBandNext(), r.next);
        EXPECT_EQ(game->getBandTicks(), r.ticks);
    }
}

TEST_F(WhackTest, EachBandDrawsItsQuotas) {
    struct Row {
        int band, firstSecond;
        std::array<int, 4> quota;  // with every draw 0
    };
    // The four entries belong to types 1 to 4 (double coin, armoured coin, clock, bomb); the plain
    // coin, type 0, has no quota. In band 1 only the double coin gets a number, 3, and the others
    // stay at -1.
    const Row rows[] = {
        {1, 1, {3, -1, -1, -1}}, {2, 6, {3, 1, -1, -1}}, {3, 16, {3, 1, 1, -1}},
        {4, 26, {-1, -1, -1, 1}}, {5, 36, {-1, 0, 1, 2}}, {6, 46, {-1, -1, -1, 3}},
    };
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.band);
        engine::Random::scriptLrand48({0, 0, 0, 0});
        game->updateCurrentStep(r.firstSecond);
        EXPECT_EQ(game->getTypeQuota(), r.quota);
        EXPECT_EQ(game->getTypeShown(), (std::array<int, 4>{0, 0, 0, 0}));
        // The rows of the band test show what this call brings: after second 6 the current band is
        // 2, after second 7 it is 3, the band that the next row here starts.
        game->updateCurrentStep(r.firstSecond + 1);  // prepares the next band
    }
}

TEST_F(WhackTest, RowsOfTheWaveRules) {
    struct Row {
        const char* name;
        int seconds, ticks;
        std::array<int, 4> remaining;
        std::deque<int> draws;
        WhackWave wave;
    };
    // A wave counts types 0 to 4, while remaining covers types 1 to 4 only, so its index is one
    // lower: the clock is wave entry 3 but remaining entry 2. In the first three rows the first
    // draw sets how many items rise (100 gives one, 700 two) and each later draw picks a type: 70
    // gives a coin, 10 a double coin.
    const Row rows[] = {
        {"1-5, one coin", 3, 1, {2, -1, -1, -1}, {100, 70}, {1, 0, 0, 0, 0}},
        {"1-5, a double coin", 3, 1, {2, -1, -1, -1}, {100, 10}, {0, 1, 0, 0, 0}},
        {"1-5, two double coins", 3, 1, {2, -1, -1, -1}, {700, 60, 10}, {0, 2, 0, 0, 0}},
        {"6-15, three-item rule, shares over 3", 8, 1, {9, 2, -1, -1}, {100, 10}, {1, 1, 1, 0, 0}},
        {"6-15, three-item rule, shares of 3", 8, 0, {5, 0, -1, -1}, {100}, kNoWave},
        {"6-15, two-item rule", 8, 1, {1, 0, -1, -1}, {500}, {1, 1, 0, 0, 0}},
        {"6-15, one item, none of type 1 shown", 8, 1, {1, 0, -1, -1}, {700, 90}, {0, 1, 0, 0, 0}},
        {"16-25, a clock first", 20, 1, {0, 0, 1, -1}, {10, 10}, {3, 0, 0, 1, 0}},
        {"16-25, no clock left: four coins", 20, 1, {0, 0, 0, -1}, {10}, {4, 0, 0, 0, 0}},
        {"26-35, a bomb", 30, 1, {-1, -1, -1, 2}, {10, 10}, {3, 0, 0, 0, 1}},
        {"26-35, no bomb left", 30, 1, {-1, -1, -1, 0}, {10, 10}, {2, 1, 1, 0, 0}},
        {"36-45, clock and bomb", 40, 1, {-1, 2, 1, 1}, {10, 10}, {2, 0, 0, 1, 1}},
        {"36-45, the type-2 tail", 40, 1, {-1, 2, 0, 0}, {10, 60}, {2, 0, 2, 0, 0}},
        {"46 on, shown but not placed", 50, 1, {-1, -1, -1, 1}, {950, 60}, {-1, 1, 0, 0, 1}},
        {"before a counted second", 0, 0, {-1, -1, -1, -1}, {100, 10}, {1, 2, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WhackWaveInput in;
        in.seconds = r.seconds;
        in.bandTicks = r.ticks;
        in.remaining = r.remaining;
        // Handed over by reference so that one queue serves the whole call; a copied Script would
        // have its own queue and could deal the same draws twice.
        Script script{r.draws};
        EXPECT_EQ(composeWhackWave(in, std::ref(script)), r.wave);
    }
}

TEST_F(WhackTest, AWaveFillsSlotsInTypeOrderAndOnlyFreeHoles) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    game->resetCardTypeInfo(1, 2, 0, 1, 0);
    const auto& slots = game->getWaveSlots();
    const std::vector<int> types = {0, 1, 1, 3, kNoWhackType};
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(slots[i]->slotType, types[i]) << i;
    EXPECT_EQ(game->getTypeShown(), (std::array<int, 4>{2, 0, 1, 0}));
    // A negative count stops the laying down but is counted as shown.
    game->resetCardTypeInfo();
    // The call without arguments cleared the slots but not the shown counters, so these add up:
    // {2, 0, 1, 0} plus one double coin and one bomb gives {3, 0, 1, 1}. It is the same wave as
    // the "46 on" row of the wave rules.
    game->resetCardTypeInfo(-1, 1, 0, 0, 1);
    EXPECT_EQ(slots[0]->slotType, kNoWhackType);
    EXPECT_EQ(game->getTypeShown(), (std::array<int, 4>{3, 0, 1, 1}));

    // Nine holes at most; the tenth finds none and is left out.
    int armed = 0;
    for (int i = 0; i < 10; ++i) armed += game->initWhackType(kWhackCoin);
    EXPECT_EQ(armed, MiniGameWhackBooLayer::kHoles);
}

TEST_F(WhackTest, ItemsRiseStayUpAndSinkAndTheArmouredCoinTakesTwoTaps) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !upItems(game).empty(); }, 3));
    MiniGameWhackItem* item = upItems(game).front();
    // This is the resting place down in the hole, not where the item stands now, so an item that
    // is up must be 70 higher and a hidden one back at this very point.
    const engine::Point start = item->initPosition;
    EXPECT_NEAR(item->getPositionY(), start.y + 70, 0.01f);
    // Up 2 s early in the game (1.5 s for clocks and bombs), then 0.3 s down.
    ASSERT_TRUE(stepUntil([&] { return item->itemState != MiniGameWhackItem::kUp; }, 2.5));
    ASSERT_TRUE(stepUntil([&] { return item->itemState == MiniGameWhackItem::kHidden; }, 0.5));
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->busy);
    EXPECT_EQ(item->itemType, kNoWhackType);
    EXPECT_NEAR(item->getPositionY(), start.y, 0.01f);

    // An armoured coin: the first tap takes its armour, the second scores 100.
    game->resetCardTypeInfo();
    MiniGameWhackItem* coin = nullptr;
    for (const auto& it : game->getWhackItems())
        if (!it->busy) coin = it.get();
    ASSERT_NE(coin, nullptr);
    // Marks the hole as taken. Waves go into free holes only, so without this a wave could claim
    // the item while the test is using it.
    coin->busy = true;
    coin->itemType = kWhackArmouredCoin;
    coin->armoured = true;
    coin->goOut(engine::Point(0, 70), 5);
    ASSERT_TRUE(stepUntil([&] { return coin->itemState == MiniGameWhackItem::kUp; }, 1));
    const int before = game->getScore();
    const int baohu = effectsPlayed("WhackBoo_baohu.mp3");
    // The callback is called directly, with no frame in between, so the checks below see the
    // effect of exactly one tap.
    game->selectCardItemMenuCallFunc(coin);
    EXPECT_FALSE(coin->armoured);
    EXPECT_EQ(game->getScore(), before);
    EXPECT_EQ(effectsPlayed("WhackBoo_baohu.mp3"), baohu + 1);
    EXPECT_EQ(coin->itemState, MiniGameWhackItem::kUp);
    game->selectCardItemMenuCallFunc(coin);
    EXPECT_EQ(game->getScore(), before + 100);
    EXPECT_EQ(coin->itemState, MiniGameWhackItem::kMoving);
    game->selectCardItemMenuCallFunc(coin);  // no longer up: nothing
    EXPECT_EQ(game->getScore(), before + 100);
    // The hit and the points run out, then the item is reset.
    ASSERT_TRUE(stepUntil([&] { return coin->itemState == MiniGameWhackItem::kHidden; }, 2));
    EXPECT_EQ(coin->getOpacity(), 255);
    EXPECT_EQ(coin->getPosition(), coin->initPosition);
}

TEST_F(WhackTest, ClocksAndBombsMoveTheClockByFiveSeconds) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    for (const int type : {kWhackClock, kWhackBomb}) {
        SCOPED_TRACE(type);
        game->resetCardTypeInfo();
        MiniGameWhackItem* item = nullptr;
        for (const auto& it : game->getWhackItems())
            if (!it->busy) item = it.get();
        ASSERT_NE(item, nullptr);
        item->busy = true;
        item->itemType = type;
        item->goOut(engine::Point(0, 70), 5);
        ASSERT_TRUE(stepUntil([&] { return item->itemState == MiniGameWhackItem::kUp; }, 1));
        // Read right before the tap with no step in between, so the difference is the tap's alone.
        // 300 frames are 5 seconds at 60 a second. The counter runs up towards 2700, so the
        // clock's -300 gives time back and the bomb's +300 takes it away.
        const int frames = game->getFrameCount();
        const int points = game->getScore();
        game->selectCardItemMenuCallFunc(item);
        EXPECT_EQ(game->getFrameCount(), frames + (type == kWhackClock ? -300 : 300));
        EXPECT_EQ(game->getScore(), points + (type == kWhackClock ? 5 : -5));
        ASSERT_TRUE(stepUntil([&] { return item->itemState == MiniGameWhackItem::kHidden; }, 2));
    }
    // Play ends once the shown seconds reach 0.
    game->setFrameCount(2700 - 61);
    // With 61 frames left, this step leaves 60, one whole second, and play goes on. The next
    // leaves 59, which counts as 0 seconds, and the state turns to 1.
    step();
    EXPECT_EQ(game->getGameState(), 0);
    step();
    EXPECT_EQ(game->getGameState(), 1);
}

TEST_F(WhackTest, ThePayoutIsNeverBelowNothingAndTheHubStillUnlocks) {
    struct Case {
        int score, coins;
    };
    // The payout is score / 250 rounded toward zero, plus 1 for any remainder, then held at 0 or
    // above: 251 gives 1 + 1 = 2, -250 gives -1 and so 0, -251 gives -1 + 1 = 0. For -5 the
    // quotient is 0 and the remainder is not zero, so 1 is paid.
    for (const Case c : {Case{-5, 1}, Case{-250, 0}, Case{-251, 0}, Case{0, 0}, Case{250, 1}, Case{251, 2}}) {
        SCOPED_TRACE(c.score);
        startOver();
        MiniGameWhackBooLayer* game = play();
        ASSERT_NE(game, nullptr);
        game->addScore(c.score);
        game->setFrameCount(2700);
        step(2);
        ASSERT_EQ(game->getGameState(), 1);
        closeGameOverAndResult(findNode<MiniGameGameOver>(director().getRunningScene()));
        step();
        EXPECT_EQ(coins(), 80 + c.coins);
        MiniGameMainPage* hub = MiniGameMainPage::pageOf(runningScene());
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(stepUntil([&] { return hub->getIsInteractive(); }, 5)) << "the hub stays locked";
    }
}

TEST_F(WhackTest, ARoundPlayedByTapsEndsInItsResultAndPays) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    int frames = 0;
    // The cap of 4200 frames, 70 seconds, leaves room beyond 2700 for the time that tapped clocks
    // give back, yet stops the loop if play never ends.
    while (game->getGameState() == 0 && frames < 60 * 70) {
        for (MiniGameWhackItem* item : upItems(game)) {
            if (item->itemType == kWhackBomb) continue;  // a player leaves the bombs
            // A touch through the input, unlike the direct callback calls above. An armoured coin
            // loses its armour on one tap and, being still up, is tapped again in the next frame
            // and scores.
            tapNode(item);
        }
        step();
        ++frames;
    }
    ASSERT_EQ(game->getGameState(), 1);
    const int score = game->getScore();
    EXPECT_GT(score, 0);
    step();
    closeGameOverAndResult(findNode<MiniGameGameOver>(director().getRunningScene()));
    step();
    const int expected = score / 250 + (score % 250 != 0 ? 1 : 0);
    EXPECT_EQ(coins(), 80 + expected);
    EXPECT_EQ(store().getIntegerForKey(MiniGameWhackBooLayer::kHighScoreKey, 0), score);
}

}  // namespace

// Helpers the play never calls: the slot queries, a card-style deal into an item, a second
// set of holes, the score written into a label handed over, and the item's pair test.
TEST_F(WhackTest, TheUncalledHelpersReadAndDealTheSlots) {
    MiniGameWhackBooLayer* game = play();
    ASSERT_NE(game, nullptr);
    game->resetCardTypeInfo();
    EXPECT_TRUE(game->bTypeSelected(-1));  // nothing notes a type there: all slots -1
    EXPECT_FALSE(game->bTypeSelected(kWhackCoin));

    game->resetCardTypeInfo(1, 2, 0, 1, 0);  // slots 0..3: coin, double, double, clock
    struct Row {
        whackType type;
        int n;
        bool found;
    };
    // The coin in slot 0 is missed at 1 and found at 2, the double coin in slot 2 is missed at 3
    // and found at 4, so a slot counts once n covers the slot after it too. The clock in slot 3 is
    // not found even at 9. Values past either end, 100 and -4, simply find nothing.
    for (const Row& row : {Row{kWhackCoin, 1, false}, Row{kWhackCoin, 2, true}, Row{kWhackDoubleCoin, 3, false},
                           Row{kWhackDoubleCoin, 4, true}, Row{kWhackClock, 9, false} /* odd slot */,
                           Row{kWhackBomb, 100, false}, Row{kWhackCoin, -4, false}})
        EXPECT_EQ(game->bPicSelected(row.type, row.n), row.found) << row.type << " below " << row.n;

    // Each deal takes one untaken slot; with none left the item keeps its type.
    MiniGameWhackItem* item = game->getWhackItems().front().get();
    // A multiset, since the check is on which types were dealt and how often, not on their order.
    std::multiset<int> dealt;
    for (int i = 0; i < MiniGameWhackBooLayer::kHoles; ++i) {
        game->initCardInfo(item);
        dealt.insert(item->itemType);
    }
    EXPECT_EQ(dealt, (std::multiset<int>{0, 1, 1, 3, kNoWhackType, kNoWhackType, kNoWhackType, kNoWhackType,
                                         kNoWhackType}));
    // No slot held a bomb, so finding it unchanged after the call proves that nothing was dealt.
    item->itemType = kWhackBomb;
    game->initCardInfo(item);
    EXPECT_EQ(item->itemType, kWhackBomb);
    game->initCardInfo(nullptr);

    game->restMenu();
    for (const auto& slot : game->getWaveSlots()) {
        EXPECT_EQ(slot->slotType, kNoWhackType);
        EXPECT_FALSE(slot->slotTaken);
    }
    ASSERT_EQ(game->getWhackItems().size(), 2u * MiniGameWhackBooLayer::kHoles);
    const MiniGameWhackItem* second = game->getWhackItems()[MiniGameWhackBooLayer::kHoles].get();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getPosition(), second->initPosition);

    game->updaScore();  // no label: nothing to write
    engine::RefPtr<engine::Label> label(engine::Label::create("", "ArialMT", 14));
    game->setScoreLabel(label.get());
    game->addScore(-5);
    game->updaScore();
    EXPECT_EQ(label->getString(), std::to_string(game->getScore()));

    MiniGameWhackItem* a = game->getWhackItems()[0].get();
    MiniGameWhackItem* b = game->getWhackItems()[1].get();
    a->itemType = b->itemType = kWhackClock;
    EXPECT_TRUE(a->isPair(b));
    b->itemType = kWhackBomb;
    EXPECT_FALSE(a->isPair(b));
    EXPECT_FALSE(a->isPair(nullptr));
}
