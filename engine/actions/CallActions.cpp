// Call-func actions.
#include "engine/actions/CallActions.h"

#include "engine/scene/Node.h"

namespace engine {

// Calls a member function on a retained object whenever the action is updated. The base update
// skips a null target, keeps the object alive and passes it to execute, where the concrete classes
// add their arguments and skip a null selector. Progress is ignored, so a second update makes the
// call again.
void CallAction::update(float) {
    if (!callTarget_) return;
    // A local owner: the call may stop this action, which must not end the target early.
    RefPtr<Ref> keep = callTarget_;
    execute(keep.get());
}

CallFunc* CallFunc::create(Ref* target, SelCallFunc selector) {
    return createWith<CallFunc>([&](CallFunc& a) { return a.initWithTarget(target, selector); });
}
bool CallFunc::initWithTarget(Ref* target, SelCallFunc selector) {
    // A null target is accepted here; update then does nothing.
    callTarget_ = target;
    selector_ = selector;
    return true;
}
void CallFunc::execute(Ref* target) {
    if (selector_) (target->*selector_)();
}
CallFunc* CallFunc::copy() const { return create(callTarget_.get(), selector_); }

CallFuncN* CallFuncN::create(Ref* target, SelCallFuncN selector) {
    return createWith<CallFuncN>(
        [&](CallFuncN& a) { return a.initWithTarget(target, selector); });
}
bool CallFuncN::initWithTarget(Ref* target, SelCallFuncN selector) {
    callTarget_ = target;
    selector_ = selector;
    return true;
}
void CallFuncN::execute(Ref* target) {
    // Two targets meet here: the parameter is the object called, target_ the node running the
    // action.
    if (selector_) (target->*selector_)(target_);
}
CallFuncN* CallFuncN::copy() const { return create(callTarget_.get(), selector_); }

CallFuncND* CallFuncND::create(Ref* target, SelCallFuncND selector, void* data) {
    return createWith<CallFuncND>(
        [&](CallFuncND& a) { return a.initWithTarget(target, selector, data); });
}
bool CallFuncND::initWithTarget(Ref* target, SelCallFuncND selector, void* data) {
    callTarget_ = target;
    selector_ = selector;
    // Held as a raw pointer that the action never frees. Copies share it, so whatever the selector
    // reads through it must outlive them too.
    data_ = data;
    return true;
}
void CallFuncND::execute(Ref* target) {
    if (selector_) (target->*selector_)(target_, data_);
}
CallFuncND* CallFuncND::copy() const { return create(callTarget_.get(), selector_, data_); }

}  // namespace engine
