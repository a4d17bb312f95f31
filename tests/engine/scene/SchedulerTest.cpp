/*
 * Checks when timers and per-frame updates fire, by stepping the director through a known number
 * of frames and reading counters that probe nodes keep. The fixture puts a scene on stage first,
 * because a node's timers and updates stand still while it is off stage. One step is 1/60 s, so
 * durations turn into frame counts, such as 0.5 s into 30 frames. Where the order of calls
 * matters, several nodes write into one shared vector that the test compares as a whole.
 */
#include "EngineTest.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <optional>
#include <vector>

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Ticker : Node {
    int ticks = 0;
    int updates = 0;
    // Compared with ticks after the increment, so -1 never matches and the timer runs on.
    int stopAfter = -1;
    std::vector<unsigned long> frames;
    std::vector<int>* order = nullptr;
    int id = 0;

    void tick(float) {
        ++ticks;
        // The same count + 1 as in Arming::arm(), so subtracting the two gives a plain number of
        // frames.
        frames.push_back(Director::getInstance()->getFrameCount() + 1);
        if (order) order->push_back(id);
        if (ticks == stopAfter) unschedule(scheduleSelector(&Ticker::tick));
    }
    void update(float) override {
        ++updates;
        // The offset tells updates from timer ticks in one list: id 2 gives 102 for an update and
        // 2 for a tick.
        if (order) order->push_back(100 + id);
        if (moveToPriority) {
            scheduleUpdateWithPriority(*moveToPriority);
            // Cleared so that the move happens once and not again in each later update.
            moveToPriority.reset();
        }
    }
    std::optional<int> moveToPriority;
    void removeSelf(float) { removeFromParent(); }
};

// Schedules a 0.5 s once-timer on `other` from an action call, a timer or an update,
// and notes the frame of that call.
struct Arming : Node {
    Ticker* other = nullptr;
    unsigned long armedFrame = 0;
    bool armOnUpdate = false;
    void arm() {
        // update() calls this every frame. Without the guard the once-timer would be set again
        // after it fired, and armedFrame would no longer be the frame of the first call. 0 means
        // not armed yet, which the + 1 below keeps apart from a frame count of 0.
        if (armedFrame) return;
        armedFrame = Director::getInstance()->getFrameCount() + 1;
        other->scheduleOnce(scheduleSelector(&Ticker::tick), 0.5f);
    }
    void armFromTimer(float) { arm(); }
    void update(float) override {
        if (armOnUpdate) arm();
    }
};

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        // Lets the scene start running, so that nodes the tests add are on stage at once.
        step();
    }
    Ticker* addTicker() {
        auto* t = createObject<Ticker>();
        scene->addChild(t);
        return t;
    }
    Scene* scene = nullptr;
};

}  // namespace

// The 0.04 s case shows why the remainder counts: 6.25 s is 375 frames and holds 156 intervals,
// but a timer that started from zero after each firing would need 3 frames every time and reach
// only 125.
TEST_F(SchedulerTest, ShortIntervalsCatchUpAndKeepTheRemainder) {
    struct Case {
        float interval;
        double seconds;
        int expected;
    } cases[] = {
        {0.01f, 0.8, 80},    // several firings per frame
        {0.3f, 0.3, 1},      // fires on frame 18
        {0.04f, 6.25, 156},  // remainder kept over many frames
        {0.0f, 0.5, 30},     // every frame
        {1.5f, 1.0, 0},
    };
    for (const auto& c : cases) {
        Ticker* t = addTicker();
        t->schedule(scheduleSelector(&Ticker::tick), c.interval);
        stepSeconds(c.seconds);
        EXPECT_EQ(t->ticks, c.expected) << "interval " << c.interval;
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, FirstFiringAfterIntervalOrDelayAndOnceOnly) {
    Ticker* t = addTicker();
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 0.5f);
    step(29);
    EXPECT_EQ(t->ticks, 0);
    step(1);
    EXPECT_EQ(t->ticks, 1);
    stepSeconds(2);
    EXPECT_EQ(t->ticks, 1);
}

TEST_F(SchedulerTest, DelayLongerThanTheIntervalStillRunsOut) {
    Ticker* t = addTicker();
    // The delay takes the place of the first interval and is not added to it: 0.2 s is 12 frames,
    // so the first firing is in frame 12, and 6 more frames bring the count to 7.
    t->schedule(scheduleSelector(&Ticker::tick), 1.0f / 60, kRepeatForever, 0.2f);
    step(11);
    EXPECT_EQ(t->ticks, 0);
    step(1);  // 0.2 s
    EXPECT_EQ(t->ticks, 1);
    step(6);
    EXPECT_EQ(t->ticks, 7);
}

TEST_F(SchedulerTest, BacklogIsCappedAtOneSecondPerFrame) {
    Ticker* t = addTicker();
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    // 5 s would hold 50 firings, but only 1 s of them, 10, is made up. The rest is dropped, as the
    // next short frame shows by adding none.
    director().stepFrame(5.0, false);
    EXPECT_EQ(t->ticks, 10);
    director().stepFrame(0.05, false);
    EXPECT_EQ(t->ticks, 10);  // less than one interval was left over
}

TEST_F(SchedulerTest, RescheduleOnlyChangesIntervalAndSelfUnscheduleStopsCatchUp) {
    Ticker* t = addTicker();
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 0.6f);
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 0.6f);  // a second press
    stepSeconds(2);
    EXPECT_EQ(t->ticks, 1);

    Ticker* u = addTicker();
    u->stopAfter = 1;
    // Three frames are 0.05 s, room for about five firings, yet unscheduling from inside the first
    // one keeps the count at 1.
    u->schedule(scheduleSelector(&Ticker::tick), 0.01f);
    step(3);
    EXPECT_EQ(u->ticks, 1);
}

TEST_F(SchedulerTest, PausedOffStageAndResumedOnEnter) {
    // Held by a RefPtr because the node has no parent at first and loses it again later in the
    // test.
    RefPtr<Ticker> t = createObject<Ticker>();
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    t->scheduleUpdate();
    stepSeconds(1);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_EQ(t->updates, 0);
    scene->addChild(t);
    stepSeconds(0.5);
    EXPECT_EQ(t->ticks, 5);
    EXPECT_EQ(t->updates, 30);
    // Without cleanup the timer and the update stay scheduled and are only paused, so the node
    // ticks again once it is back in the scene.
    t->removeFromParentAndCleanup(false);
    stepSeconds(1);
    EXPECT_EQ(t->ticks, 5);
    scene->addChild(t);
    stepSeconds(0.1);
    EXPECT_EQ(t->ticks, 6);
}

TEST_F(SchedulerTest, UpdatesByPriorityBeforeTimersInSchedulingOrder) {
    std::vector<int> order;
    Ticker* a = addTicker();
    Ticker* b = addTicker();
    a->order = b->order = &order;
    a->id = 1;
    b->id = 2;
    b->schedule(scheduleSelector(&Ticker::tick), 0);
    a->schedule(scheduleSelector(&Ticker::tick), 0);
    // a asks first but has the higher number, so b's update still comes before it. The timers have
    // no priority and follow their own scheduling order, b then a.
    a->scheduleUpdateWithPriority(5);
    b->scheduleUpdateWithPriority(-1);
    step();
    EXPECT_EQ(order, (std::vector<int>{102, 101, 2, 1}));
}

TEST_F(SchedulerTest, TimerMayRemoveAndFreeItsOwnNode) {
    Ticker* t = addTicker();
    t->schedule(scheduleSelector(&Ticker::removeSelf), 0.1f);
    // Twice the interval, so a timer left behind by the removed node would come due again within
    // the test.
    stepSeconds(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, TimerScheduledDuringAFrameCountsFromTheCall) {
    enum class From { ActionCall, Timer, Update };
    for (From from : {From::ActionCall, From::Timer, From::Update}) {
        Ticker* t = addTicker();
        auto* a = createObject<Arming>();
        scene->addChild(a);
        a->other = t;
        switch (from) {
        case From::ActionCall:
            a->runAction(Sequence::create(
                {DelayTime::create(0.2f), CallFunc::create(a, callfuncSelector(&Arming::arm))}));
            break;
        case From::Timer:
            a->scheduleOnce(scheduleSelector(&Arming::armFromTimer), 0.2f);
            break;
        case From::Update:
            a->armOnUpdate = true;
            a->scheduleUpdate();
            break;
        }
        stepSeconds(1.5);
        // Must stop here on failure, since the next check reads frames[0].
        ASSERT_EQ(t->ticks, 1) << static_cast<int>(from);
        // 0.5 s after the frame of the call, not one frame early.
        EXPECT_EQ(t->frames[0] - a->armedFrame, 30u) << static_cast<int>(from);
        t->removeFromParent();
        a->removeFromParent();
    }
}

TEST_F(SchedulerTest, ChangedUpdatePriorityTakesItsPlaceInTheOrder) {
    // a (0), b (1), c (2); then a's priority changes, between frames or from its update.
    struct Case {
        bool fromItsUpdate;
        int newPriority;
        std::vector<int> secondFrame;
    } cases[] = {
        {false, 5, {102, 103, 101}},
        {false, 2, {102, 101, 103}},  // among equals, a was scheduled before c
        {true, 5, {102, 103, 101}},
    };
    for (const auto& c : cases) {
        std::vector<int> order;
        Ticker* t[3];
        for (int i = 0; i < 3; ++i) {
            t[i] = addTicker();
            t[i]->order = &order;
            t[i]->id = i + 1;
            t[i]->scheduleUpdateWithPriority(i);
        }
        if (c.fromItsUpdate) {
            t[0]->moveToPriority = c.newPriority;
        } else {
            t[0]->scheduleUpdateWithPriority(c.newPriority);
        }
        step();
        if (c.fromItsUpdate) {
            EXPECT_EQ(order, (std::vector<int>{101, 102, 103}));  // this frame keeps its order
        }
        // Drops the first frame, so that only the order after the change is compared with
        // secondFrame.
        order.clear();
        step();
        EXPECT_EQ(order, c.secondFrame) << c.newPriority << " " << c.fromItsUpdate;
        for (Ticker* x : t) x->removeFromParent();
    }
}
