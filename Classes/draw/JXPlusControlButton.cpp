// JXPlusControlButton: the end of a touch on a button that may have been disabled by it.
#include "draw/JXPlusControlButton.h"

namespace PimradDraw {

JXPlusControlButton* JXPlusControlButton::create() {
    return engine::createObject<JXPlusControlButton>();
}

void JXPlusControlButton::ccTouchEnded(engine::Touch* touch) {
    pushed_ = false;
    if (state_ == engine::kControlStateDisabled) {
        // The highlight flag goes too (the state stays disabled), so that enabling the
        // button later shows its normal look again.
        ControlButton::setHighlighted(false);
        return;
    }
    state_ = engine::kControlStateNormal;
    ControlButton::setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? engine::kControlEventTouchUpInside
                                                     : engine::kControlEventTouchUpOutside);
}

}  // namespace PimradDraw
