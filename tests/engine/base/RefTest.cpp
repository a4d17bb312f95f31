/*
 * Follows object lifetimes with a counter of live probes, then checks the string, array,
 * dictionary and rectangle types built alongside them. A new object belongs to the autorelease
 * pool and outlives a drain only if a RefPtr or a container also retains it. Pool and counter are
 * shared by all tests here, so each test that counts probes has to bring the counter back to 0.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Probe : Ref {
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init() { return true; }
};
int Probe::alive = 0;

// The base constructor still counts the object, so a count of 0 afterwards proves that the failed
// one was destroyed.
struct FailingProbe : Probe {
    bool init() { return false; }
};

}  // namespace

TEST(Ref, AutoreleasedObjectLivesUntilDrain) {
    Probe* p = createObject<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_TRUE(AutoreleasePool::instance().contains(p));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, FailedInitGivesNullAndFreesTheObject) {
    EXPECT_EQ(createObject<FailingProbe>(), nullptr);
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, RefPtrKeepsObjectPastTheDrain) {
    RefPtr<Probe> kept = createObject<Probe>();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    // The count is 1 here, so releasing the old pointer before retaining the new one would destroy
    // the object.
    kept = kept.get();  // self-assignment keeps it
    EXPECT_EQ(Probe::alive, 1);
    kept = nullptr;
    EXPECT_EQ(Probe::alive, 0);
}

TEST(String, NumericValuesFollowLeadingDigits) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"1x", 1}, {"", 0}, {"42", 42}, {"-7", -7}, {" 3", 3}, {"abc", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(String::create(c.text)->intValue(), c.value) << c.text;
    }
    EXPECT_STREQ(String::createWithFormat("UiHall/%s", "a.png")->getCString(), "UiHall/a.png");
    EXPECT_TRUE(String::create("1")->boolValue());
    EXPECT_FALSE(String::create("0")->boolValue());
    AutoreleasePool::instance().drain();
}

TEST(Array, RetainsElementsAndSnapshotsSurviveChanges) {
    RefPtr<Array> array = Array::create();
    for (int i = 0; i < 3; ++i) array->addObject(createObject<Probe>());
    // Drops the pool's references; the three probes left are held by the array alone.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Probe::alive, 3);
    // Walks a snapshot because removing from the array while iterating over it would disturb the
    // loop.
    for (const auto& item : array->snapshot()) array->removeObject(item.get());
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
}

TEST(Dictionary, MissingKeyIsNullAndValueReadsEmpty) {
    RefPtr<Dictionary> dict = Dictionary::create();
    dict->setObject(String::create("25"), "coins");
    AutoreleasePool::instance().drain();
    EXPECT_EQ(dict->stringForKey("coins")->intValue(), 25);
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);
    // Unlike objectForKey, valueForKey gives a usable string for a missing key, so the call can be
    // chained.
    EXPECT_EQ(dict->valueForKey("missing")->intValue(), 0);
}

TEST(Geometry, RectContainsItsEdgesAndTouchingRectsIntersect) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The rectangles share only the line x = 10, which counts; a gap of 0.5 does not.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}
