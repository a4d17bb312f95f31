// Delivers the back and menu keys to every registered handler, in registration order.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace engine {

// Both callbacks do nothing by default, so a handler overrides just the key it needs; it is
// registered under a Ref that identifies it for lookup and removal.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate, Ref* owner);
    void removeDelegate(const Ref* owner);
    void removeAllDelegates();
    bool hasDelegate(const Ref* owner) const;

    void dispatchBackClicked();
    void dispatchMenuClicked();

private:
    struct Entry {
        // Not retained itself; it relies on the retained owner to stay valid.
        KeypadDelegate* delegate = nullptr;
        RefPtr<Ref> owner;
        bool removed = false;
    };
    void dispatch(bool back);

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool dispatching_ = false;
};

}  // namespace engine
