// The colour grid of the pens menu: one cell per colour of the selected pen type (four rows
// of six), or a single centred cell for the random-colour pen.
#pragma once

#include "draw/DrawCellGrid.h"

namespace PimradDraw {

class DrawPensListLayer : public DrawCellGrid {
public:
    enum PenType { kNormal = 0, kLight = 1, kDoubleColor = 2, kChalk = 3, kRandomColor = 4 };

    static DrawPensListLayer* create(float width, float height);
    // Empty, then the normal pen's cells (none selected).
    bool initWithWidthAndHeight(float width, float height) override;

    virtual int getPenType() const { return penType; }
    // Rebuilds the cells for another type; the current type keeps cells and selection.
    // Selects nothing: the caller calls setSelectedIndex afterwards.
    virtual void setPenType(int type);

private:
    int penType = -1;
};

}  // namespace PimradDraw
