// What a step may do to its own action and node, under the sanitizers: stop actions,
// remove its node or the parent, start new actions; and pausing while off stage.
#include "ActionTestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <string>

using namespace engine;
using action_tests::ActionTest;
using action_tests::Probe;

namespace {

// Counts live instances so tests can see when the scene's reference was the last one.
struct Actor : Node {
    Actor() { ++alive; }
    ~Actor() override { --alive; }
    void act(Node* self) {
        ++calls;
        if (onAct) onAct(static_cast<Actor*>(self));
    }
    void tick(float) {
        if (onTick) onTick();
    }
    std::function<void(Actor*)> onAct;
    std::function<void()> onTick;
    int calls = 0;
    static int alive;
};
int Actor::alive = 0;

CallFuncN* actOf(Actor* a) { return CallFuncN::create(a, callfuncNSelector(&Actor::act)); }

class LifetimeTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        Actor::alive = 0;
    }
};

}  // namespace

TEST_F(LifetimeTest, AStepMayStopOrRemoveItsOwnActionAndNode) {
    struct Case {
        std::string name;
        std::function<void(Actor* self, Node* holder, Action* own)> inCall;
        int aliveAfter;       // actors (holder and actor) left once the frame is over
        bool laterMemberRuns;  // the call after the one that acted
        bool siblingRuns;      // another action on the same node, in later frames
    } cases[] = {
        {"nothing", [](Actor*, Node*, Action*) {}, 2, true, true},
        {"stop own action", [](Actor* self, Node*, Action* own) { self->stopAction(own); }, 2,
         false, true},
        {"stop all actions", [](Actor* self, Node*, Action*) { self->stopAllActions(); }, 2,
         false, false},
        {"remove self with cleanup",
         [](Actor* self, Node*, Action*) { self->removeFromParentAndCleanup(true); }, 1, false,
         false},
        {"remove the parent",
         [](Actor*, Node* holder, Action*) { holder->removeFromParentAndCleanup(true); }, 0,
         false, false},
        {"remove self without cleanup",
         [](Actor* self, Node*, Action*) { self->removeFromParentAndCleanup(false); }, 1, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Actor::alive = 0;
        Actor* holder = add<Actor>();  // the scene owns the holder, the holder the actor
        auto* actor = createObject<Actor>();
        holder->addChild(actor);  // owned by the tree only
        Action* own = Sequence::create(DelayTime::create(0.1f), actOf(actor), actOf(actor));
        Node* parent = holder;
        actor->onAct = [&c, parent, own](Actor* self) {
            if (self->calls == 1) c.inCall(self, parent, own);
        };
        actor->runAction(own);
        actor->runAction(RotateBy::create(1, 60));
        step(6);
        EXPECT_EQ(Actor::alive, c.aliveAfter);
        if (Actor::alive == 2) {
            EXPECT_EQ(actor->calls, c.laterMemberRuns ? 2 : 1);
            const float before = actor->getRotation();
            step(6);
            EXPECT_EQ(actor->getRotation() != before, c.siblingRuns);
        }
        if (Actor::alive > 0) holder->removeFromParent();
    }
}

TEST_F(LifetimeTest, RemoveSelfEndsTheSequenceAndFreesANodeOwnedOnlyByTheScene) {
    auto* actor = createObject<Actor>();
    scene->addChild(actor);
    RefPtr<Probe> probe = Probe::create();
    actor->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(),
                                      CallFunc::create(probe, callfuncSelector(&Probe::call))));
    step(3);
    EXPECT_EQ(Actor::alive, 0);
    EXPECT_TRUE(probe->frames.empty());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(LifetimeTest, ActionsRunFromAStepOrATimerStartInTheNextActionPhase) {
    auto* actor = add<Actor>();
    actor->onAct = [](Actor* self) { self->runAction(MoveBy::create(1.0f / 60, Point(10, 0))); };
    actor->runAction(actOf(actor));
    step();
    EXPECT_EQ(actor->getPositionX(), 0);
    step();
    EXPECT_NEAR(actor->getPositionX(), 10, 1e-4);

    actor->onTick = [actor] { actor->runAction(MoveBy::create(1.0f / 60, Point(0, 10))); };
    actor->scheduleOnce(scheduleSelector(&Actor::tick), 0);
    step();  // the timer runs after this frame's action phase
    EXPECT_EQ(actor->getPositionY(), 0);
    step();
    EXPECT_NEAR(actor->getPositionY(), 10, 1e-4);
}

TEST_F(LifetimeTest, ActionsPauseOffStageAndResumeWhereTheyStopped) {
    RefPtr<Actor> actor = createObject<Actor>();
    actor->runAction(MoveBy::create(1, Point(60, 0)));  // not running yet: waits
    step(10);
    EXPECT_EQ(actor->getPositionX(), 0);
    scene->addChild(actor);
    step(30);
    EXPECT_NEAR(actor->getPositionX(), 30, 1e-3);
    actor->removeFromParentAndCleanup(false);
    step(30);
    EXPECT_NEAR(actor->getPositionX(), 30, 1e-3);
    EXPECT_EQ(actor->numberOfRunningActions(), 1u);
    scene->addChild(actor);
    step(29);
    EXPECT_EQ(actor->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(actor->numberOfRunningActions(), 0u);
    EXPECT_NEAR(actor->getPositionX(), 60, 1e-3);

    actor->runAction(MoveBy::create(1, Point(60, 0)));
    actor->pauseSchedulerAndActions();
    step(30);
    actor->resumeSchedulerAndActions();
    step(30);
    EXPECT_NEAR(actor->getPositionX(), 90, 1e-3);
    step(30);
    EXPECT_NEAR(actor->getPositionX(), 120, 1e-3);
}

TEST_F(LifetimeTest, CallTargetLivesUntilTheActionIsDestroyed) {
    Node* node = add();
    {
        Probe* probe = Probe::create();
        node->runAction(Sequence::create(DelayTime::create(0.5f),
                                         CallFunc::create(probe, callfuncSelector(&Probe::call))));
    }
    step(10);
    EXPECT_EQ(Probe::alive, 1);  // only the action holds it
    step(20);
    EXPECT_EQ(Probe::alive, 0);  // the action finished and was released

    // A call whose target is the node it removes, with the scene as the node's owner.
    auto* actor = add<Actor>();
    actor->onAct = [](Actor* self) { self->removeFromParentAndCleanup(true); };
    actor->runAction(Sequence::create(DelayTime::create(0.1f), actOf(actor)));
    step(10);
    EXPECT_EQ(Actor::alive, 0);
}

TEST_F(LifetimeTest, NodeDestroyedWithActionsQueuedAndActionRunTwice) {
    {
        RefPtr<Actor> offStage = createObject<Actor>();
        offStage->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    }
    step(3);  // the pool lets go at the end of the first frame; nothing is left to step
    EXPECT_EQ(Actor::alive, 0);

    Node* a = add();
    Node* b = add();
    RefPtr<Action> move = MoveBy::create(1, Point(60, 0));
    a->runAction(move);
    b->runAction(move);  // already running: refused
    step(60);
    EXPECT_NEAR(a->getPositionX(), 60, 1e-3);
    EXPECT_EQ(b->getPositionX(), 0);
    b->runAction(move);  // finished, so it may run again
    step(60);
    EXPECT_NEAR(b->getPositionX(), 60, 1e-3);
}

TEST_F(LifetimeTest, CallbackMayStopAndRerunItsOwnSequence) {
    auto* actor = add<Actor>();
    RefPtr<Action> loop = Sequence::create(DelayTime::create(0.25f), actOf(actor),
                                           MoveBy::create(0.25f, Point(10, 0)));
    actor->onAct = [&](Actor* self) {
        self->stopAction(loop);
        if (self->calls < 3) self->runAction(loop);
    };
    actor->runAction(loop);
    step(200);
    EXPECT_EQ(actor->calls, 3);
    EXPECT_EQ(actor->getPositionX(), 0);  // each run stopped before its move
    EXPECT_EQ(actor->numberOfRunningActions(), 0u);
}
