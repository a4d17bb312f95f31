// Layer touch switches: when and how a layer registers, its modes and priorities, and
// the registration order of a layer and its children.
#include "EngineTest.h"
#include "RecordingLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingLayer;

namespace {

const Point kAnywhere(160, 240);

class LayerTest : public EngineTest {
protected:
    RecordingLayer* touchLayer(const char* name, TouchMode mode = TouchMode::AllAtOnce,
                               int priority = 0) {
        auto* layer = RecordingLayer::create(name, &log);
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return layer;
    }
    Scene* run(std::initializer_list<Node*> children) {
        Scene* scene = Scene::create();
        for (Node* child : children) scene->addChild(child);
        director().runWithScene(scene);
        step();
        return scene;
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    TouchDispatcher& dispatcher() { return director().getTouchDispatcher(); }

    std::vector<std::string> log;
};

// Registers its standard handler at another priority, as subclasses may.
struct EarlyLayer : RecordingLayer {
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, this, -10);
    }
};

}  // namespace

TEST_F(LayerTest, TouchSwitchRegistersWhileRunning) {
    RecordingLayer* layer = touchLayer("layer");
    EXPECT_FALSE(dispatcher().hasDelegate(layer));  // not before it enters
    Scene* scene = run({layer});
    EXPECT_TRUE(dispatcher().hasDelegate(layer));
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"layer:touchesBegan[0]", "layer:touchesEnded[0]"}));

    layer->setTouchEnabled(false);
    input().tap(kAnywhere);
    layer->setTouchEnabled(true);  // running: at once
    input().touchDown(kAnywhere);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"layer:touchesBegan[0]"}));
    input().touchCancel();

    RefPtr<RecordingLayer> keep = layer;
    layer->removeFromParentAndCleanup(false);
    EXPECT_FALSE(dispatcher().hasDelegate(layer));
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher().hasDelegate(layer));
}

TEST_F(LayerTest, SwitchedOnDuringADispatchSeesNothingOfThatEvent) {
    RecordingLayer* trigger = touchLayer("trigger", TouchMode::OneByOne, -5);
    trigger->claims = false;
    RecordingLayer* late = RecordingLayer::create("late", &log);
    run({trigger, late});
    trigger->onTouch = [&] { late->setTouchEnabled(true); };
    input().tap(kAnywhere);
    input().tap(kAnywhere);
    // Registered during the began, it gets the end: that is a later event.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"trigger:touchBegan#0", "late:touchesEnded[0]",
                                                   "trigger:touchBegan#0", "late:touchesBegan[0]",
                                                   "late:touchesEnded[0]"}));
}

TEST_F(LayerTest, ModesPrioritiesAndRegistrationOrder) {
    // parent (standard 0) holds child (standard 0); a one-by-one swallowing layer at a
    // set priority; a layer that registers itself at -10.
    RecordingLayer* parent = touchLayer("parent");
    RecordingLayer* child = touchLayer("child");
    parent->addChild(child);
    auto* early = createObject<EarlyLayer>();
    early->name = "early";
    early->log = &log;
    early->setTouchEnabled(true);
    run({parent, early});
    input().touchDown(kAnywhere);
    input().touchCancel();
    // Children register after their parent, so at equal priority they are asked first.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"early:touchesBegan[0]", "child:touchesBegan[0]",
                                                   "parent:touchesBegan[0]"}));

    // One-by-one mode: targeted, swallowing, at the settable priority; asked before
    // every standard handler.
    RecordingLayer* modal = touchLayer("modal", TouchMode::OneByOne, 50);
    director().getRunningScene()->addChild(modal);
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"modal:touchBegan#0", "modal:touchEnded#0"}));
    modal->setTouchPriority(-127);
    modal->claims = false;
    input().touchDown(kAnywhere);
    input().touchCancel();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"modal:touchBegan#0", "early:touchesBegan[0]",
                                                   "child:touchesBegan[0]", "parent:touchesBegan[0]"}));
}

TEST_F(LayerTest, CoveredLayerRegistersAgainWhenUncovered) {
    RecordingLayer* below = touchLayer("below");
    run({below});
    Scene* cover = Scene::create();
    cover->addChild(touchLayer("cover"));
    director().pushScene(cover);
    step();
    EXPECT_FALSE(dispatcher().hasDelegate(below));
    input().tap(kAnywhere);
    director().popScene();
    step();
    input().tap(kAnywhere);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"cover:touchesBegan[0]", "cover:touchesEnded[0]",
                                                   "below:touchesBegan[0]", "below:touchesEnded[0]"}));
}

TEST_F(LayerTest, SiblingsAtEqualPriorityRegisterInChildOrderOnEnter) {
    // Two non-swallowing one-by-one layers at -127 entering with their scene: they
    // register in child order (z, then arrival), so the later child is asked first.
    struct Case {
        int shopZ;
        int pickerZ;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 0, {"picker:touchBegan#0", "shop:touchBegan#0"}},
        {5, 1, {"shop:touchBegan#0", "picker:touchBegan#0"}},
        {-1, 3, {"picker:touchBegan#0", "shop:touchBegan#0"}},
    };
    for (const auto& c : cases) {
        director().resetForTests();
        RecordingLayer* shop = touchLayer("shop", TouchMode::OneByOne, -127);
        RecordingLayer* picker = touchLayer("picker", TouchMode::OneByOne, -127);
        shop->claims = picker->claims = false;
        Scene* scene = Scene::create();
        scene->addChild(shop, c.shopZ);
        scene->addChild(picker, c.pickerZ);
        director().runWithScene(scene);
        step();
        input().touchDown(kAnywhere);
        input().touchCancel();
        EXPECT_EQ(takeLog(), c.expected) << c.shopZ << " " << c.pickerZ;
    }
}
