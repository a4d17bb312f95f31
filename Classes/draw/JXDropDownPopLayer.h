// The pop layer of the drawing menus: its content drops in from above the screen with a
// bounce and leaves upwards; a will-hide callback tells the owner when the hide starts.
#pragma once

#include "draw/JXPopLayer.h"
#include "engine/base/Selectors.h"

namespace PimradDraw {

class JXDropDownPopLayer : public JXPopLayer {
public:
    static JXDropDownPopLayer* create(float width, float height);

    // Not owned; called with the pop layer as argument.
    void setWillHideTarget(engine::Ref* target, engine::SelCallFuncO selector);

    // The content starts above the visible area.
    void setSubNode(engine::Node* node) override;
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;

private:
    engine::Ref* willHideTarget = nullptr;
    engine::SelCallFuncO willHideSelector = nullptr;
};

}  // namespace PimradDraw
