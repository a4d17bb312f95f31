// Control base: state setters, the target/action table and touch registration.
#include "engine/ui/Control.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

// Keeps the flags of a control and a table with one list of target/action pairs per event bit.
// Setters change a flag and then call needsLayout, where a subclass updates its look. A subclass's
// touch handlers use acceptsTouch and isTouchInside to decide what happened, then call
// sendActionsForControlEvents, which runs the matching lists. The table holds plain pointers, so a
// target must be removed before it is destroyed.
Control* Control::create() {
    return createObject<Control>();
}

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size());
    state_ = kControlStateNormal;
    enabled_ = true;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kControlDefaultTouchPriority);
    setTouchEnabled(true);
    return true;
}

// --- state ------------------------------------------------------------------------------

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Set before needsLayout, which may read it. Selection is not considered here; ControlButton
    // overrides this to show it.
    state_ = enabled ? kControlStateNormal : kControlStateDisabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

// --- targets and actions ----------------------------------------------------------------

void Control::addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                  ControlEvent events) {
    if (!target || !action) return;
    Invocation inv{target, action};
    for (int bit = 0; bit < kControlEventCount; ++bit) {
        // The events value is a mask: 5 (bits 0 and 2) puts the pair in lists 0 and 2, with
        // duplicates checked in each list separately.
        if (!(events & (1u << bit))) continue;
        auto& list = invocations_[static_cast<std::size_t>(bit)];
        if (std::find(list.begin(), list.end(), inv) == list.end()) list.push_back(inv);
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                     ControlEvent events) {
    for (int bit = 0; bit < kControlEventCount; ++bit) {
        if (!(events & (1u << bit))) continue;
        auto& list = invocations_[static_cast<std::size_t>(bit)];
        // Erasing during a dispatch is allowed, because sendEvent walks a copy and looks each pair
        // up here before calling it.
        std::erase_if(list, [&](const Invocation& inv) {
            return !target || (inv.target == target && (!action || inv.action == action));
        });
    }
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // A handler may drop the last reference to this control, and the loop still reads the table
    // afterwards.
    KeepAlive self(this);
    for (int bit = 0; bit < kControlEventCount; ++bit) {
        if (events & (1u << bit)) sendEvent(bit);
    }
}

void Control::sendEvent(int bit) {
    // A reference to the live list, not a copy: the loop below checks it to see removals made by
    // earlier handlers.
    const auto& list = invocations_[static_cast<std::size_t>(bit)];
    if (list.empty()) return;
    // Handlers may change the table, so they run from a copy; a control rarely has more
    // than a few targets per event, so the copy usually stays on the stack.
    constexpr std::size_t kInline = 8;
    std::array<Invocation, kInline> inlineCopy;
    std::vector<Invocation> heapCopy;
    const Invocation* begin = inlineCopy.data();
    std::size_t count = list.size();
    // Eight pairs still fit in the array; a ninth moves the whole copy to the heap.
    if (count <= kInline) {
        std::copy(list.begin(), list.end(), inlineCopy.begin());
    } else {
        heapCopy = list;
        begin = heapCopy.data();
    }
    ControlEvent event = 1u << bit;
    // The count is fixed before the first call, so a pair added by a handler waits for the next
    // event.
    for (std::size_t i = 0; i < count; ++i) {
        const Invocation& inv = begin[i];
        // One removed by an earlier handler is no longer called (and may be gone).
        if (std::find(list.begin(), list.end(), inv) == list.end()) continue;
        // Taken only after the lookup, since a removed target may already be destroyed. It keeps
        // the target alive if its own handler releases it.
        KeepAlive keep(inv.target);
        (inv.target->*inv.action)(this, event);
    }
}

// --- touch ------------------------------------------------------------------------------

bool Control::isTouchInside(Touch* touch) const {
    Point location = touch->getLocation();
    // The bounding box is in the parent's space, so the touch must be too. Without a parent the
    // location is tested as it is.
    if (Node* parent = getParent()) location = parent->convertToNodeSpace(location);
    return boundingBox().containsPoint(location);
}

Point Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::acceptsTouch(Touch* touch) const {
    return enabled_ && isVisibleWithAncestors() && isTouchInside(touch);
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, this,
                                                                      getTouchPriority(), true);
}

void Control::onExit() {
    // Leaving in mid-touch sends no event. If pushed_ stayed true, ControlButton::ccTouchBegan
    // would refuse the next touch.
    if (pushed_) {
        pushed_ = false;
        setHighlighted(false);
    }
    Layer::onExit();
}

}  // namespace engine
