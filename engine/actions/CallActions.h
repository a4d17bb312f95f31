// Instant calls of a selector on a retained target: without an argument, with the
// node running the action, or with that node and a data pointer.
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"

namespace engine {

// Shared by the call actions: the retained target and the call on update.
class CallAction : public ActionInstant {
public:
    Ref* getCallTarget() const { return callTarget_.get(); }
    void update(float t) override;

protected:
    // Makes the call; the target is non-null and kept alive by the caller.
    virtual void execute(Ref* target) = 0;

    RefPtr<Ref> callTarget_;
};

class CallFunc : public CallAction {
public:
    static CallFunc* create(Ref* target, SelCallFunc selector);
    bool initWithTarget(Ref* target, SelCallFunc selector);
    CallFunc* copy() const override;
    CallFunc* reverse() const override { return copy(); }

protected:
    void execute(Ref* target) override;
    SelCallFunc selector_ = nullptr;
};

class CallFuncN : public CallAction {
public:
    static CallFuncN* create(Ref* target, SelCallFuncN selector);
    bool initWithTarget(Ref* target, SelCallFuncN selector);
    CallFuncN* copy() const override;
    CallFuncN* reverse() const override { return copy(); }

protected:
    void execute(Ref* target) override;
    SelCallFuncN selector_ = nullptr;
};

class CallFuncND : public CallAction {
public:
    static CallFuncND* create(Ref* target, SelCallFuncND selector, void* data);
    bool initWithTarget(Ref* target, SelCallFuncND selector, void* data);
    CallFuncND* copy() const override;
    CallFuncND* reverse() const override { return copy(); }

protected:
    void execute(Ref* target) override;
    SelCallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
