// A node that enters during a frame (from an action's call, a timer or an update) starts
// its timers, updates and actions from that moment; one moved within a frame loses no time.
#include "EngineTest.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <string>

using namespace engine;
using testing_support::EngineTest;

namespace {

unsigned long currentFrame() { return Director::getInstance()->getFrameCount() + 1; }

// Set up off stage: a 0.5 s timer, a per-frame update and a 0.5 s delay then a call.
struct Newcomer : Node {
    unsigned long timerFrame = 0, firstUpdateFrame = 0, actionFrame = 0;
    void prepare() {
        scheduleOnce(scheduleSelector(&Newcomer::tick), 0.5f);
        scheduleUpdate();
        runAction(Sequence::create(
            {DelayTime::create(0.5f), CallFunc::create(this, callfuncSelector(&Newcomer::done))}));
    }
    void tick(float) { timerFrame = currentFrame(); }
    void update(float) override {
        if (!firstUpdateFrame) firstUpdateFrame = currentFrame();
    }
    void done() { actionFrame = currentFrame(); }
};

// Adds (or moves) the newcomer to itself from one kind of callback.
struct Host : Node {
    RefPtr<Newcomer> newcomer;
    unsigned long callFrame = 0;
    bool onUpdate = false;
    void take() {
        if (callFrame) return;
        callFrame = currentFrame();
        newcomer->removeFromParentAndCleanup(false);
        addChild(newcomer);
    }
    void takeFromTimer(float) { take(); }
    void update(float) override {
        if (onUpdate) take();
    }
};

class MidFrameEntryTest : public EngineTest {};

}  // namespace

TEST_F(MidFrameEntryTest, EnteringNodeCountsFromItsEntryAndAMovedOneLosesNoTime) {
    enum class From { ActionCall, Timer, Update };
    struct Case {
        From from;
        bool alreadyOnStage;
    } cases[] = {
        {From::ActionCall, false}, {From::Timer, false}, {From::Update, false},
        {From::ActionCall, true},  {From::Timer, true},
    };
    for (const auto& c : cases) {
        director().resetForTests();
        Scene* scene = Scene::create();
        director().runWithScene(scene);
        step();
        auto* host = createObject<Host>();
        scene->addChild(host);
        host->newcomer = createObject<Newcomer>();
        if (c.alreadyOnStage) scene->addChild(host->newcomer);
        switch (c.from) {
        case From::ActionCall:
            host->runAction(Sequence::create(
                {DelayTime::create(0.2f), CallFunc::create(host, callfuncSelector(&Host::take))}));
            break;
        case From::Timer:
            host->scheduleOnce(scheduleSelector(&Host::takeFromTimer), 0.2f);
            break;
        case From::Update:
            host->onUpdate = true;
            host->scheduleUpdate();
            break;
        }
        // Prepared after the trigger, so its action comes later in the action phase.
        const unsigned long preparedFrame = currentFrame();  // time counts from the next frame
        host->newcomer->prepare();
        stepSeconds(1.5);
        const Newcomer& n = *host->newcomer;
        const std::string label = std::to_string(static_cast<int>(c.from)) +
                                  (c.alreadyOnStage ? " moved" : " entering");
        ASSERT_NE(host->callFrame, 0u) << label;
        // Frames counted from the one after the start: on stage since preparation, or
        // since the frame of the call that brought it in.
        const unsigned long start = c.alreadyOnStage ? preparedFrame - 1 : host->callFrame;
        EXPECT_EQ(n.timerFrame, start + 30) << label;
        EXPECT_EQ(n.actionFrame, start + 30) << label;
        if (!c.alreadyOnStage) {
            EXPECT_EQ(n.firstUpdateFrame, start + 1) << label;
        }
    }
}
