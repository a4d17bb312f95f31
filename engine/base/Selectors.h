// Member-function callbacks ("selectors") stored with a raw target, as menus, actions,
// timers, notifications and controls use them. The helpers convert a derived class's
// member function to the base form; the target must derive from Ref.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

using SelMenuHandler = void (Ref::*)(Ref* sender);
using SelCallFunc = void (Ref::*)();
using SelCallFuncN = void (Ref::*)(Node* node);
using SelCallFuncND = void (Ref::*)(Node* node, void* data);
using SelCallFuncO = void (Ref::*)(Ref* object);
using SelSchedule = void (Ref::*)(float dt);
using SelControlHandler = void (Ref::*)(Ref* sender, unsigned int controlEvent);

template <class C>
SelMenuHandler menuSelector(void (C::*f)(Ref*)) {
    return static_cast<SelMenuHandler>(f);
}
template <class C>
SelCallFunc callfuncSelector(void (C::*f)()) {
    return static_cast<SelCallFunc>(f);
}
template <class C>
SelCallFuncN callfuncNSelector(void (C::*f)(Node*)) {
    return static_cast<SelCallFuncN>(f);
}
template <class C>
SelCallFuncND callfuncNDSelector(void (C::*f)(Node*, void*)) {
    return static_cast<SelCallFuncND>(f);
}
template <class C>
SelCallFuncO notificationSelector(void (C::*f)(Ref*)) {
    return static_cast<SelCallFuncO>(f);
}
template <class C>
SelSchedule scheduleSelector(void (C::*f)(float)) {
    return static_cast<SelSchedule>(f);
}
template <class C>
SelControlHandler controlSelector(void (C::*f)(Ref*, unsigned int)) {
    return static_cast<SelControlHandler>(f);
}

// Keeps a callback's receiver alive for the duration of the call, so a handler may
// remove (and drop the last reference to) its own object.
class KeepAlive {
public:
    explicit KeepAlive(Ref* ref) : ref_(ref) {
        if (ref_) ref_->retain();
    }
    ~KeepAlive() {
        if (ref_) ref_->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* ref_;
};

}  // namespace engine
