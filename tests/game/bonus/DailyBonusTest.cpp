// The daily bonus: the count-down from the stored start on the test clock, the button's two
// looks, the prize table, one payment per opening recorded right after it (the store on disk
// at every frame holds the old purse with the bonus ready, or the new purse with the new
// wait), the hall's answer with the reminders, and the end after ten bonuses.
#include "PlayTest.h"

#include "engine/data/SettingsFile.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/KRBonusMenuItem.h"
#include "hall/KR_BonusLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_support::findNode;
using testing_support::kStartTime;

// setBonus writes these two entries and numberOn reads them back from the file. The first holds
// when the current wait began, the second how many bonuses have been taken.
constexpr const char* kStartKey = "SANDBOX_BONUS_PRE_SAVE_TIME";
constexpr const char* kTakenKey = "SANDBOX_CURRENT_BONUS_TIMES";
// Stored starts are given relative to this moment. The literal 1800000000 and 1800000001 expected
// below rest on its value.
const double kNow = kStartTime;

class DailyBonusTest : public testing_support::PlayTest {
protected:
    // The flush matters because onDisk reads the file and not the store in memory. Call it before
    // openHall, so that the button meets these values when it is built.
    void setBonus(double start, int taken) {
        store().setDoubleForKey(kStartKey, start);
        store().setIntegerForKey(kTakenKey, taken);
        store().flush();
    }
    CH_CakeHallScene* openHall() {
        runScene(CH_CakeHallScene::scene());
        return running<CH_CakeHallScene>();
    }
    // Looked up afresh on each call, because the hall can be replaced and gives up its button
    // after the tenth bonus. The result may be null.
    KRBonusMenuItem* bonusItem() {
        CH_CakeHallScene* hall = running<CH_CakeHallScene>();
        return hall ? hall->getBonusItem() : nullptr;
    }
    // The hall's bonus button pressed, the boxes risen.
    KR_BonusLayer* openBoxes() {
        // The bonus must be ready, since a disabled button opens nothing. The 0.6 seconds let the
        // boxes finish rising, so that a tap at a box's centre lands on it.
        tapNode(bonusItem());
        KR_BonusLayer* layer = running<KR_BonusLayer>();
        stepSeconds(0.6);
        return layer;
    }
    // Boxes count from 0. The cast is unchecked and relies on the array holding menu items.
    engine::MenuItem* box(KR_BonusLayer* layer, int i) {
        return static_cast<engine::MenuItem*>(layer->getBoxItems()->objectAtIndex(static_cast<std::size_t>(i)));
    }
    // What a process started now would read: the store's file on disk.
    engine::SettingsFile::Values onDisk() {
        engine::SettingsFile::Values values;
        engine::SettingsFile::load(writablePath() + engine::SettingsStore::kFileName, values);
        return values;
    }
    // The stored number under `key` as a whole number, or -1 when none is stored.
    static long long numberOn(const engine::SettingsFile::Values& values, const char* key) {
        // The stored text is read as a double and cut to a whole number, so a start written with
        // decimals can still be compared as plain seconds.
        auto it = values.find(key);
        return it == values.end() ? -1 : static_cast<long long>(std::stod(it->second));
    }
    // The bridge calls of the reminders, in order.
    std::vector<std::string> reminderCalls() {
        // The bridge also records calls that have nothing to do with reminders, so the list is
        // filtered by method name before it is compared.
        std::vector<std::string> out;
        for (const auto& call : jni().calls())
            if (call.method == "setLocalNotification" || call.method == "cancelLocalNotification")
                out.push_back(call.describe());
        return out;
    }
    // The expected calls for a new wait: three cancels first, then three reminders a day apart.
    // scheduled(3600) asks for 3600, 90000 and 176400 seconds.
    static std::vector<std::string> scheduled(int firstSeconds) {
        std::vector<std::string> out;
        for (int id = 1; id <= 3; ++id) out.push_back("cancelLocalNotification(" + std::to_string(id) + ")");
        for (int id = 1; id <= 3; ++id)
            out.push_back("setLocalNotification(" + std::to_string(id) + ", \"\", \"Your Daily Bonus is ready! Get it Now!\", " +
                          std::to_string(firstSeconds + (id - 1) * 86400) + ")");
        return out;
    }
};

// Each case is checked twice: first through the static function and its effects on the store and
// the reminders, then through the button in a newly opened hall.
TEST_F(DailyBonusTest, TheWaitIsAnHourFirstThenADayAndAClockSetBackMakesTheBonusReady) {
    struct Case {
        const char* name;
        double start;  // 0: none stored
        int taken;
        int result;
        unsigned remaining;
        const char* shown;  // the count-down text, or "" when ready
    };
    // The first wait is 3600 seconds and later ones 86400. A start 60.75 seconds ago leaves
    // 86339.25, cut to 86339, which is 23:58:59. A start 100 seconds ahead leaves 86500 and gives
    // -1, and the button counts that as ready.
    const Case cases[] = {
        {"fresh install", 0, 0, 0, 3600, "01:00:00"},
        {"one second before the first", kNow - 3599, 0, 0, 1, "00:00:01"},
        {"first bonus ready", kNow - 3600, 0, 0, 0, ""},
        {"long after the first", kNow - 500000, 0, 0, 0, ""},
        {"just after a bonus", kNow, 1, 0, 86400, "24:00:00"},
        {"a fraction of a second stored", kNow - 60.75, 4, 0, 86339, "23:58:59"},
        {"a day after the fifth", kNow - 86400, 5, 0, 0, ""},
        {"clock set back", kNow + 100, 1, -1, 86500, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // With no start the store stays as startOver left it, which is how the fresh install is
        // set up.
        if (c.start > 0) setBonus(c.start, c.taken);
        // None of the cases expects 12345, so a call that leaves the output unset is noticed.
        unsigned remaining = 12345;
        // With no start stored this call does more than read: it writes the current time as the
        // start, flushes it and schedules the reminders.
        EXPECT_EQ(KRBonusMenuItem::getLastTimeCountdown(remaining), c.result);
        EXPECT_EQ(remaining, c.remaining);
        if (c.start == 0) {
            EXPECT_EQ(numberOn(onDisk(), kStartKey), 1800000000LL) << "the wait starts now, flushed";
            // Compared before the hall opens, so that reminder calls made by the hall cannot mix
            // in.
            EXPECT_EQ(reminderCalls(), scheduled(3600));
        }
        // The button shows the same.
        openHall();
        step(6);
        KRBonusMenuItem* item = bonusItem();
        ASSERT_NE(item, nullptr);
        // Readiness comes from the text and not from `remaining`: the clock-set-back case has
        // 86500 seconds left and is still ready.
        const bool ready = c.shown[0] == '\0';
        EXPECT_EQ(item->isEnabled(), ready);
        EXPECT_EQ(item->getChildByTag(KRBonusMenuItem::kGlowTag) != nullptr, ready);
        EXPECT_EQ(item->getCountDownLabel()->isVisible(), !ready);
        if (!ready) EXPECT_EQ(item->getCountDownLabel()->getString(), c.shown);
    }
}

TEST_F(DailyBonusTest, TheCountDownTextPadsEachPartAndNeverCapsTheHours) {
    const std::pair<unsigned, const char*> cases[] = {
        {0, "00:00:00"}, {9, "00:00:09"}, {59, "00:00:59"}, {61, "00:01:01"}, {3599, "00:59:59"},
        {3600, "01:00:00"}, {36061, "10:01:01"}, {86400, "24:00:00"}, {360000, "100:00:00"},
    };
    // 36061 seconds are 10 hours, 1 minute and 1 second. 360000 seconds are 100 hours, shown with
    // three digits and not turned into days.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(KRBonusMenuItem::formatlastTime(seconds), text) << seconds;
}

TEST_F(DailyBonusTest, TheButtonLightsUpWhenTheCountDownReachesZero) {
    openHall();  // fresh install: an hour to go
    KRBonusMenuItem* item = bonusItem();
    EXPECT_FALSE(item->isEnabled());
    // One second short of the hour, to show that the button does not light up early.
    engine::Clock::advance(3599);
    // Advancing the clock runs no frames, so the button needs these steps to notice the new time.
    // The expected texts count only the advanced seconds, not the stepped ones.
    stepSeconds(0.2);
    EXPECT_EQ(item->getCountDownLabel()->getString(), "00:00:01");
    EXPECT_FALSE(item->isEnabled());
    engine::Clock::advance(1);
    stepSeconds(0.2);
    // The same item changes its looks in place, without the hall being opened again.
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->getChildByTag(KRBonusMenuItem::kGlowTag), nullptr);
    EXPECT_FALSE(item->getCountDownLabel()->isVisible());
}

TEST_F(DailyBonusTest, TheCountDownStandsWholeOnOneLineOfItsBox) {
    openHall();  // fresh install: an hour to go, "01:00:00" then "00:59:59"
    KRBonusMenuItem* item = bonusItem();
    engine::Label* label = item->getCountDownLabel();
    // The waits add up: 0 seconds shows "01:00:00", and one more second shows "00:59:59", whose
    // digits may take a different width.
    for (double wait : {0.0, 1.0}) {
        engine::Clock::advance(wait);
        stepSeconds(0.2);
        SCOPED_TRACE(label->getString());
        EXPECT_EQ(label->getLineCount(), 1u) << "the time breaks into a second line the box cuts off";
        // The text is measured against the label's fixed box in both directions, so a larger font
        // or a smaller box fails here.
        EXPECT_LE(label->getTextSize().width, label->getDimensions().width);
        EXPECT_LE(label->getTextSize().height, label->getDimensions().height);
    }
}

TEST_F(DailyBonusTest, ThePrizeDependsOnTheBonusNumberAndTheDraw) {
    // prize by draw r = 1, 50, 51, 80, 81, 100
    struct Case {
        // The number of bonuses already taken, so the one being opened is taken + 1.
        int taken;
        int prizes[6];
    };
    // The first bonus pays 10 up to a draw of 50 and 30 above it. The second pays 50 whatever is
    // drawn. From the third on, 1 to 50 pays 10, 51 to 80 pays 30 and 81 to 100 pays 50.
    const Case cases[] = {
        {0, {10, 10, 30, 30, 30, 30}},
        {1, {50, 50, 50, 50, 50, 50}},
        {2, {10, 10, 30, 30, 50, 50}},
        {8, {10, 10, 30, 30, 50, 50}},
    };
    // Both ends of the range and both sides of each limit, so a limit moved by one changes an
    // expected prize.
    const int draws[6] = {1, 50, 51, 80, 81, 100};
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE("bonus " + std::to_string(c.taken + 1) + ", r " + std::to_string(draws[i]));
            startOver();
            setPlayer(100, 3);
            // 90000 seconds exceed both the first wait and the daily one, so the bonus is ready
            // for each value of `taken`.
            setBonus(kNow - 90000, c.taken);
            openHall();
            KR_BonusLayer* layer = openBoxes();
            // arc4random() mod 101: 0 lies outside 1..100 and is drawn again.
            engine::Random::scriptArc4random({0, static_cast<std::uint32_t>(draws[i])});
            tapNode(box(layer, 1));
            // The prize is settled by the tap itself. The coins are checked only after the two
            // seconds in which the box opens and pays.
            EXPECT_EQ(layer->getPrize(), c.prizes[i]);
            stepSeconds(2.0);
            EXPECT_EQ(coins(), 100 + c.prizes[i]);
        }
    }
}

TEST_F(DailyBonusTest, OneOpeningPaysOnceAndTheStoreAtEveryFrameHoldsEitherTheOldOrTheNewState) {
    setPlayer(80, 1);
    // 4000 seconds is past the first wait of 3600, so the bonus is ready.
    const double start = kNow - 4000;
    setBonus(start, 0);
    openHall();
    KR_BonusLayer* layer = openBoxes();
    // The extra second tells the two moments apart: the new wait must start at 1800000001, when
    // the box is pressed, and not when the hall or the pop-up opened.
    engine::Clock::advance(1);  // the bonus is taken a second later
    engine::Random::scriptArc4random({60});  // 30 coins
    // Two fingers on two boxes in one frame.
    input().touchesDown({{0, centreOf(box(layer, 0))}, {1, centreOf(box(layer, 2))}});
    // Both presses are complete before any frame runs, so the second box has to be turned away
    // within the same frame. Paying both would leave more than 110 coins.
    input().touchesUp({{0, centreOf(box(layer, 0))}, {1, centreOf(box(layer, 2))}});
    ASSERT_EQ(layer->getPrize(), 30);

    // coins / bonuses taken / start of the wait
    const std::string oldState = "80/0/" + std::to_string(static_cast<long long>(start));
    const std::string newState = "110/1/1800000001";
    std::vector<std::string> seen;
    // Ends when the pop-up leaves, or after 300 frames so that a stuck pop-up cannot hang the
    // test. The check after the loop tells the two apart.
    for (int frame = 0; frame < 5 * 60 && running<KR_BonusLayer>(); ++frame) {
        const auto values = onDisk();
        const std::string state = std::to_string(numberOn(values, "My_Coins")) + "/" +
                                  std::to_string(numberOn(values, kTakenKey)) + "/" +
                                  std::to_string(numberOn(values, kStartKey));
        // Only changes are kept. The final list must be the old state then the new one, so going
        // back to the old state would show as a third entry.
        if (seen.empty() || seen.back() != state) seen.push_back(state);
        // A mixed state such as the new purse with the old count would let a process that died at
        // that frame open the same bonus again after a restart.
        EXPECT_TRUE(state == oldState || state == newState) << "frame " << frame << ": " << state;
        step();
    }
    EXPECT_EQ(running<KR_BonusLayer>(), nullptr) << "the pop-up has left";
    EXPECT_EQ(seen, (std::vector<std::string>{oldState, newState}));
    EXPECT_EQ(coins(), 110);
}

TEST_F(DailyBonusTest, AfterABonusTheHallDisablesTheButtonAndReschedulesTheReminders) {
    setPlayer(50, 3);
    // Three taken makes this the fourth bonus, well short of the tenth, so a new wait has to
    // follow.
    setBonus(kNow - 90000, 3);
    openHall();
    KRBonusMenuItem* item = bonusItem();
    stepSeconds(0.2);
    ASSERT_TRUE(item->isEnabled());
    // Reminder calls made before this point are counted here and cut off below, which leaves those
    // caused by the bonus.
    const std::size_t before = reminderCalls().size();
    KR_BonusLayer* layer = openBoxes();
    tapNode(box(layer, 0));
    stepSeconds(1.5);  // opened and paid
    // `item` was fetched before the pop-up opened: the hall keeps the same button and only
    // disables it.
    EXPECT_FALSE(item->isEnabled());
    std::vector<std::string> calls = reminderCalls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(calls, scheduled(86400));
    // Three seconds off the new day leave 86397, which is 23:59:57.
    engine::Clock::advance(3);
    stepSeconds(0.2);
    EXPECT_EQ(item->getCountDownLabel()->getString(), "23:59:57");
}

TEST_F(DailyBonusTest, TheTenthBonusRemovesTheButtonAndCancelsEveryReminder) {
    setPlayer(50, 3);
    // Nine taken, so the box opened here gives the tenth and last bonus.
    setBonus(kNow - 90000, 9);
    CH_CakeHallScene* hall = openHall();
    stepSeconds(0.2);
    const std::size_t before = reminderCalls().size();
    KR_BonusLayer* layer = openBoxes();
    tapNode(box(layer, 2));
    stepSeconds(1.5);
    // The hall has to drop its pointer as well as the node. A pointer left behind would refer to a
    // removed button.
    EXPECT_EQ(hall->getBonusItem(), nullptr);
    EXPECT_EQ(findNode<KRBonusMenuItem>(runningScene()), nullptr);
    std::vector<std::string> calls = reminderCalls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    // Three cancels and nothing after them: no reminder may be set once the bonuses have run out.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancelLocalNotification(1)", "cancelLocalNotification(2)",
                                               "cancelLocalNotification(3)"}));
    // Gives the pop-up time to leave before the scene is replaced.
    stepSeconds(3.0);

    // Every later hall hides the button and never counts down.
    director().replaceScene(CH_CakeHallScene::scene());
    step(10);
    KRBonusMenuItem* item = bonusItem();
    // A later hall still builds the item but keeps it hidden and without a count-down label, so
    // code using getCountDownLabel() must expect null in this state.
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->getCountDownLabel(), nullptr);
}

}  // namespace
