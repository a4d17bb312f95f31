// Sequences, spawns, repeats and reverses: which member runs when, with the time left
// over, and when the calls inside them fire.
#include "ActionTestSupport.h"

#include "engine/actions/Actions.h"

#include <string>

using namespace engine;
using action_tests::ActionTest;
using action_tests::ColorNode;
using action_tests::Probe;

namespace {

// The result goes straight into a composing action or to run, so the caller keeps no reference of
// its own.
CallFunc* callOf(Probe* p) { return CallFunc::create(p, callfuncSelector(&Probe::call)); }

// Records the position and frame at each of its starts.
struct StartRecorder : ActionInterval {
    static StartRecorder* create(float d) {
        return createWith<StartRecorder>([&](StartRecorder& r) { return r.initWithDuration(d); });
    }
    // A repeat restarts its member through this method, so each round adds one entry to both
    // lists.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        starts.push_back(target->getPositionX());
        // The run call counts as frame 1, like the first step after it.
        frames.push_back(static_cast<long>(Director::getInstance()->getFrameCount()) + 1 -
                         Probe::baseFrame);
    }
    // Leaves the node alone, so the positions recorded at each start come from other actions on
    // the same node.
    void update(float) override {}
    // Carries over the duration but not the recorded lists, so a copy begins with empty ones.
    StartRecorder* copy() const override { return create(duration_); }
    std::vector<float> starts;
    std::vector<long> frames;
};

}  // namespace

TEST_F(ActionTest, SequenceRunsMembersInTurnAndFiresCallsInTheStepThatReachesThem) {
    Node* node = add();
    RefPtr<Probe> probe = Probe::create();
    int datum = 7;
    // Steps are 1/60 s. The 0.5 s delay ends on frame 30 and the 0.25 s move takes 15 more, so
    // callN fires on frame 45. The zero delay takes no frame of its own, which puts callND on 45
    // too.
    run(node, Sequence::create(
                  DelayTime::create(0.5f), callOf(probe),
                  MoveBy::create(0.25f, Point(30, 0)),
                  CallFuncN::create(probe, callfuncNSelector(&Probe::callN)),
                  DelayTime::create(0),
                  CallFuncND::create(probe, callfuncNDSelector(&Probe::callND), &datum)));
    step(100);
    EXPECT_EQ(probe->frames, (std::vector<long>{30, 45, 45}));
    // The plain call passes no node, so its entry is null; the other two hand over the node that
    // runs the sequence.
    EXPECT_EQ(probe->nodes, (std::vector<Node*>{nullptr, node, node}));
    EXPECT_EQ(probe->data, (std::vector<void*>{nullptr, nullptr, &datum}));
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, NextMemberAndNextRoundUseTheTimeLeftOver) {
    Node* node = add();
    node->runAction(Sequence::create(MoveTo::create(0.2f, Point(100, 0)),
                                     MoveTo::create(0.2f, Point(100, 100))));
    // One long step covers both moves: 0.2 s finish the first, and the 0.1 s left over carry the
    // second halfway, from y 0 to y 50.
    director().stepFrame(0.3, false);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);

    Node* other = add();
    other->runAction(Repeat::create(MoveBy::create(0.1f, Point(1, 0)), 5));
    // 0.35 s hold three whole rounds of 0.1 s and half of a fourth, so x is 3.5. The next step
    // brings the total to 0.7 s, past the 0.5 s of all five rounds, and the surplus moves nothing.
    director().stepFrame(0.35, false);
    EXPECT_NEAR(other->getPositionX(), 3.5, 1e-3);
    director().stepFrame(0.35, false);
    EXPECT_NEAR(other->getPositionX(), 5, 1e-3);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

// In a spawn the call starts together with its neighbours, so a 0.6 s round fires it on frame 1,
// and later in the step that ends one round and begins the next: 36, 72, 108. In a sequence the
// same call waits for the delay and first fires on 36.
TEST_F(ActionTest, CallsInSpawnsFireAtEachRoundStartAndInSequencesAtTheEnd) {
    struct Case {
        std::string name;
        std::function<Action*(Probe*)> make;
        std::vector<long> frames;  // within the first 120 frames
    } cases[] = {
        {"RepeatForever(Spawn(0.6 s, call))",
         [](Probe* p) { return RepeatForever::create(Spawn::create(DelayTime::create(0.6f), callOf(p))); },
         {1, 36, 72, 108}},
        {"Sequence(0.6 s, call)",
         [](Probe* p) { return Sequence::create(DelayTime::create(0.6f), callOf(p)); }, {36}},
        {"Spawn(1 s, Sequence(0.5 s, call), call)",
         [](Probe* p) {
             // The bare call fires on frame 1, while the nested one waits for its 0.5 s delay and
             // fires on 30, halfway through the spawn.
             return Spawn::create(MoveBy::create(1, Point(1, 0)),
                                  Sequence::create(DelayTime::create(0.5f), callOf(p)), callOf(p));
         },
         {1, 30}},
        {"Repeat(3, Sequence(0.25 s, call))",
         [](Probe* p) { return Repeat::create(Sequence::create(DelayTime::create(0.25f), callOf(p)), 3); },
         {15, 30, 45}},
        {"RepeatForever(call): one zero-length round per step",
         [](Probe* p) { return Speed::create(RepeatForever::create(callOf(p)), 1); },
         [] {
             // A round of no length uses up no time, so repeating for as long as time is left
             // would not end. One round per step gives one call on each of the frames 1 to 120.
             std::vector<long> all;
             for (long f = 1; f <= 120; ++f) all.push_back(f);
             return all;
         }()},
        {"Repeat(3, Sequence(Place, call)): zero-length rounds, one per step",
         [](Probe* p) { return Repeat::create(Sequence::create(Place::create(Point(1, 1)), callOf(p)), 3); },
         {1, 2, 3}},
        {"Repeat(0, call) runs nothing", [](Probe* p) { return Repeat::create(callOf(p), 0); }, {}},
        {"Empty sequence then call",
         [](Probe* p) { return Sequence::create(Sequence::create(std::vector<FiniteTimeAction*>{}), callOf(p)); },
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = add();
        RefPtr<Probe> probe = Probe::create();
        // The expected frames count from this run, although the director's own count keeps growing
        // from case to case.
        run(node, c.make(probe));
        step(120);
        EXPECT_EQ(probe->frames, c.frames);
        // The endless cases do not finish by themselves; off the stage, their actions are no
        // longer stepped during the next case.
        node->removeFromParent();
    }
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestMember) {
    ColorNode* node = add<ColorNode>();
    node->runAction(Spawn::create(MoveBy::create(1, Point(60, 0)), FadeOut::create(0.5f)));
    step(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    // This stops on frame 59. The fade ended on 30, but the spawn must stay in the node's list
    // until the move ends on 60.
    step(29);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ToActionsInsideRepeatsReadTheirStartAtEachRound) {
    Node* node = add();
    RefPtr<StartRecorder> recorder = StartRecorder::create(0.25f);
    node->runAction(MoveBy::create(0.75f, Point(30, 0)));  // stepped before the repeat
    run(node, Repeat::create(recorder, 3));
    step(45);
    EXPECT_EQ(recorder->frames, (std::vector<long>{1, 15, 30}));
    ASSERT_EQ(recorder->starts.size(), 3u);
    EXPECT_NEAR(recorder->starts[0], 0, 1e-3);
    EXPECT_NEAR(recorder->starts[1], 10, 1e-3);
    EXPECT_NEAR(recorder->starts[2], 20, 1e-3);

    // A move-to loop starts each round from wherever the node is.
    Node* pin = add(Point(0, 0));
    // Place puts the node at (0, 50) on frame 30, and the next round must read its start after
    // that. Reusing the first start, (0, 0), would leave y at 0 on frame 45 instead of 25.
    pin->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.5f, Point(100, 0)), Place::create(Point(0, 50)))));
    step(45);  // second round, halfway from (0, 50) to (100, 0)
    EXPECT_NEAR(pin->getPositionX(), 50, 0.01);
    EXPECT_NEAR(pin->getPositionY(), 25, 0.01);
}

TEST_F(ActionTest, ReversesUndoTheirForwardActions) {
    struct Case {
        std::string name;
        std::function<FiniteTimeAction*()> make;
    } cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Point(30, -10)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Point(30, 5), 12, 2); }},
        {"BezierBy", [] { return BezierBy::create(0.5f, {Point(0, 40), Point(20, 40), Point(20, 0)}); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 120); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 0.5f); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.25f, Point(10, 0)), RotateBy::create(0.25f, 45), DelayTime::create(0.1f)); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, Point(0, 20)), ScaleBy::create(0.25f, 3)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Point(4, 4)), 3); }},
        {"TintByAndFadeIn", [] { return Spawn::create(TintBy::create(0.5f, -50, 20, 0), Sequence::create(FadeOut::create(0.25f), FadeIn::create(0.25f))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColorNode* node = add<ColorNode>(Point(100, 100));
        // Mid-range channels leave room for the tint case, which goes to (50, 120, 100) and back.
        // A channel cut off at 0 or 255 on the way would not return to its start.
        node->setColor(Color3B{100, 100, 100});
        RefPtr<FiniteTimeAction> forward = c.make();
        RefPtr<FiniteTimeAction> backward = forward->reverse();
        ASSERT_TRUE(backward);
        EXPECT_FLOAT_EQ(backward->getDuration(), forward->getDuration());
        // The backward half starts from wherever the forward half left the node, so any remainder
        // shows in the checks below.
        node->runAction(Sequence::create(forward.get(), backward.get()));
        // The extra 0.1 s gives the last update room to run even if rounding pushes it one frame
        // later.
        stepSeconds(2 * forward->getDuration() + 0.1);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
        EXPECT_NEAR(node->getRotation(), 0, 1e-3);
        EXPECT_NEAR(node->getScaleX(), 1, 1e-4);
        EXPECT_NEAR(node->getScaleY(), 1, 1e-4);
        EXPECT_EQ(node->getColor(), (Color3B{100, 100, 100}));
        // Reversing a fade out followed by a fade in swaps both the order and the kinds. The
        // result is again out and then in, ending on 255.
        EXPECT_EQ(node->getOpacity(), 255);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, ReverseOfASpawnDelaysItsShorterMembersAndMissingReversesGiveNull) {
    ColorNode* node = add<ColorNode>();
    RefPtr<Spawn> spawn = Spawn::create(MoveBy::create(1, Point(60, 0)), FadeIn::create(0.5f));
    // Forward, the fade fills the first half of the spawn and then idles. Mirrored in time, the
    // idle half comes first and a fade out follows.
    node->runAction(spawn->reverse());
    step(30);
    EXPECT_EQ(node->getOpacity(), 255);  // the reversed fade waits for the last half
    step(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), -60, 1e-3);

    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);  // no factor undoes a scale to 0
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    // One member without a reverse is enough to make the whole sequence give null.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Point()), RotateTo::create(1, 0))->reverse(),
              nullptr);
    EXPECT_EQ(Sequence::create({MoveBy::create(1, Point()), nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_FLOAT_EQ(DelayTime::create(0.7f)->reverse()->getDuration(), 0.7f);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Blink*>(Blink::create(1, 3)->reverse()), nullptr);
}

TEST_F(ActionTest, CopiesRunIndependentlyOfTheirOriginal) {
    RefPtr<Sequence> seq = Sequence::create(MoveBy::create(0.5f, Point(10, 0)),
                                            RotateTo::create(0.5f, 90));
    Node* a = add();
    Node* b = add(Point(0, 5));
    a->runAction(seq);
    step(30);
    // The copy is taken while the original is halfway through, yet it starts from the beginning:
    // 30 frames later b has finished its move and has hardly begun to turn.
    b->runAction(seq->copy());
    step(30);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_EQ(a->getRotation(), 90);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(b->getRotation(), 0, 1e-3);
    step(30);
    EXPECT_EQ(b->getRotation(), 90);
}
