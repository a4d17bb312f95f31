// Back and menu keys: registration order, changes during a delivery, and layers that
// register while they run.
#include "EngineTest.h"
#include "RecordingLayer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingLayer;

namespace {

// Drives back and menu keys through simulated input and compares the order in which recording
// layers report them. Layers with the keypad enabled register as they enter the running scene, and
// they leave the list when they are switched off, removed or covered by another scene. The layers
// of a test append to one shared log, so the sequence of entries is the order of delivery.
class KeypadDispatcherTest : public EngineTest {
protected:
    KeypadDispatcher& keypad() { return director().getKeypadDispatcher(); }
    RecordingLayer* keyLayer(const char* name) {
        auto* layer = RecordingLayer::create(name, &log);
        layer->setKeypadEnabled(true);
        return layer;
    }
    // Swapping hands over the entries and empties the log, so the next check sees only what came
    // after this one.
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(KeypadDispatcherTest, KeysReachEveryDelegateInRegistrationOrder) {
    // The parent registers in its own onEnter, before its children.
    Scene* scene = Scene::create();
    RecordingLayer* parent = keyLayer("parent");
    parent->addChild(keyLayer("child"));
    scene->addChild(parent);
    scene->addChild(keyLayer("sibling"));
    director().runWithScene(scene);
    step();
    // A layer that switches the keypad on while running registers at once, last.
    RecordingLayer* late = RecordingLayer::create("late", &log);
    scene->addChild(late);
    late->setKeypadEnabled(true);

    input().pressBack();
    input().pressMenu();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"parent:back", "child:back", "sibling:back",
                                                   "late:back", "parent:menu", "child:menu",
                                                   "sibling:menu", "late:menu"}));
    late->setKeypadEnabled(false);
    // Removing the parent takes its child out of the scene as well, so of the four delegates only
    // the sibling remains.
    parent->removeFromParent();
    input().pressBack();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"sibling:back"}));
}

TEST_F(KeypadDispatcherTest, ChangesDuringADeliveryTakeEffectAfterIt) {
    Scene* scene = Scene::create();
    RecordingLayer* a = keyLayer("a");
    RecordingLayer* b = keyLayer("b");
    RecordingLayer* c = keyLayer("c");
    RecordingLayer* d = RecordingLayer::create("d", &log);
    for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c),
                    static_cast<Node*>(d)}) {
        scene->addChild(n);
    }
    director().runWithScene(scene);
    step();
    bool once = false;
    a->onKey = [&] {
        if (once) return;
        once = true;
        b->setKeypadEnabled(false);  // skipped from now on
        d->setKeypadEnabled(true);   // not in this delivery
        a->removeFromParent();       // a's last reference goes; it stays alive until the call ends
        // The query reflects changes at once, although the delivery in progress still runs on the
        // delegates it started with.
        EXPECT_FALSE(keypad().hasDelegate(a));
        EXPECT_TRUE(keypad().hasDelegate(d));
    };
    input().pressBack();
    // b is skipped although it was registered when the key was pressed, while d has to wait for
    // the next key.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a:back", "c:back"}));
    input().pressBack();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"c:back", "d:back"}));
}

TEST_F(KeypadDispatcherTest, CoveredSceneGetsNoKeysUntilItIsUncovered) {
    Scene* first = Scene::create();
    first->addChild(keyLayer("first"));
    director().runWithScene(first);
    step();
    Scene* second = Scene::create();
    second->addChild(keyLayer("second"));
    director().pushScene(second);
    step();
    // The first scene is still on the stack but no longer running, so only the second one hears
    // this key.
    input().pressBack();
    director().popScene();
    step();
    input().pressBack();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"second:back", "first:back"}));
}
