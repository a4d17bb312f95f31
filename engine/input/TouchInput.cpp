// Raw pointer events to touches: one slot per finger, positions converted to view points.
#include "engine/input/TouchInput.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// Turns each event into one dispatcher call on touches that persist between events. A began puts a
// new Touch in a free slot; later phases find it by id, write the new position into the same
// object and pass it on, and an end or cancel then empties the slot. Every phase builds its list
// in the shared batch_. While feeding_ is raised round a dispatch, began, update, cancelAll and
// reset return at once, so a handler cannot change batch_ or the slots under the dispatcher.
TouchDispatcher& TouchInput::dispatcher() const {
    return Director::getInstance()->getTouchDispatcher();
}

// Goes through the director's GL view for FramePixels alone; ViewPoints positions pass unchanged.
Point TouchInput::toView(const RawTouch& raw) const {
    Point p(raw.x, raw.y);
    if (units_ == TouchUnits::FramePixels) {
        p = Director::getInstance()->getGLView().framePixelToViewPoint(p);
    }
    return p;
}

TouchInput::Slot* TouchInput::find(int id) {
    for (auto& slot : slots_) {
        if (slot.touch && slot.touch->getID() == id) return &slot;
    }
    return nullptr;
}

std::size_t TouchInput::activeCount() const {
    std::size_t n = 0;
    for (const auto& slot : slots_) n += slot.touch ? 1 : 0;
    return n;
}

Touch* TouchInput::touchWithId(int id) const {
    for (const auto& slot : slots_) {
        if (slot.touch && slot.touch->getID() == id) return slot.touch.get();
    }
    return nullptr;
}

void TouchInput::began(std::span<const RawTouch> touches) {
    // A handler feeding touches in during a dispatch is ignored, as the dispatcher would.
    if (feeding_) return;
    batch_.clear();
    for (const RawTouch& raw : touches) {
        // Also catches an id listed twice in one event: the first entry already holds a slot when
        // the second is looked up.
        if (find(raw.id)) continue;
        Slot* freeSlot = nullptr;
        for (auto& slot : slots_) {
            if (!slot.touch) {
                freeSlot = &slot;
                break;
            }
        }
        // With the slots full the finger gets no Touch, so its later moves and its end find no
        // slot and are dropped too.
        if (!freeSlot) continue;
        Touch* touch = Touch::create();
        Point p = toView(raw);
        touch->setTouchInfo(raw.id, p.x, p.y);
        // This reference keeps the touch for the phases that follow in later events.
        freeSlot->touch = touch;
        batch_.push_back(touch);
    }
    if (batch_.empty()) return;
    feeding_ = true;
    dispatcher().touchesBegan(batch_);
    feeding_ = false;
    batch_.clear();
}

void TouchInput::moved(std::span<const RawTouch> touches) { update(touches, Phase::Moved); }
void TouchInput::ended(std::span<const RawTouch> touches) { update(touches, Phase::Ended); }
void TouchInput::cancelled(std::span<const RawTouch> touches) {
    update(touches, Phase::Cancelled);
}

void TouchInput::update(std::span<const RawTouch> touches, Phase phase) {
    if (feeding_) return;
    batch_.clear();
    for (const RawTouch& raw : touches) {
        Slot* slot = find(raw.id);
        if (!slot) continue;
        Point p = toView(raw);
        slot->touch->setTouchInfo(raw.id, p.x, p.y);
        batch_.push_back(slot->touch.get());
    }
    if (batch_.empty()) return;
    // The touches stay in their slots until the dispatch is over.
    feeding_ = true;
    switch (phase) {
    case Phase::Moved: dispatcher().touchesMoved(batch_); break;
    case Phase::Ended: dispatcher().touchesEnded(batch_); break;
    case Phase::Cancelled: dispatcher().touchesCancelled(batch_); break;
    }
    feeding_ = false;
    // Slots are emptied after the dispatch, so a handler calling touchWithId or activeCount still
    // sees the ending touch.
    if (phase != Phase::Moved) release(batch_);
    batch_.clear();
}

void TouchInput::release(const TouchSet& done) {
    for (Touch* touch : done) {
        for (auto& slot : slots_) {
            if (slot.touch.get() == touch) slot.touch = nullptr;
        }
    }
}

// Sends no new positions: each touch is cancelled where its last event left it.
void TouchInput::cancelAll() {
    if (feeding_) return;
    batch_.clear();
    for (auto& slot : slots_) {
        if (slot.touch) batch_.push_back(slot.touch.get());
    }
    if (batch_.empty()) return;
    feeding_ = true;
    dispatcher().touchesCancelled(batch_);
    feeding_ = false;
    release(batch_);
    batch_.clear();
}

void TouchInput::reset() {
    if (feeding_) return;
    for (auto& slot : slots_) slot.touch = nullptr;
    batch_.clear();
}

}  // namespace engine
