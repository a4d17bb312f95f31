// Menu item base: activation through the stored selector.
#include "engine/ui/MenuItem.h"

namespace engine {

// Keeps a target and a member function and calls them when the item is activated. The initialisers
// meet in initWithTarget, which also resets the enabled and selected flags. Subclasses extend the
// virtual state methods to change what is shown.
MenuItem* MenuItem::create() {
    return createObject<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, SelMenuHandler selector) {
    return createWith<MenuItem>([&](MenuItem& item) { return item.initWithTarget(target, selector); });
}

bool MenuItem::init() {
    return initWithTarget(nullptr, nullptr);
}

bool MenuItem::initWithTarget(Ref* target, SelMenuHandler selector) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    target_ = target;
    selector_ = selector;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SelMenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate() {
    // An item without a target or selector is valid; activating it does nothing.
    if (!enabled_ || !target_ || !selector_) return;
    KeepAlive keepItem(this);
    // The callback may call setTarget, so the object is held through a local copy, not the member.
    Ref* target = target_;
    KeepAlive keepTarget(target);
    (target->*selector_)(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace engine
