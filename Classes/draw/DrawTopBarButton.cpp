// DrawTopBarButton: selection shown through presses.
#include "draw/DrawTopBarButton.h"

DrawTopBarButton* DrawTopBarButton::create() {
    return engine::createObject<DrawTopBarButton>();
}

void DrawTopBarButton::setSelected(bool selected) {
    state_ = selected ? engine::kControlStateSelected : engine::kControlStateNormal;
    ControlButton::setSelected(selected);
}

void DrawTopBarButton::setHighlighted(bool highlighted) {
    // The plain control's flag only: no highlighted background, no zoom.
    Control::setHighlighted(highlighted);
    setSelected(isSelected());
}
