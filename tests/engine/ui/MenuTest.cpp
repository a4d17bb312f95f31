// The standard menu: which item a touch finds, swallowing, the tracked touch, moves
// that switch the selection, activation, exit, alignment and colour forwarding.
#include "EngineTest.h"
#include "RecordingLayer.h"

#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;
using testing_support::RecordingLayer;

namespace {

// Drives a menu with injected touches and compares one ordered log of what its items, their target
// and the surrounding layers saw. Items log when they are selected or let go, the target logs
// activations, and the recording layers log touches the menu leaves to them, so order across
// objects is checked as well as content. The objects write through this pointer to the fixture's
// log, which takeLog() empties between checks. Most touch tests start from build(), which must run
// before the scene pointers are used. The last two tests need no touches: they check alignment and
// the forwarding of opacity and colour.
std::vector<std::string>* gLog = nullptr;

// An item without pictures that logs its selection: "a+", "a-".
struct LoggingItem : MenuItem {
    std::string name;
    void selected() override {
        // Logged before the base call, so the entry marks the moment the menu asks for the change.
        gLog->push_back(name + "+");
        MenuItem::selected();
    }
    void unselected() override {
        gLog->push_back(name + "-");
        MenuItem::unselected();
    }
};

// The callbacks' receiver: logs "a!" with the sender's name.
struct Target : Node {
    std::function<void()> then;
    void pressed(Ref* sender) {
        // Every sender must be a LoggingItem. The entry is written before then runs, because then
        // may remove the item or this target.
        gLog->push_back(static_cast<LoggingItem*>(sender)->name + "!");
        if (then) then();
    }
};

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
        target = createObject<Target>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        gLog = nullptr;
    }
    // 40 x 20 at `at` in the menu's space.
    LoggingItem* item(const char* name, Point at) {
        // Not yet owned by a menu: add the result to one before the next step(), which drains the
        // pool.
        auto* i = createObject<LoggingItem>();
        i->name = name;
        i->setTarget(target.get(), menuSelector(&Target::pressed));
        i->setContentSize(Size(40, 20));
        i->setPosition(at);
        return i;
    }
    // a at window (110, 240), b at (210, 240), in a menu at the window centre, over a
    // standard layer that records what reaches it.
    void build() {
        // Replaces the pointers of an earlier build(), so it can run once per case after the
        // director is reset.
        scene = Scene::create();
        below = RecordingLayer::create("below", &log);
        below->setTouchEnabled(true);
        scene->addChild(below);
        a = item("a", Point(-50, 0));
        b = item("b", Point(50, 0));
        // The menu sits at the centre of the 320 x 480 window, (160, 240), so a covers 90..130 x
        // 230..250 and b covers 190..230 x 230..250.
        menu = Menu::create(a, b);
        scene->addChild(menu);
        director().runWithScene(scene);
        // Drains the pool too: from here on the scene tree alone keeps the layer, menu and items
        // alive.
        step();
    }
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

public:  // the case tables reach the scene's parts
    // The setups get a MenuTest&, and C++ lets a derived test reach protected members only through
    // its own type, so these have to be public.
    std::vector<std::string> log;
    // The target is in no scene, so it needs this owning reference to survive the steps; the plain
    // pointers below are owned by the tree.
    RefPtr<Target> target;
    Scene* scene = nullptr;
    RecordingLayer* below = nullptr;
    Menu* menu = nullptr;
    LoggingItem* a = nullptr;
    LoggingItem* b = nullptr;
};

}  // namespace

TEST_F(MenuTest, TapFindsTheItemUnderTheTouchOrLetsItThrough) {
    using Setup = std::function<void(MenuTest&)>;
    // The taps are chosen to hit only because of the change. Scaled by 2, b covers 170..250 x
    // 220..260, so (245, 255) is inside. Turned by 90 degrees it covers 200..220 x 220..260, which
    // takes in (215, 258). With its anchor at (0, 0), a covers 110..150 x 240..260. In the overlap
    // case b covers 100..140, so x = 125 lies on both items and a wins as the first child.
    struct Case {
        const char* what;
        Setup setup;
        Point tap;
        std::vector<std::string> seen;
    } cases[] = {
        {"inside a", [](MenuTest&) {}, {110, 240}, {"a+", "a-", "a!"}},
        {"on a's corner: edges count", [](MenuTest&) {}, {130, 250}, {"a+", "a-", "a!"}},
        {"between the items: the layer below gets it", [](MenuTest&) {}, {160, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"b scaled up covers more", [](MenuTest& t) { t.b->setScale(2); }, {245, 255},
         {"b+", "b-", "b!"}},
        {"b rotated a quarter turn", [](MenuTest& t) { t.b->setRotation(90); }, {215, 258},
         {"b+", "b-", "b!"}},
        {"anchor counts", [](MenuTest& t) { t.a->setAnchorPoint(Point(0, 0)); }, {145, 255},
         {"a+", "a-", "a!"}},
        {"scale 0 never hits", [](MenuTest& t) { t.a->setScale(0); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"a disabled", [](MenuTest& t) { t.a->setEnabled(false); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"a hidden", [](MenuTest& t) { t.a->setVisible(false); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"an ancestor hidden",
         [](MenuTest& t) {
             // The tree is the menu's only owner, so without this reference taking it out of the
             // scene would destroy it before the holder gets it.
             RefPtr<Menu> keep = t.menu;
             Node* holder = Node::create();
             // No cleanup, because the menu goes straight back into the scene under the holder.
             t.menu->removeFromParentAndCleanup(false);
             holder->addChild(t.menu);
             t.scene->addChild(holder);
             holder->setVisible(false);
         },
         {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"menu touch off", [](MenuTest& t) { t.menu->setTouchEnabled(false); }, {110, 240},
         {"below:touchesBegan[0]", "below:touchesEnded[0]"}},
        {"overlapping items: the first in child order", [](MenuTest& t) { t.b->setPosition(-40, 0); },
         {125, 240}, {"a+", "a-", "a!"}},
        {"the menu moved", [](MenuTest& t) { t.menu->setPosition(100, 0); }, {50, 5},
         {"a+", "a-", "a!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh director and scene, since the setups leave items moved,
        // hidden or disabled. The view and animation have to be set up again before build() runs a
        // scene.
        director().resetForTests();
        setFrameSize(320, 480);
        director().setOpenGLView();
        director().startAnimation();
        build();
        c.setup(*this);
        // Drops whatever building and setting up logged, so only the tap is compared.
        log.clear();
        input().tap(c.tap);
        EXPECT_EQ(takeLog(), c.seen);
    }
}

TEST_F(MenuTest, MovesSwitchTheSelectionToTheItemUnderTheFinger) {
    build();
    input().touchDown(Point(110, 240));
    // a reaches to x = 130 and y = 250, so the selection stays and nothing is logged.
    input().touchMove(Point(115, 245));  // still on a
    input().touchMove(Point(210, 240));  // onto b
    input().touchMove(Point(160, 240));  // between: nothing selected
    input().touchMove(Point(205, 240));  // b again
    // Logs nothing the list would show apart from the b- that the next move brings; the move after
    // re-enabling selects b again, which is why the end can activate it.
    b->setEnabled(false);
    input().touchMove(Point(206, 240));  // b became disabled under the finger
    b->setEnabled(true);               // enabled again before the end
    input().touchMove(Point(207, 240));
    input().touchUp(Point(207, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "a-", "b+", "b-", "b+", "b-", "b+", "b-",
                                                   "b!"}));

    // Hidden while pressed: the move lets it go, and the end activates nothing.
    input().touchDown(Point(110, 240));
    a->setVisible(false);
    input().touchMove(Point(110, 241));
    input().touchUp(Point(110, 241));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "a-"}));

    // Taken out of the menu while pressed: let go at the end, not activated.
    input().touchDown(Point(210, 240));
    // Keeps b alive after the menu, its owner, drops it; b still has to log its b- at the end of
    // the touch.
    RefPtr<MenuItem> keep = b;
    menu->removeChild(b, true);
    input().touchUp(Point(210, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"b+", "b-"}));
}

TEST_F(MenuTest, TracksOneTouchAndCancelActivatesNothing) {
    build();
    // Touch 1 is the tracked one. Touch 2 lands on b, yet b logs nothing and the layer below gets
    // its start and end; a is activated only when touch 1 ends.
    input().touchDown(Point(110, 240), 1);
    input().touchDown(Point(210, 240), 2);  // the menu is busy: it falls through
    input().touchUp(Point(210, 240), 2);
    input().touchUp(Point(110, 240), 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "below:touchesBegan[2]",
                                                   "below:touchesEnded[2]", "a-", "a!"}));
    input().touchDown(Point(110, 240));
    input().touchCancel();
    // A full tap after the cancel shows that the menu is ready for a new touch.
    input().tap(Point(210, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "a-", "b+", "b-", "b!"}));
}

TEST_F(MenuTest, PriorityIsMinus128AndTheMenuSwallows) {
    build();
    // The two layers stand on either side of the menu's priority, and lower numbers are asked
    // first. The one at -129 sees the start but doesn't claim it, so it gets no end. The one at
    // -127 and the layer below get nothing, because the menu swallows the touch.
    RecordingLayer* before = RecordingLayer::create("before", &log);
    before->setTouchMode(TouchMode::OneByOne);
    before->setTouchPriority(-129);
    before->claims = false;
    before->setTouchEnabled(true);
    RecordingLayer* after = RecordingLayer::create("after", &log);
    after->setTouchMode(TouchMode::OneByOne);
    after->setTouchPriority(-127);
    after->setTouchEnabled(true);
    scene->addChild(before);
    scene->addChild(after);
    input().tap(Point(110, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"before:touchBegan#0", "a+", "a-", "a!"}));
    EXPECT_EQ(menu->getPosition(), Point(160, 240));
}

namespace {
// A menu that lets touches pass on, and forgets its touch on exit without telling the
// item.
struct PassingMenu : Menu {
    // The last argument turns swallowing off: the menu still claims and follows its touch, but
    // later handlers get it too.
    void registerWithTouchDispatcher() override {
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this,
                                                                          kMenuHandlerPriority, false);
    }
    void onExit() override {
        // Must come before the base call. With the state reset and no selected item,
        // Menu::onExit() finds nothing to let go, so the item stays selected.
        state_ = State::Waiting;
        selectedItem_ = nullptr;
        Menu::onExit();
    }
};
}  // namespace

TEST_F(MenuTest, SubclassesChooseTheirRegistrationAndReachTheTrackingState) {
    build();
    auto* passing = createObject<PassingMenu>();
    LoggingItem* c = item("c", Point(0, 100));  // window (160, 340)
    passing->addChild(c);
    scene->addChild(passing);
    input().tap(Point(160, 340));
    // The layer below gets the start after c is selected and the end after c's callback, since the
    // menu comes first in both.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"c+", "below:touchesBegan[0]", "c-", "c!",
                                                   "below:touchesEnded[0]"}));

    // Removed while pressed: the base menu lets its item go; the subclass does not.
    input().touchDown(Point(160, 340));
    // Touch 1 presses a in the standard menu, which swallows it, so the layer below records only
    // touch 0.
    input().touchDown(Point(110, 240), 1);
    passing->removeFromParent();
    menu->removeFromParent();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"c+", "below:touchesBegan[0]", "a+", "a-"}));
    EXPECT_TRUE(c->isSelected());
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuAndFreeItsTarget) {
    build();
    // The layer holding the menu is the item's target and the scene its only owner.
    auto* holder = createObject<Target>();
    // Holds the menu while it changes parent. It is dropped again below so that removing the
    // holder in the callback can take the menu with it.
    RefPtr<Menu> keep = menu;
    menu->removeFromParent();
    holder->addChild(menu);
    scene->addChild(holder);
    keep = nullptr;
    a->setTarget(holder, menuSelector(&Target::pressed));
    // The running function is stored inside the holder, so the holder has to stay alive until
    // pressed() returns even though it has just left the scene.
    holder->then = [holder] { holder->removeFromParent(); };
    input().tap(Point(110, 240));
    // With the menu gone, the same spot now belongs to the layer below.
    input().tap(Point(110, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "a-", "a!", "below:touchesBegan[0]",
                                                   "below:touchesEnded[0]"}));
}

TEST_F(MenuTest, CallbackMayRebuildTheMenu) {
    build();
    target->then = [this] {
        // From here a and b may be destroyed, so the test doesn't use those pointers again.
        menu->removeAllChildren();  // the pressed item goes with its last owner
        menu->addChild(item("c", Point(-50, 0)));
    };
    input().tap(Point(110, 240));
    // Without this the second tap would rebuild the menu once more; now it only activates c.
    target->then = nullptr;
    input().tap(Point(110, 240));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a+", "a-", "a!", "c+", "c-", "c!"}));
}

TEST_F(MenuTest, MadeFromAnArrayAndAligned) {
    struct Case {
        const char* what;
        bool horizontal;
        float padding;
        std::vector<Size> sizes;
        std::vector<float> scales;
        std::vector<Point> expected;
    } cases[] = {
        {"one item with padding 80 lands at the origin", true, 80, {{40, 20}}, {1}, {{0, 0}}},
        {"side by side, scaled widths, centred", true, 10, {{40, 20}, {60, 20}, {20, 20}},
         {1, 0.5f, 1}, {{-35, 0}, {10, 0}, {45, 0}}},
        {"top-down, centred", false, 4, {{40, 20}, {40, 40}}, {1, 1}, {{0, 22}, {0, -12}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Array* items = Array::create();
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            auto* it = createObject<LoggingItem>();
            it->setContentSize(c.sizes[i]);
            it->setScale(c.scales[i]);
            it->setVisible(i != 1);  // a hidden item keeps its place
            items->addObject(it);
        }
        items->addObject(Node::create());  // not an item: left out
        Menu* m = Menu::createWithArray(items);
        // Equal counts prove that the plain node was left out, and the hidden item was not.
        ASSERT_EQ(m->getChildrenCount(), c.sizes.size());
        if (c.horizontal) {
            m->alignItemsHorizontallyWithPadding(c.padding);
        } else {
            m->alignItemsVerticallyWithPadding(c.padding);
        }
        std::vector<Point> got;
        for (const auto& child : m->getChildren()) got.push_back(child->getPosition());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(MenuTest, OpacityAndColourReachTheItemsPictures) {
    Sprite* normal = Sprite::create();
    Sprite* pressed = Sprite::create();
    // Only the normal picture is shown, so the checks on pressed prove that hidden pictures are
    // reached as well.
    MenuItemSprite* pictured = MenuItemSprite::create(normal, pressed, nullptr, nullptr);
    Menu* m = Menu::createWithItem(pictured);
    // Passes through two levels: the menu hands the value to its item, and the item to its
    // pictures.
    m->setOpacity(90);
    m->setColor(Color3B{50, 50, 50});
    EXPECT_EQ(m->getOpacity(), 90);
    EXPECT_EQ(normal->getOpacity(), 90);
    EXPECT_EQ(pressed->getOpacity(), 90);
    EXPECT_EQ(pressed->getColor(), (Color3B{50, 50, 50}));
    EXPECT_EQ(pictured->getColor(), (Color3B{50, 50, 50}));
}
