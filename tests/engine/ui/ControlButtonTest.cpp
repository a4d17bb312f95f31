// Control button: the events of a press, refused touches, a button disabled during its
// own touch, backgrounds per state and layout, and callbacks that rebuild the button.
#include "EngineTest.h"
#include "InputInjector.h"
#include "TouchRecorder.h"
#include "WidgetFixtures.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Label.h"
#include "engine/ui/ControlButton.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace widget_fixtures;
using testing_support::EngineTest;
using testing_support::InputInjector;
using testing_support::TouchLog;

namespace {

// One bit per event, all of them set: with a count of 3 this would be 8 - 1 = 7, binary 111.
constexpr ControlEvent kAllEvents = (1u << kControlEventCount) - 1;

std::string eventName(ControlEvent e) {
    switch (e) {
        case kControlEventTouchDown: return "down";
        case kControlEventTouchDragInside: return "drag-inside";
        case kControlEventTouchDragOutside: return "drag-outside";
        case kControlEventTouchDragEnter: return "drag-enter";
        case kControlEventTouchDragExit: return "drag-exit";
        case kControlEventTouchUpInside: return "up-inside";
        case kControlEventTouchUpOutside: return "up-outside";
        case kControlEventTouchCancel: return "cancel";
        case kControlEventValueChanged: return "value-changed";
        // Also reached by a mask of several events, since each case matches a single one.
        default: return "?";
    }
}

// A target that writes down the events it gets and can act inside the callback.
class EventLog : public Node {
public:
    static EventLog* create() { return createObject<EventLog>(); }
    // Logs before it calls the hook, so the event is on record even when the hook removes the
    // button or a target.
    void onEvent(Ref* sender, ControlEvent event) {
        senders.push_back(sender);
        events.push_back(eventName(event));
        if (hook) hook(event);
    }
    std::vector<std::string> events;
    // Plain pointers that keep nothing alive: fit for comparing, not for use after the sender may
    // be gone.
    std::vector<Ref*> senders;
    std::function<void(ControlEvent)> hook;
};

// A 100 x 40 button centred at (160, 240): its box is 110..210 x 220..260.
class ControlButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runNewScene();
        normal = solidScale9(100, 40, kRed);
        button = ControlButton::create(normal);
        // With no zoom the button keeps its box during a press, so a point inside at touch-down is
        // still inside at touch-up.
        button->setZoomOnTouchDown(false);
        button->setPosition(160, 240);
        log = EventLog::create();
        button->addTargetWithActionForControlEvents(log, controlSelector(&EventLog::onEvent),
                                                    kAllEvents);
        scene->addChild(button);
        // The scene holds the log, so the target lives on even in the test where the button is
        // dropped.
        scene->addChild(log);
        step();
    }

    Scene* scene = nullptr;
    Scale9Sprite* normal = nullptr;
    ControlButton* button = nullptr;
    EventLog* log = nullptr;
    InputInjector input;
};

// Each move sends a single event. Crossing the border gives drag-exit or drag-enter in place of
// drag-outside or drag-inside, which are sent when the finger stays on the same side.
TEST_F(ControlButtonTest, PressSendsTheEventsOfWhereTheFingerGoes) {
    enum Kind { Down, Move, Up, Cancel };
    struct Action {
        Kind kind;
        Point at;
    };
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::vector<std::string> events;
    };
    // Against the box, in2 is still inside, out misses only in y, and out2 misses in both
    // directions.
    const Point in(160, 240), in2(200, 250), out(160, 300), out2(250, 300);
    const Case cases[] = {
        {"ends inside", {{Down, in}, {Move, in2}, {Up, in2}}, {"down", "drag-inside", "up-inside"}},
        {"ends outside",
         {{Down, in}, {Move, out}, {Move, out2}, {Up, out2}},
         {"down", "drag-exit", "drag-outside", "up-outside"}},
        {"leaves and comes back",
         {{Down, in}, {Move, out}, {Move, in2}, {Up, in2}},
         {"down", "drag-exit", "drag-enter", "up-inside"}},
        {"cancelled", {{Down, in}, {Cancel, in}}, {"down", "cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->events.clear();
        for (const Action& a : c.actions) {
            switch (a.kind) {
                case Down:
                    input.touchDown(a.at);
                    // Checked straight after each touch-down, before a move can change the state
                    // again.
                    EXPECT_TRUE(button->isPushed());
                    EXPECT_TRUE(button->isHighlighted());
                    EXPECT_EQ(button->getState(), kControlStateHighlighted);
                    break;
                case Move: input.touchMove(a.at); break;
                case Up: input.touchUp(a.at); break;
                case Cancel: input.touchCancel(); break;
            }
        }
        EXPECT_EQ(log->events, c.events);
        // However the touch ended, the button has to be back to normal, also because the next case
        // presses the same one.
        EXPECT_FALSE(button->isPushed());
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(button->getState(), kControlStateNormal);
    }
    // The senders are not cleared between cases, so this is the sender of the very first event.
    EXPECT_EQ(log->senders.front(), button);
}

TEST_F(ControlButtonTest, RefusedTouchesGoOnToLaterHandlersAndClaimedOnesAreSwallowed) {
    struct Case {
        const char* name;
        Point at;
        bool disabled, hidden, parentHidden;
        bool claimed;
    };
    // The point (110, 220) is the lower left corner of the box, so the border itself counts as
    // inside; (100, 240) is 10 to the left of it.
    const Case cases[] = {
        {"inside", {160, 240}, false, false, false, true},
        {"on the edge", {110, 220}, false, false, false, true},
        {"outside", {100, 240}, false, false, false, false},
        {"disabled", {160, 240}, true, false, false, false},
        {"hidden", {160, 240}, false, true, false, false},
        {"parent hidden", {160, 240}, false, false, true, false},
    };
    TouchLog later;
    auto* behind = testing_support::RecordingTargeted::create("behind", &later);
    // Priority 1 is the buttons' default: 2 is asked after them.
    director().getTouchDispatcher().addTargetedDelegate(behind, behind, 2, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        later.clear();
        log->events.clear();
        // All three flags are set in each case, which undoes what the case before has changed.
        button->setEnabled(!c.disabled);
        button->setVisible(!c.hidden);
        scene->setVisible(!c.parentHidden);
        input.tap(c.at);
        const std::vector<std::string> expected =
            c.claimed ? std::vector<std::string>{"down", "up-inside"} : std::vector<std::string>{};
        EXPECT_EQ(log->events, expected);
        // Exactly one side gets the touch: a claimed tap must not reach the later handler, and a
        // refused one must.
        EXPECT_EQ(later.empty(), c.claimed);
    }
    // The handler writes into the local log above, so it has to be gone from the dispatcher before
    // the test returns.
    director().getTouchDispatcher().removeDelegate(behind);
}

TEST_F(ControlButtonTest, ADefaultPriorityGivenBeforeEnteringIsUsed) {
    TouchLog order;
    auto* menu = testing_support::RecordingTargeted::create("menu", &order, false);
    director().getTouchDispatcher().addTargetedDelegate(menu, menu, -127, false);
    ControlButton* early = ControlButton::create(solidScale9(50, 50, kBlue));
    // Has to come before addChild(), because the button registers for touches when it enters.
    // Lower numbers are asked first, so -128 comes before -127.
    early->setDefaultTouchPriority(-128);
    early->setPosition(50, 50);
    scene->addChild(early);
    input.tap(Point(50, 50));
    // Claimed and swallowed at -128, before the handler at -127 is asked.
    EXPECT_TRUE(order.empty());
    // Outside the small button, so the touch goes on to the handler at -127. This also proves that
    // the handler was listening, without which the empty log above would mean nothing.
    input.tap(Point(160, 240));
    EXPECT_EQ(order, (TouchLog{"menu:began#0"}));
    director().getTouchDispatcher().removeDelegate(menu);
}

TEST_F(ControlButtonTest, DisabledDuringItsTouchStaysDisabledAndStillGetsTheEnd) {
    // Without a sprite of its own the disabled state would show the normal one, and the checks at
    // the end could not tell the two apart.
    Scale9Sprite* disabledLook = solidScale9(100, 40, kBlue);
    button->setBackgroundSpriteForState(disabledLook, kControlStateDisabled);
    // Selection by disabling, on touch-down.
    log->hook = [&](ControlEvent e) {
        if (e == kControlEventTouchDown) button->setEnabled(false);
    };
    input.touchDown(Point(160, 240));
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    // These two moves would send drag-inside and drag-exit on an enabled button. Here they send
    // nothing and must not bring the highlighted state back.
    input.touchMove(Point(170, 240));
    input.touchMove(Point(170, 300));
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    EXPECT_FALSE(button->isHighlighted());
    // Where the finger lifts decides the event: the last move was outside, at y 300, but the lift
    // is back in the box, so up-inside is sent even though the button is disabled.
    input.touchUp(Point(170, 240));
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up-inside"}));
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(button->getBackgroundSprite(), disabledLook);
    EXPECT_TRUE(disabledLook->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // And it takes no new touch until enabled again.
    log->events.clear();
    input.tap(Point(160, 240));
    EXPECT_TRUE(log->events.empty());
}

TEST_F(ControlButtonTest, ShowsTheBackgroundOfItsStateAndTakesItsSize) {
    Scale9Sprite* pressed = solidScale9(120, 50, kGreen);
    button->setBackgroundSpriteForState(pressed, kControlStateHighlighted);
    // The cases build on each other and must run in this order: each acts on the button as the one
    // before left it, so the preferred size is set on a button that is still disabled.
    struct Case {
        const char* name;
        std::function<void()> act;
        Scale9Sprite* shown;
        Size size;
    };
    const Case cases[] = {
        {"normal", [] {}, normal, {100, 40}},
        {"highlighted", [&] { button->setHighlighted(true); }, pressed, {120, 50}},
        {"back to normal", [&] { button->setHighlighted(false); }, normal, {100, 40}},
        {"disabled falls back to normal", [&] { button->setEnabled(false); }, normal, {100, 40}},
        {"preferred size", [&] { button->setPreferredSize(Size(150, 60)); }, normal, {150, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(button->getBackgroundSprite(), c.shown);
        EXPECT_TRUE(c.shown->isVisible());
        // The button takes the size of the sprite shown, 120 x 50 while highlighted, and goes back
        // with it. A preferred size then overrides the sprite's own.
        EXPECT_EQ(button->getContentSize(), c.size);
        // Centred in the button.
        EXPECT_EQ(c.shown->getPosition(), Point(c.size.width / 2, c.size.height / 2));
    }
    EXPECT_FALSE(pressed->isVisible());

    // Placed by its anchor: an anchor of (0, 0.5) puts its left edge at x.
    button->setAnchorPoint(Point(0, 0.5f));
    button->setPosition(4, 100);
    EXPECT_FALSE(button->isIgnoreAnchorPointForPosition());
    // The size is still the preferred 150 x 60 from the table. The left edge is 4 - 0 * 150 = 4
    // and the bottom 100 - 0.5 * 60 = 70.
    EXPECT_EQ(button->boundingBox(), Rect(4, 70, 150, 60));
}

// A button needs neither background nor title. With nothing in it the size is zero, and with only
// a title it takes the size of the label.
TEST_F(ControlButtonTest, EmptyAndTitledButtons) {
    ControlButton* empty = ControlButton::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getBackgroundSprite(), nullptr);
    EXPECT_EQ(empty->getTitleLabel(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(empty->getDefaultTouchPriority(), kControlDefaultTouchPriority);

    ControlButton* titled = ControlButton::create("Save", "ArialMT", 14);
    ASSERT_NE(titled, nullptr);
    Node* label = titled->getTitleLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), titled);
    EXPECT_EQ(titled->getContentSize(), label->getContentSize());
    // Needed next to the check for equal sizes, which two zero sizes would pass as well.
    EXPECT_GT(label->getContentSize().width, 0);
}

// A tool button whose selected look survives presses: its own setSelected and
// setHighlighted over the button's.
class ToolButton : public ControlButton {
public:
    static ToolButton* create() { return createObject<ToolButton>(); }
    void setSelected(bool selected) override {
        // Set before the base call, so that the base already works with the new state.
        state_ = selected ? kControlStateSelected : kControlStateNormal;
        ControlButton::setSelected(selected);
    }
    void setHighlighted(bool highlighted) override {
        // Calls Control's version and so skips ControlButton's own. setSelected() then writes the
        // state again from the selected flag, so a press never leaves the button in the
        // highlighted state.
        Control::setHighlighted(highlighted);
        setSelected(isSelected());
    }
};

TEST_F(ControlButtonTest, SubclassKeepsItsSelectedLookThroughAPress) {
    ToolButton* tool = ToolButton::create();
    Scale9Sprite* idle = solidScale9(40, 40, kRed);
    Scale9Sprite* chosen = solidScale9(40, 40, kGreen);
    tool->setBackgroundSpriteForState(idle, kControlStateNormal);
    tool->setBackgroundSpriteForState(chosen, kControlStateSelected);
    // Gives the press a look of its own to switch to; without it the checks below could not show
    // that the switch is held back.
    tool->setBackgroundSpriteForState(solidScale9(40, 40, kBlue), kControlStateHighlighted);
    tool->setZoomOnTouchDown(false);
    tool->setPosition(40, 40);
    scene->addChild(tool);
    tool->setSelected(true);
    EXPECT_EQ(tool->getBackgroundSprite(), chosen);
    input.touchDown(Point(40, 40));
    EXPECT_EQ(tool->getBackgroundSprite(), chosen);
    input.touchUp(Point(40, 40));
    EXPECT_EQ(tool->getBackgroundSprite(), chosen);
    tool->setSelected(false);
    EXPECT_EQ(tool->getBackgroundSprite(), idle);
}

TEST_F(ControlButtonTest, CallbacksMayRemoveTargetsAndDropTheButton) {
    EventLog* second = EventLog::create();
    scene->addChild(second);
    // The log was added in SetUp() and is called first, so its hook can remove this target before
    // its turn comes in the same event.
    button->addTargetWithActionForControlEvents(second, controlSelector(&EventLog::onEvent),
                                                kControlEventTouchDown);
    // The same target and action again is not added twice.
    button->addTargetWithActionForControlEvents(second, controlSelector(&EventLog::onEvent),
                                                kControlEventTouchDown);
    log->hook = [&](ControlEvent e) {
        if (e != kControlEventTouchDown) return;
        // With nullptr as the action the target goes whatever action it was added with. A single
        // call is enough because the repeated add above left only one entry.
        button->removeTargetWithActionForControlEvents(second, nullptr, kAllEvents);
        // The rebuild drops the last reference to the button inside its own event.
        button->removeFromParent();
    };
    input.touchDown(Point(160, 240));
    // The button has left the scene by now, so no up event may follow. The test makes no more use
    // of the button pointer, as the object may already be freed.
    input.touchUp(Point(160, 240));
    EXPECT_EQ(log->events, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(second->events.empty());
    // One more whole frame has to run without the button.
    step();
}

}  // namespace
