// The cell supplier of the pop-up grid picker: the scene tells the picker how many cells it
// has, how they are laid out, and builds each cell.
#pragma once

#include "engine/base/Geometry.h"

class QBScrollView;
class QBMenuLockItemImage;

class QBScrollViewDelegate {
public:
    virtual ~QBScrollViewDelegate() = default;

    // Number of cells.
    virtual int numberOfCellInScrollView(QBScrollView* view) = 0;
    // Columns.
    virtual int numberOfCellInARow(QBScrollView* view) = 0;
    // One cell's size in design points.
    virtual engine::Size sizeOfCellInScrollView(QBScrollView* view) = 0;
    // The cell for a 0-based index: a new auto-released item targeting the scene.
    virtual QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) = 0;
    // The picker's close button was pressed.
    virtual void clickCloseButtonScrollView() = 0;
};
