// What the material shop's shelf picker asks of its client: how many cells, how many to a
// shelf, their size, each cell, and the end of each cell's drop-in.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class MenuItem;
}

class CH_MaterialScrollView;

class CH_MaterialScrollViewDelegate {
public:
    virtual ~CH_MaterialScrollViewDelegate() {}
    virtual int numberOfCellInScrollView(CH_MaterialScrollView* view) = 0;
    virtual int numberOfCellInARow(CH_MaterialScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(CH_MaterialScrollView* view) = 0;
    // A new cell for `index` (0-based); the picker places it.
    virtual engine::MenuItem* itemInScrollViewAtIndex(CH_MaterialScrollView* view, int index) = 0;
    // Once for every cell, when its drop-in ends.
    virtual void scrollViewOnEnterActionEnd() = 0;
};
