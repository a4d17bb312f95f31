// Touch routing: asking order, swallowing, claims, multi-touch, registration changes
// made during an event, lifetime of handlers, and the delivery switch.
#include "EngineTest.h"
#include "TouchRecorder.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingStandard;
using testing_support::RecordingTargeted;
using testing_support::TouchLog;

namespace {

// Sends simulated touches through the dispatcher and compares the calls that recording handlers
// write to a shared log. Targeted handlers are asked first, one touch at a time, and those that
// claim a touch get its later phases; standard handlers then receive the touches that were not
// swallowed, as a set. Several tests change the registrations from inside a callback to pin down
// what still applies to the running event and what waits for the next one. Others count live
// objects to show how long a handler is kept.
const Point kAnywhere(100, 100);

// One handler to register: 'T' targeted or 'S' standard.
struct Registration {
    char kind;
    const char* name;
    int priority;
    // Read only for targeted handlers, as is the next field; registerAll ignores both for standard
    // ones.
    bool swallows = false;
    bool claims = true;
};

class TouchDispatcherTest : public EngineTest {
public:  // the case tables call the helpers
    TouchDispatcher& dispatcher() { return director().getTouchDispatcher(); }

    // The handler is passed twice, once as the receiver of the calls and once as the object the
    // registration is known by. The dispatcher retains it, so the returned pointer stays usable
    // while it is registered.
    RecordingTargeted* targeted(const char* name, int priority, bool swallows, bool claims = true) {
        auto* h = RecordingTargeted::create(name, &log, claims);
        dispatcher().addTargetedDelegate(h, h, priority, swallows);
        return h;
    }
    RecordingStandard* standard(const char* name, int priority) {
        auto* h = RecordingStandard::create(name, &log);
        dispatcher().addStandardDelegate(h, h, priority);
        return h;
    }
    // The order of the list matters: among equal priorities the handler registered last is asked
    // first.
    void registerAll(const std::vector<Registration>& list) {
        for (const Registration& s : list) {
            if (s.kind == 'T') {
                targeted(s.name, s.priority, s.swallows, s.claims);
            } else {
                standard(s.name, s.priority);
            }
        }
    }
    // Swapping leaves the log empty, so each check covers only the events since the previous one.
    TouchLog takeLog() {
        TouchLog out;
        out.swap(log);
        return out;
    }

    TouchLog log;
};

}  // namespace

TEST_F(TouchDispatcherTest, AskingOrderAndSwallowing) {
    struct Case {
        const char* what;
        std::vector<Registration> registered;  // in registration order
        // An entry is name:phase followed by #id for a targeted handler, which is called per
        // touch, or by [ids] for a standard handler, which gets a set.
        TouchLog began;
    } cases[] = {
        {"targeted before standard whatever the priorities",
         {{'S', "s", -500}, {'T', "t", 500, false, false}},
         {"t:began#0", "s:began[0]"}},
        {"ascending priority",
         {{'T', "a", 5, false, false}, {'T', "b", -5, false, false}, {'T', "c", 0, false, false}},
         {"b:began#0", "c:began#0", "a:began#0"}},
        {"equal priority: the last registered is asked first, for both kinds",
         {{'T', "a", 0, false, false}, {'T', "b", 0, false, false}, {'S', "x", 0}, {'S', "y", 0}},
         {"b:began#0", "a:began#0", "y:began[0]", "x:began[0]"}},
        {"standard handlers by ascending priority",
         {{'S', "x", 3}, {'S', "y", -3}},
         {"y:began[0]", "x:began[0]"}},
        {"a swallowing claimer hides the touch from later targeted and standard handlers",
         {{'T', "a", 0, true, true}, {'T', "b", -1, false, false}, {'T', "c", 1}, {'S', "s", -999}},
         {"b:began#0", "a:began#0"}},
        {"a claim without swallowing passes the touch on",
         {{'T', "a", 0, false, true}, {'T', "c", 1, false, false}, {'S', "s", 0}},
         {"a:began#0", "c:began#0", "s:began[0]"}},
        {"a swallowing handler that does not claim hides nothing",
         {{'T', "a", 0, true, false}, {'S', "s", 0}},
         {"a:began#0", "s:began[0]"}},
        {"a swallowing claimer at equal priority registered later comes first",
         {{'T', "a", -128, true, true}, {'T', "b", -128, true, true}},
         {"b:began#0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Handlers of the previous case would otherwise stay registered and be asked as well.
        dispatcher().removeAllDelegates();
        registerAll(c.registered);
        // Take the case with a, b, c and s: b at -1 is asked first and declines, a at 0 claims and
        // swallows, so c at 1 is not asked. Neither is s, because its -999 counts only among
        // standard handlers.
        input().touchDown(kAnywhere);
        EXPECT_EQ(takeLog(), c.began);
        // Ends the touch so that the next case can start with the same id; the cancel entries this
        // adds are then thrown away.
        input().touchCancel();
        log.clear();
    }
}

TEST_F(TouchDispatcherTest, MovesEndsAndCancelsReachOnlyClaimers) {
    registerAll({{'S', "s", 0}, {'T', "b", 0, false, false}, {'T', "a", 0, false, true}});
    // b is asked but declines, so it appears once. The drag has one step and therefore gives one
    // moved entry per receiver.
    input().drag(kAnywhere, Point(120, 100), 1);
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#0", "b:began#0", "s:began[0]", "a:moved#0",
                                   "s:moved[0]", "a:ended#0", "s:ended[0]"}));
    input().touchDown(kAnywhere);
    log.clear();
    input().touchCancel();
    EXPECT_EQ(takeLog(), (TouchLog{"a:cancelled#0", "s:cancelled[0]"}));
}

TEST_F(TouchDispatcherTest, MultiTouchGoesByAscendingIdAndStandardHandlersGetTheRestOnce) {
    RecordingTargeted* a = targeted("a", 0, true);
    // The claim is decided anew for each touch: the hook sets the answer before it is returned, so
    // a takes id 2 and declines 1 and 3.
    a->onBegan = [a](Touch* t) { a->claims = t->getID() == 2; };
    standard("s", 0);
    // The ids are given as 3, 2, 1 but delivered as 1, 2, 3. Since a swallows 2, the standard
    // handler gets [1,3] in a single call.
    input().touchesDown({{3, kAnywhere}, {2, kAnywhere}, {1, kAnywhere}});
    input().touchesMove({{1, kAnywhere}, {2, kAnywhere}, {3, kAnywhere}});
    input().touchesUp({{2, kAnywhere}, {3, kAnywhere}, {1, kAnywhere}});
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#1", "a:began#2", "a:began#3", "s:began[1,3]",
                                   "a:moved#2", "s:moved[1,3]", "a:ended#2", "s:ended[1,3]"}));
    // A set that is wholly swallowed does not call the standard handlers at all.
    input().touchDown(kAnywhere, 2);
    input().touchUp(kAnywhere, 2);
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#2", "a:ended#2"}));
}

TEST_F(TouchDispatcherTest, RegistrationRules) {
    RecordingTargeted* a = targeted("a", 0, false, false);
    RecordingTargeted* b = targeted("b", 0, false, false);
    // Neither handler claims, so the cancel adds no entries and the log holds just the asking
    // order.
    auto order = [&] {
        input().touchDown(kAnywhere);
        input().touchCancel();
        return takeLog();
    };
    EXPECT_EQ(order(), (TouchLog{"b:began#0", "a:began#0"}));

    // Registering again does nothing, also with another priority or as the other kind.
    dispatcher().addTargetedDelegate(a, a, -50, true);
    // The registration below is refused, so the dispatcher does not keep this object; the RefPtr
    // does.
    RefPtr<RecordingStandard> other = RecordingStandard::create("other", &log);
    // The second argument identifies the delegate. It is a, which is already registered, so the
    // call is ignored although the receiver is a new object.
    dispatcher().addStandardDelegate(other.get(), a, -50);
    EXPECT_EQ(order(), (TouchLog{"b:began#0", "a:began#0"}));

    // Unregistering and registering again moves to the front of the priority group.
    dispatcher().removeDelegate(a);
    // The priority is unchanged, yet a now counts as the latest registration at 0 and is asked
    // before b.
    dispatcher().addTargetedDelegate(a, a, 0, false);
    EXPECT_EQ(order(), (TouchLog{"a:began#0", "b:began#0"}));

    // Removing a delegate that is not registered does nothing.
    RefPtr<RecordingTargeted> stranger = RecordingTargeted::create("x", &log);
    dispatcher().removeDelegate(stranger.get());
    dispatcher().removeDelegate(nullptr);
    EXPECT_EQ(order(), (TouchLog{"a:began#0", "b:began#0"}));

    // A new priority puts the delegate in front of its new group.
    targeted("c", -1, false, false);
    // b moves from 0 to -1, where c already is, and goes in front of it as if it had just been
    // registered there.
    dispatcher().setPriority(-1, b);
    EXPECT_EQ(order(), (TouchLog{"b:began#0", "c:began#0", "a:began#0"}));
    EXPECT_TRUE(dispatcher().hasDelegate(b));
    EXPECT_FALSE(dispatcher().hasDelegate(stranger.get()));
}

TEST_F(TouchDispatcherTest, ChangesDuringAnEventTakeEffectAfterIt) {
    // Hands the handlers of the current case to its change function. The table is built before any
    // handler exists, so its lambdas receive them as an argument instead of capturing them.
    struct Fixture {
        TouchDispatcherTest* test;
        RecordingTargeted* a;
        RecordingTargeted* b;
        RecordingTargeted* z;
        RecordingStandard* s;
    };
    struct Case {
        const char* what;
        char host;  // whose began runs the change
        std::function<void(Fixture&)> change;
        TouchLog tap;   // the tap during which the change is made
        TouchLog next;  // the began of the next touch
    } cases[] = {
        {"a removes b, which gets nothing more", 'a',
         [](Fixture& f) { f.test->dispatcher().removeDelegate(f.b); },
         {"z:began#0", "a:began#0", "s:began[0]", "a:ended#0", "s:ended[0]"},
         {"z:began#0", "a:began#0", "s:began[0]"}},
        {"b removes a, which already claimed: a gets no end", 'b',
         [](Fixture& f) { f.test->dispatcher().removeDelegate(f.a); },
         {"z:began#0", "a:began#0", "b:began#0", "s:began[0]", "b:ended#0", "s:ended[0]"},
         {"z:began#0", "b:began#0", "s:began[0]"}},
        {"a adds c, which sees nothing of this event", 'a',
         [](Fixture& f) { f.test->targeted("c", -5, false, false); },
         {"z:began#0", "a:began#0", "b:began#0", "s:began[0]", "a:ended#0", "b:ended#0",
          "s:ended[0]"},
         {"c:began#0", "z:began#0", "a:began#0", "b:began#0", "s:began[0]"}},
        {"a removes itself", 'a', [](Fixture& f) { f.test->dispatcher().removeDelegate(f.a); },
         {"z:began#0", "a:began#0", "b:began#0", "s:began[0]", "b:ended#0", "s:ended[0]"},
         {"z:began#0", "b:began#0", "s:began[0]"}},
        {"a removes and re-adds itself: nothing more now, front of its group next", 'a',
         [](Fixture& f) {
             // Removal also drops the claim a has just made, so it gets no end. The new
             // registration waits for the next event and then stands ahead of z, which shares
             // priority -1.
             f.test->dispatcher().removeDelegate(f.a);
             f.test->dispatcher().addTargetedDelegate(f.a, f.a, -1, false);
         },
         {"z:began#0", "a:began#0", "b:began#0", "s:began[0]", "b:ended#0", "s:ended[0]"},
         {"a:began#0", "z:began#0", "b:began#0", "s:began[0]"}},
        {"a removes the standard handler", 'a',
         [](Fixture& f) { f.test->dispatcher().removeDelegate(f.s); },
         {"z:began#0", "a:began#0", "b:began#0", "a:ended#0", "b:ended#0"},
         {"z:began#0", "a:began#0", "b:began#0"}},
        {"a removes everyone, then adds b back", 'a',
         [](Fixture& f) {
             // Adding b back does not restore its old registration: neither b nor s hears the rest
             // of this tap, and only b is left for the next touch.
             f.test->dispatcher().removeAllDelegates();
             f.test->dispatcher().addTargetedDelegate(f.b, f.b, 0, false);
         },
         {"z:began#0", "a:began#0"},
         {"b:began#0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dispatcher().removeAllDelegates();
        Fixture f{this, nullptr, nullptr, nullptr, nullptr};
        // This order of registration gives the asking order z, a, b, s: z and a share -1 and z
        // came later, b is at 0, and the standard handler is last. z does not claim, so it has no
        // ended entry.
        f.s = standard("s", 0);
        f.b = targeted("b", 0, false);
        f.a = targeted("a", -1, false);
        f.z = targeted("z", -1, false, false);
        bool done = false;
        auto hook = [&f, &done, &c](Touch*) {
            // The host may still be registered at the next touch. Without this guard the change
            // would run again and, for example, register a second c.
            if (done) return;
            done = true;
            // Pending changes count for the query at once.
            c.change(f);
        };
        (c.host == 'a' ? f.a : f.b)->onBegan = hook;
        // A tap covers both began and ended, so it shows what the change does to later handlers
        // and to claims already made.
        input().tap(kAnywhere);
        EXPECT_EQ(takeLog(), c.tap);
        input().touchDown(kAnywhere);
        EXPECT_EQ(takeLog(), c.next);
        input().touchCancel();
        log.clear();
    }
}

TEST_F(TouchDispatcherTest, PendingChangesAnswerTheQueryAtOnce) {
    RecordingTargeted* a = targeted("a", 0, false);
    RecordingTargeted* b = targeted("b", 1, false);
    RefPtr<RecordingTargeted> c = RecordingTargeted::create("c", &log);
    std::vector<bool> seen;
    a->onBegan = [&](Touch*) {
        dispatcher().removeDelegate(b);
        dispatcher().addTargetedDelegate(c.get(), c.get(), 5, false);
        // The answers are collected inside the callback, while the dispatcher is still busy with
        // the event. b is already reported as gone and c as present, although neither change
        // affects this delivery.
        seen = {dispatcher().hasDelegate(a), dispatcher().hasDelegate(b),
                dispatcher().hasDelegate(c.get())};
    };
    input().tap(kAnywhere);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(dispatcher().hasDelegate(b));
    EXPECT_TRUE(dispatcher().hasDelegate(c.get()));
}

TEST_F(TouchDispatcherTest, HandlerRemovedDuringAnEventGetsNoneOfItsOtherTouches) {
    RecordingTargeted* a = targeted("a", 0, false);
    targeted("b", 1, false);
    a->onBegan = [&](Touch* t) {
        // a leaves while touch 1 is handled, so it is not asked about touch 2 of the same set and
        // gets no end for touch 1. b receives both because a does not swallow.
        if (t->getID() == 1) dispatcher().removeDelegate(a);
    };
    input().touchesDown({{1, kAnywhere}, {2, kAnywhere}});
    input().touchesUp({{1, kAnywhere}, {2, kAnywhere}});
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#1", "b:began#1", "b:began#2", "b:ended#1", "b:ended#2"}));
}

namespace {
// A one-touch swallowing layer that takes itself out of the scene (dropping its last
// reference) on the first touch and then keeps using its own fields.
struct SelfRemovingLayer : Layer {
    // Counts living instances, so a test can tell when the layer is freed without touching a
    // pointer that may no longer be valid.
    static int alive;
    TouchLog* log = nullptr;
    int touches = 0;
    SelfRemovingLayer() { ++alive; }
    ~SelfRemovingLayer() override { --alive; }
    bool ccTouchBegan(Touch*) override {
        // This gives up the scene's reference in the middle of a callback. The lines after it
        // still use members, so the dispatcher has to keep the object alive until the call
        // returns.
        removeFromParent();
        ++touches;
        log->push_back("removed, touches " + std::to_string(touches));
        // The claim counts although the layer is no longer registered, so the touch must still be
        // swallowed.
        return true;
    }
};
int SelfRemovingLayer::alive = 0;
}  // namespace

TEST_F(TouchDispatcherTest, SwallowingHandlerThatRemovesAndFreesItselfStillHidesTheTouch) {
    Scene* scene = Scene::create();
    auto* below = RecordingStandard::create("below", &log);
    scene->addChild(below);
    auto* layer = createObject<SelfRemovingLayer>();
    layer->log = &log;
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    director().runWithScene(scene);
    step();
    // Registered by hand as a standard handler, it would receive whatever the layer on top failed
    // to hide.
    dispatcher().addStandardDelegate(below, below, 0);
    ASSERT_EQ(SelfRemovingLayer::alive, 1);

    input().drag(kAnywhere, Point(150, 150), 3);
    // One entry for the whole drag: the moves and the end reach neither the removed layer nor the
    // handler below.
    EXPECT_EQ(takeLog(), (TouchLog{"removed, touches 1"}));
    EXPECT_EQ(SelfRemovingLayer::alive, 0);
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (TouchLog{"below:began[0]", "below:ended[0]"}));
}

TEST_F(TouchDispatcherTest, SwallowedTouchStaysHiddenAfterItsClaimerLeaves) {
    RecordingTargeted* a = targeted("a", 0, true);
    standard("s", 0);
    input().touchDown(kAnywhere);
    // The claimer goes away between two events, not during one. The touch stays swallowed, so s
    // does not get a move or an end for a touch whose began it never saw.
    dispatcher().removeDelegate(a);
    input().touchMove(Point(110, 100));
    input().touchUp(Point(110, 100));
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#0"}));
}

namespace {
struct CountedHandler : RecordingTargeted {
    static int alive;
    CountedHandler() { ++alive; }
    ~CountedHandler() override { --alive; }
};
int CountedHandler::alive = 0;
}  // namespace

TEST_F(TouchDispatcherTest, DelegatesAreRetainedWhileRegistered) {
    // The counter is static and outlives a single test, so it starts from a known value.
    CountedHandler::alive = 0;
    auto* h = createObject<CountedHandler>();
    h->log = &log;
    h->name = "h";
    dispatcher().addTargetedDelegate(h, h, 0, false);
    // Draining drops the reference held by the pool since creation. From here on the registration
    // alone keeps the handler alive.
    AutoreleasePool::instance().drain();
    ASSERT_EQ(CountedHandler::alive, 1);
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (TouchLog{"h:began#0", "h:ended#0"}));

    // Removed from inside its own callback: alive until the event is over.
    h->onEnded = [&](Touch*) {
        dispatcher().removeDelegate(h);
        // The handler has just lost its registration, but the event in progress still holds it, so
        // the count is 1.
        log.push_back("alive " + std::to_string(CountedHandler::alive));
    };
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (TouchLog{"h:began#0", "h:ended#0", "alive 1"}));
    // The handler was freed when the tap ended, so h must not be used after this point.
    EXPECT_EQ(CountedHandler::alive, 0);
}

TEST_F(TouchDispatcherTest, NothingIsDeliveredWhileSwitchedOff) {
    targeted("a", 0, false);
    standard("s", 0);

    // Claimed before, ended while off: dropped, and the claim is let go.
    input().touchDown(kAnywhere);
    // Holding the touch makes its reference count readable after the input and the dispatcher are
    // done with it.
    RefPtr<Touch> first = input().touches().touchWithId(0);
    dispatcher().setDispatchEvents(false);
    input().touchMove(Point(120, 100));
    input().touchUp(Point(120, 100));
    // References waiting in the pool would otherwise be counted in the check below.
    AutoreleasePool::instance().drain();
    // The one reference left is first itself. A claim kept by the dispatcher would make the count
    // higher.
    EXPECT_EQ(first->retainCount(), 1u);

    // Began while off, ended after: none of it arrives.
    input().touchDown(kAnywhere, 1);
    // Delivery is on again for the move and the end of touch 1, but no handler saw it begin.
    // Targeted handlers have no claim on it, and the standard handler is spared a touch without a
    // start.
    dispatcher().setDispatchEvents(true);
    input().touchMove(Point(130, 100), 1);
    input().touchUp(Point(130, 100), 1);
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#0", "s:began[0]"}));

    // A touch that begins after the switch is back on gets its full sequence, so the dropped
    // touches left nothing behind that blocks it.
    input().tap(kAnywhere, 2);
    EXPECT_EQ(takeLog(), (TouchLog{"a:began#2", "s:began[2]", "a:ended#2", "s:ended[2]"}));
}
