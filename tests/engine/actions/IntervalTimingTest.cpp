// When interval and instant actions step, complete and call update, and how a game
// class subclasses the interval action.
#include "ActionTestSupport.h"

#include "engine/actions/Actions.h"

#include <cstdint>
#include <string>

using namespace engine;
using action_tests::ActionTest;
using action_tests::Probe;

namespace {

// Records every update it receives.
struct Recorder : ActionInterval {
    static Recorder* create(float d) {
        return createWith<Recorder>([&](Recorder& r) { return r.initWithDuration(d); });
    }
    // Keeps the progress values in order, so their number tells how many updates ran.
    void update(float t) override { ts.push_back(t); }
    std::vector<float> ts;
};

// A counting action in the way a label counts from one value to another.
struct CountLabel : Node {
    std::vector<long long> shown;
};
struct CountTo : ActionInterval {
    static CountTo* create(float d, long long from, long long to) {
        return createWith<CountTo>([&](CountTo& a) {
            a.from = from;
            a.to = to;
            return a.initWithDuration(d);
        });
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // Null for any other kind of node; update then shows nothing and the action just runs out
        // its time.
        label = dynamic_cast<CountLabel*>(target);
    }
    void update(float t) override {
        // The cast drops the fraction, so a count on its way up shows a number once it is fully
        // reached. With t at 1 the result is the end value.
        if (label) label->shown.push_back(from + static_cast<long long>((to - from) * t));
    }
    // Built from the parameters alone; the copy looks up its label when it is started itself.
    CountTo* copy() const override { return create(duration_, from, to); }
    // Swapping the ends turns 0 to 300 into 300 to 0 over the same time.
    CountTo* reverse() const override { return create(duration_, to, from); }
    long long from = 0, to = 0;
    CountLabel* label = nullptr;
};

}  // namespace

// At 1/60 s a step, 0.3 s end on frame 18. Durations of zero, below zero or shorter than one step
// all end on the first step, with a single update of 1.
TEST_F(ActionTest, IntervalCompletesOnTheFrameItsDurationIsReachedWithOneFinalUpdate) {
    struct Case {
        float duration;
        int lastFrame;
    } cases[] = {
        {1.0f, 60}, {0.3f, 18}, {0.5f, 30}, {2.25f, 135}, {0.0f, 1}, {0.01f, 1}, {-1.0f, 1},
    };
    for (const auto& c : cases) {
        Node* node = add();
        // Held here because the recorder is read and stepped again after the node has let go of
        // it.
        RefPtr<Recorder> r = Recorder::create(c.duration);
        node->runAction(r);
        EXPECT_TRUE(r->ts.empty()) << "the run call does not step";
        int frames = 0;
        // The cap of 1000 frames makes an action that does not end fail the check below instead of
        // hanging the test.
        while (node->numberOfRunningActions() > 0 && frames < 1000) {
            step();
            ++frames;
        }
        EXPECT_EQ(frames, c.lastFrame) << "duration " << c.duration;
        ASSERT_EQ(r->ts.size(), static_cast<std::size_t>(c.lastFrame));
        EXPECT_EQ(r->ts.back(), 1.0f);
        // Leaves out the last entry: the earlier ones must stay below 1 and grow strictly, so 1
        // arrives once.
        for (std::size_t i = 0; i + 1 < r->ts.size(); ++i) {
            EXPECT_LT(r->ts[i], 1.0f);
            if (i > 0) {
                EXPECT_GT(r->ts[i], r->ts[i - 1]);
            }
        }
        EXPECT_TRUE(r->isDone());
        r->step(1.0f);  // a finished action ignores further steps
        EXPECT_EQ(r->ts.size(), static_cast<std::size_t>(c.lastFrame));
    }
}

TEST_F(ActionTest, InstantActionFiresOnItsFirstStepAndActionsStepInStartOrder) {
    Node* node = add();
    RefPtr<Probe> probe = Probe::create();
    std::string order;
    probe->onCall = [&](Node*) { order += "a"; };
    RefPtr<Probe> second = Probe::create();
    second->onCall = [&](Node*) { order += "b"; };
    // The second probe is run first, so the expected order is "ba"; running an action fires
    // nothing before the step.
    run(node, CallFunc::create(second, callfuncSelector(&Probe::call)));
    node->runAction(CallFunc::create(nullptr, nullptr));  // nothing to call: a no-op
    node->runAction(CallFunc::create(probe, callfuncSelector(&Probe::call)));
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "ba");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroDurationMovesLandInTheFirstStepInsideASequence) {
    Node* node = add(Point(5, 5));
    RefPtr<Probe> probe = Probe::create();
    run(node, Sequence::create(MoveTo::create(0, Point(40, 50)), RotateTo::create(0, 30),
                               CallFunc::create(probe, callfuncSelector(&Probe::call))));
    // None of the three members takes any time, so a single step must carry the sequence through
    // all of them, with the call last.
    step();
    EXPECT_EQ(node->getPosition(), Point(40, 50));
    EXPECT_EQ(node->getRotation(), 30.0f);
    EXPECT_EQ(probe->frames, (std::vector<long>{1}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, GameSubclassCountsAndItsCopyAndReverseRunLikeIt) {
    CountLabel* label = add<CountLabel>();
    RefPtr<CountTo> up = CountTo::create(0.5f, 0, 300);
    label->runAction(up);
    label->setTag(0);
    step(15);
    ASSERT_EQ(label->shown.size(), 15u);
    // Half of 300, with one unit of slack for the fraction that the cast drops.
    EXPECT_NEAR(static_cast<double>(label->shown.back()), 150, 1);
    step(15);
    EXPECT_EQ(label->shown.back(), 300);
    EXPECT_EQ(label->shown.size(), 30u);

    // Both are made from an action that has already finished, and must still run their full 30
    // frames.
    RefPtr<CountTo> down = up->reverse();
    RefPtr<CountTo> again = up->copy();
    EXPECT_EQ(down->getDuration(), 0.5f);
    label->shown.clear();
    label->runAction(down);
    step(30);
    EXPECT_EQ(label->shown.back(), 0);
    label->runAction(again);
    step(30);
    EXPECT_EQ(label->shown.back(), 300);
}

TEST_F(ActionTest, TaggedActionIsFoundAndStoppedByTag) {
    CountLabel* label = add<CountLabel>();
    Action* a = CountTo::create(1.0f, 0, 10);
    a->setTag(1);
    // The node's run keeps the action alive from here on; the raw pointer is not used again after
    // the stop below.
    label->runAction(a);
    EXPECT_EQ(label->getActionByTag(1), a);
    EXPECT_EQ(label->getActionByTag(2), nullptr);
    step(10);
    label->stopActionByTag(1);
    EXPECT_EQ(label->getActionByTag(1), nullptr);
    // The action has run 10 of its 60 frames, so a growing list would mean that it is still being
    // updated.
    const std::size_t shown = label->shown.size();
    step(10);
    EXPECT_EQ(label->shown.size(), shown);
}
