// The modal pop layer, the non-swallowing grid menu and the lock item: what gets through,
// self-dismissal, the enter and exit calls, and a menu leaving under a finger.
#include "GameTest.h"
#include "InputInjector.h"
#include "RecordingLayer.h"

#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBMenu.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBPopLayer.h"

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Menu targets and pop-layer targets that write what reaches them.
class Recorder : public engine::Ref {
public:
    explicit Recorder(Log* log) : log(log) {}
    void tapped(engine::Ref* sender) {
        log->push_back("tap:" + std::to_string(static_cast<engine::Node*>(sender)->getTag()));
    }
    void entered(engine::Node* node) { log->push_back(node == watched ? "enter" : "enter?"); }
    void exited(engine::Node* node) { log->push_back(node == watched ? "exit" : "exit?"); }
    Log* log;
    engine::Node* watched = nullptr;
};

class PopLayerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
    }

    // A 40 x 40 item ("Uicommon/ui_cancel.png") with the tag, in a menu centred at `at`.
    template <class MenuT>
    MenuT* menuAt(engine::Point at, int tag, engine::MenuItem** itemOut = nullptr) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            "Uicommon/ui_cancel.png", "Uicommon/ui_cancel.png", &recorder,
            engine::menuSelector(&Recorder::tapped));
        item->setTag(tag);
        engine::Array* items = engine::Array::create();
        items->addObject(item);
        MenuT* menu = MenuT::createWithArray(items);
        menu->setPosition(at);
        if (itemOut) *itemOut = item;
        return menu;
    }

    // A standard layer (as scenes take touches) and an engine menu with item 1 at (100, 100).
    void addSceneBelow() {
        auto* layer = testing_support::RecordingLayer::create("below", &log);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        scene->addChild(menuAt<engine::Menu>(engine::Point(100, 100), 1));
    }

    engine::Scene* scene = nullptr;
    Log log;
    Recorder recorder{&log};
    testing_support::InputInjector input;
};

TEST_F(PopLayerTest, ItBlocksTheSceneBelowAndLetsItsPanelMenuActFirst) {
    addSceneBelow();
    QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
    ASSERT_NE(pop, nullptr);
    pop->setIsSelfDismiss(false);
    scene->addChild(pop, 50);
    // A dialog's panel menu on the pop layer, over the same spot, entering after it.
    pop->addChild(menuAt<QBMenu>(engine::Point(100, 100), 2));
    step();

    input.tap(engine::Point(100, 100));  // on both menus' items
    input.tap(engine::Point(250, 400));  // on nothing but the layers
    step();
    EXPECT_EQ(log, Log{"tap:2"});
    EXPECT_EQ(pop->getParent(), scene);
}

TEST_F(PopLayerTest, TouchesAreClaimedOrPassedAndCloseTheLayerOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool selfDismiss;
        bool parentHidden;
        Log below;     // what the scene under the layer receives for one tap
        bool removed;  // the layer and its background sprite are gone after the tap
    };
    const Case cases[] = {
        {"stays", false, false, {}, false},
        {"dismisses and still swallows", true, false, {}, true},
        {"inside a hidden parent", true, true, {"below:touchesBegan[0]", "below:touchesEnded[0]"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        scene->removeAllChildren();
        auto* below = testing_support::RecordingLayer::create("below", &log);
        below->setTouchEnabled(true);
        scene->addChild(below);
        engine::Node* holder = engine::Node::create();
        holder->setVisible(!c.parentHidden);
        scene->addChild(holder, 50);
        engine::RefPtr<engine::Sprite> background = engine::Sprite::create("Uicommon/suo.png");
        scene->addChild(background, 40);

        QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
        pop->setIsSelfDismiss(c.selfDismiss);
        pop->setBackgroundSprite(background);
        holder->addChild(pop);
        step();  // the pool lets go: the scene graph is the only owner now

        input.tap(engine::Point(160, 240));
        step();
        EXPECT_EQ(log, c.below);
        EXPECT_EQ(holder->getChildrenCount(), c.removed ? 0u : 1u);
        EXPECT_EQ(background->getParent() == nullptr, c.removed);
    }
}

TEST_F(PopLayerTest, EnterAndExitCallsReachOnlyTheSelectorsThatAreSet) {
    QBUI::QBPopLayer* bare = QBUI::QBPopLayer::create();
    scene->addChild(bare);
    bare->removeFromParent();  // no target: nothing to call

    QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
    recorder.watched = pop;
    pop->setTarget(&recorder);
    pop->setOnExitSelector(engine::callfuncNSelector(&Recorder::exited));
    scene->addChild(pop);
    EXPECT_TRUE(log.empty());
    pop->closeView(nullptr);
    EXPECT_EQ(log, Log{"exit"});

    log.clear();
    QBUI::QBPopLayer* both = QBUI::QBPopLayer::create();
    recorder.watched = both;
    both->setTarget(&recorder);
    both->setOnEnterSelector(engine::callfuncNSelector(&Recorder::entered));
    both->setOnExitSelector(engine::callfuncNSelector(&Recorder::exited));
    scene->addChild(both);
    both->removeFromParent();
    EXPECT_EQ(log, (Log{"enter", "exit"}));
    step();
}

TEST_F(PopLayerTest, InitialisesItsFramesAndSwitches) {
    QBUI::QBPopLayer* pop = QBUI::QBPopLayer::create();
    EXPECT_TRUE(pop->getIsSelfDismiss());
    EXPECT_TRUE(pop->isTouchEnabled());
    EXPECT_EQ(pop->getOpacity(), 0);
    EXPECT_EQ(pop->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(pop->getTouchFrame(), engine::Rect(0, 480, 320, 480));
    EXPECT_EQ(pop->getUnTouchFrame(), engine::Rect(-320, -480, 0, 0));
    EXPECT_EQ(pop->getTarget(), nullptr);
    EXPECT_EQ(pop->getBackgroundSprite(), nullptr);
}

TEST_F(PopLayerTest, AGridMenuPassesTouchesOnAndForgetsItsItemWhenItLeaves) {
    addSceneBelow();
    engine::MenuItem* item = nullptr;
    QBMenu* grid = menuAt<QBMenu>(engine::Point(200, 300), 3, &item);
    ASSERT_NE(grid, nullptr);
    scene->addChild(grid);
    step();

    input.tap(engine::Point(200, 300));
    EXPECT_EQ(log, (Log{"below:touchesBegan[0]", "tap:3", "below:touchesEnded[0]"}));

    log.clear();
    input.touchDown(engine::Point(200, 300));
    ASSERT_TRUE(item->isSelected());
    engine::RefPtr<QBMenu> keep(grid);
    grid->removeFromParent();
    EXPECT_TRUE(item->isSelected());  // left as it was
    input.touchUp(engine::Point(200, 300));
    EXPECT_EQ(log, (Log{"below:touchesBegan[0]", "below:touchesEnded[0]"}));

    // Back in the scene it tracks new touches again.
    log.clear();
    item->unselected();
    scene->addChild(grid);
    input.tap(engine::Point(200, 300));
    EXPECT_EQ(log, (Log{"below:touchesBegan[0]", "tap:3", "below:touchesEnded[0]"}));
}

TEST_F(PopLayerTest, LockItemsStartUnlockedAndNeedTheirPictures) {
    QBMenuLockItemImage* item = QBMenuLockItemImage::createLockItem(
        "Uicommon/ui_start.png", "Uicommon/ui_start1.png", nullptr, &recorder,
        engine::menuSelector(&Recorder::tapped));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isLocked);
    EXPECT_EQ(item->getContentSize(), engine::Size(80, 80));
    allowMissingPictures();
    EXPECT_EQ(QBMenuLockItemImage::createLockItem("Uicommon/none.png", "Uicommon/ui_start1.png",
                                                  nullptr, &recorder,
                                                  engine::menuSelector(&Recorder::tapped)),
              nullptr);
}

}  // namespace
