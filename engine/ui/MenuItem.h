// The base of every menu item: a node with a target and a selector that gets the item,
// an enabled switch and a selected look that code may set whatever the enabled state.
#pragma once

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, SelMenuHandler selector);
    bool init() override;
    virtual bool initWithTarget(Ref* target, SelMenuHandler selector);

    // The target is not retained (it usually owns the menu); it and the item stay
    // alive until the call returns, so the callback may remove either.
    void setTarget(Ref* target, SelMenuHandler selector);
    Ref* getTarget() const { return target_; }

    // Calls the selector with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return enabled_; }

    // (0, 0, w, h) of the item in its parent's space.
    Rect rect() const { return boundingBox(); }

protected:
    Ref* target_ = nullptr;
    SelMenuHandler selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
