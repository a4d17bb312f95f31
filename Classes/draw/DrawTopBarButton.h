// A tool button of the drawing top bar: while selected it keeps its selected look, also
// through a press (pressing never swaps it for a highlighted look).
#pragma once

#include "engine/ui/ControlButton.h"

class DrawTopBarButton : public engine::ControlButton {
public:
    // Without title or background.
    static DrawTopBarButton* create();

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
};
