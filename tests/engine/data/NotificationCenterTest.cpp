// Tests of notification delivery: order, duplicates, object filters, and observers that
// register or remove observers while a post is under way.
#include "engine/base/Ref.h"
#include "engine/data/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Posts notifications through the single NotificationCenter and compares who was called, in which
// order. A Listener that is called appends its name to this shared list, keeps the object it was
// given and runs its optional action, through which a test changes registrations in the middle of
// a post. Listeners are made with new and dropped with release, and their destructor unregisters
// them. The fixture resets the center and empties the list before each test, so nothing carries
// over.
std::vector<std::string> heard;

struct Listener : Ref {
    explicit Listener(std::string name) : name(std::move(name)) {}
    // The center holds no reference to its observers, so one that died while registered would
    // leave it a dangling pointer.
    ~Listener() override { NotificationCenter::instance().removeAllObservers(this); }

    void onEvent(Ref* object) {
        // The name and object are stored before the action runs, because the action may release
        // this listener; no member is used after it.
        heard.push_back(name);
        lastObject = object;
        if (action) action();
    }
    void listen(const std::string& event, Ref* object = nullptr) {
        NotificationCenter::instance().addObserver(this, notificationSelector(&Listener::onEvent), event,
                                                   object);
    }

    std::string name;
    Ref* lastObject = nullptr;
    std::function<void()> action;
};

struct Payload : Ref {};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::resetForTests();
        heard.clear();
    }
    void TearDown() override { NotificationCenter::resetForTests(); }
    NotificationCenter& center() { return NotificationCenter::instance(); }
};

}  // namespace

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderOncePerPair) {
    auto* a = new Listener("a");
    auto* b = new Listener("b");
    b->listen("NOTIFICATION_TOPBAR_REFRESH");
    a->listen("NOTIFICATION_TOPBAR_REFRESH");
    a->listen("NOTIFICATION_TOPBAR_REFRESH");  // already there: nothing changes
    a->listen("event_come_to_foreground");
    // Two for the top bar (b and a) and one for the foreground event; the repeated pair adds none.
    EXPECT_EQ(center().observerCount(), 3u);

    Payload payload;
    center().postNotification("NOTIFICATION_TOPBAR_REFRESH", &payload);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a->lastObject, &payload);
    center().postNotification("nobody listens");  // harmless
    center().postNotification("event_come_to_foreground");
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "a"}));
    // The last post carried no object, so null replaces the payload seen earlier.
    EXPECT_EQ(a->lastObject, nullptr);

    center().removeObserver(a, "NOTIFICATION_TOPBAR_REFRESH");
    center().removeObserver(a, "never added");
    heard.clear();
    center().postNotification("NOTIFICATION_TOPBAR_REFRESH");
    center().postNotification("event_come_to_foreground");
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    // Only the foreground registration is left to count, since the top bar one was removed above.
    EXPECT_EQ(center().removeAllObservers(a), 1);
    b->release();  // its destructor removes its observer
    EXPECT_EQ(center().observerCount(), 0u);
    a->release();
    EXPECT_EQ(payload.retainCount(), 1u);  // observers and posts retain nothing
}

TEST_F(NotificationCenterTest, AnObserverWithAnObjectHearsOnlyThatObject) {
    Payload mine, other;
    auto* picky = new Listener("picky");
    auto* any = new Listener("any");
    picky->listen("refresh", &mine);
    any->listen("refresh");
    center().postNotification("refresh", &other);
    center().postNotification("refresh", &mine);
    center().postNotification("refresh");
    // Posting `other` reaches only "any", posting `mine` reaches "picky" and then "any", and
    // posting no object reaches only "any": a filter does not match a null object.
    EXPECT_EQ(heard, (std::vector<std::string>{"any", "picky", "any", "any"}));
    picky->release();
    any->release();
}

TEST_F(NotificationCenterTest, ObserversAddedDuringAPostWaitForTheNextOne) {
    // A level-up handler builds a new screen that listens to the same name.
    std::vector<Listener*> built;
    auto* hall = new Listener("hall");
    hall->listen("level_up");
    hall->action = [&] {
        // The number is the count before push_back, so the first one built is "new hall 0".
        auto* next = new Listener("new hall " + std::to_string(built.size()));
        next->listen("level_up");
        built.push_back(next);
    };
    center().postNotification("level_up");
    EXPECT_EQ(heard, std::vector<std::string>{"hall"});
    ASSERT_EQ(built.size(), 1u);

    heard.clear();
    center().postNotification("level_up");
    EXPECT_EQ(heard, (std::vector<std::string>{"hall", "new hall 0"}));
    // The second post ran the hall's action again and built "new hall 1", which was not called in
    // that post either.
    EXPECT_EQ(built.size(), 2u);
    hall->release();
    for (auto* l : built) l->release();
    EXPECT_EQ(center().observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreSkipped) {
    auto* first = new Listener("first");
    auto* second = new Listener("second");
    auto* third = new Listener("third");
    // "first" registers first, so its action runs while the other two are still due.
    for (auto* l : {first, second, third}) l->listen("refresh");
    // The first handler removes the second observer and destroys the third one.
    first->action = [&] {
        center().removeObserver(second, "refresh");
        // This is the last reference, so the destructor unregisters the listener from inside the
        // post, and the center must not call the freed object afterwards.
        third->release();
        third = nullptr;
    };
    center().postNotification("refresh");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    // Removed and then added again during the same post: still not part of it.
    heard.clear();
    first->action = [&] {
        center().removeObserver(second, "refresh");
        second->listen("refresh");
    };
    // The first post left "second" unregistered. It has to be registered again before this post,
    // so that the action removes an observer that is really due.
    second->listen("refresh");
    center().postNotification("refresh");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    first->release();
    second->release();
}

TEST_F(NotificationCenterTest, AHandlerMayDropTheLastReferenceToItself) {
    auto* self = new Listener("self");
    auto* after = new Listener("after");
    self->listen("refresh");
    after->listen("refresh");
    self->action = [&] {
        self->release();  // the observer stays alive until its call returns
        // Reads a member after the release, which is valid only if the center keeps the observer
        // alive during the call.
        EXPECT_EQ(self->name, "self");
    };
    center().postNotification("refresh");
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "after"}));
    // Only "after" remains: "self" was destroyed and unregistered once its call was over, so it
    // must not be released again below.
    EXPECT_EQ(center().observerCount(), 1u);
    after->release();
}
