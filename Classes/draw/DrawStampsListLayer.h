// The stamps menu's grid: the 24 stamps in six rows of four, first row at the top.
#pragma once

#include "draw/DrawCellGrid.h"

namespace PimradDraw {

class DrawStampsListLayer : public DrawCellGrid {
public:
    static DrawStampsListLayer* create(float width, float height);
    // Empty, then the stamp cells (none selected).
    bool initWithWidthAndHeight(float width, float height) override;

    void loadButtons();
};

}  // namespace PimradDraw
