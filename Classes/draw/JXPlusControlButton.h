// A pop-up control button that keeps a disabled (selected) look through the end of its
// touch: the drawing menus select a cell on touch-down by disabling it.
#pragma once

#include "draw/JXMenuControlButton.h"

namespace PimradDraw {

class JXPlusControlButton : public JXMenuControlButton {
public:
    static JXPlusControlButton* create();

    // A button disabled during its touch stays disabled and sends nothing.
    void ccTouchEnded(engine::Touch* touch) override;
};

}  // namespace PimradDraw
