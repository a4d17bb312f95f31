// Standard menu: item hit tests, one tracked touch, alignment, colour forwarding.
#include "engine/ui/Menu.h"

#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine {

// Gathers menu items, follows one touch across them and activates the item chosen when the finger
// lifts. A claimed touch moves state_ from Waiting to TrackingTouch; its end, its cancellation or
// the menu's exit moves it back. In between, each move runs the hit test again and shifts the
// selected look to the item found. selectedItem_ may be null while tracking, when the finger is
// between items.
Menu* Menu::create() {
    return createObject<Menu>();
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithItems({item});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    std::vector<MenuItem*> list(items);
    return createWith<Menu>([&](Menu& menu) { return menu.initWithItems(list); });
}

Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    // A null array gives an empty menu, not a failure.
    if (items) {
        for (const auto& object : items->items()) {
            if (auto* item = dynamic_cast<MenuItem*>(object.get())) list.push_back(item);
        }
    }
    return createWith<Menu>([&](Menu& menu) { return menu.initWithItems(list); });
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    Size win = Director::getInstance()->getWinSize();
    // Both align methods lay the items out around this origin.
    setPosition(Point(win.width / 2, win.height / 2));
    for (MenuItem* item : items) {
        if (item) addChild(item, 0);
    }
    state_ = State::Waiting;
    selectedItem_ = nullptr;
    enabled_ = true;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this, kMenuHandlerPriority,
                                                                      true);
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    if (!isVisibleWithAncestors()) return nullptr;
    const Point world = touch->getLocation();
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // An item skipped here does not block the ones after it, so a touch on a disabled item can
        // still reach a usable one that overlaps it.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        AffineTransform toWorld = item->nodeToWorldTransform();
        // A flattened item (scale 0 somewhere up the tree) covers no area.
        float det = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
        if (det == 0 || !std::isfinite(det)) continue;
        // The touch is taken into the item's own space, so rotation and scale need no further care
        // and a plain box test is enough.
        Point local = toWorld.inverse().apply(world);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch) {
    // Of the touch handlers only this one checks enabled_: switching the menu off refuses new
    // touches but leaves one in progress running.
    if (state_ != State::Waiting || !enabled_ || !isTouchEnabled() || !isVisibleWithAncestors()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    // A touch that hits no item is not claimed, so the menu does not swallow it.
    if (!item) return false;
    state_ = State::TrackingTouch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch) {
    if (state_ != State::TrackingTouch) return;
    // An item that became disabled or hidden is never the one under the finger.
    MenuItem* item = itemForTouch(touch);
    // Also covers null on both sides; without it, each small move would unselect and reselect the
    // same item.
    if (item == selectedItem_.get()) return;
    // The local reference keeps the old item alive for its unselected() call after the member has
    // been given the new one.
    RefPtr<MenuItem> previous = std::move(selectedItem_);
    selectedItem_ = item;
    if (previous) previous->unselected();
    // With no item under the finger tracking goes on, so sliding back onto an item selects it
    // again.
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch*) {
    if (state_ != State::TrackingTouch) return;
    // No new hit test is made: the item is the one found by the last move, or by the start of the
    // touch.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    // Reset before activate(), whose callback may take the menu off the scene; onExit then finds
    // no touch to let go.
    state_ = State::Waiting;
    if (!item) return;
    item->unselected();
    // An item taken out of the menu meanwhile is not activated.
    if (item->getParent() == this) item->activate();
}

void Menu::ccTouchCancelled(Touch*) {
    if (state_ != State::TrackingTouch) return;
    RefPtr<MenuItem> item = std::move(selectedItem_);
    state_ = State::Waiting;
    if (item) item->unselected();
}

void Menu::onExit() {
    // Without this a menu that left mid-touch would stay in TrackingTouch and refuse each touch
    // after it came back.
    if (state_ == State::TrackingTouch) {
        RefPtr<MenuItem> item = std::move(selectedItem_);
        state_ = State::Waiting;
        if (item) item->unselected();
    }
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    if (children.empty()) return;
    // Starting at -padding cancels the extra gap, as n items have n - 1 gaps. Widths 40 and 60
    // with padding 5 give -5 + 45 + 65 = 105, so x starts at -52.5 and the centres land at -32.5
    // and 22.5.
    float width = -padding;
    for (const auto& child : children) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2;
    for (const auto& child : children) {
        float w = child->getContentSize().width * child->getScaleX();
        // The position is the item's centre, which relies on the middle anchor set in
        // MenuItem::initWithTarget.
        child->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    if (children.empty()) return;
    float height = -padding;
    for (const auto& child : children) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // y grows upwards, so the first child goes on top. Heights 20 and 40 with padding 5 total 65,
    // which puts the centres at 22.5 and -12.5.
    float y = height / 2;
    for (const auto& child : children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

// Reaches only the present children; an item added later keeps its own colour until the next call.
void Menu::setColor(const Color3B& color) {
    color_ = color;
    for (const auto& child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child.get())) rgba->setColor(color);
    }
}

void Menu::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    for (const auto& child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child.get())) rgba->setOpacity(opacity);
    }
}

}  // namespace engine
