// The base of the drawing menus' grids (colours and stamps): cells in index order, one of
// them selected by disabling it, laid out row by row from the top, and a change report on
// the touch-down of a cell.
#pragma once

#include "draw/JXPlusControlButton.h"
#include "draw/JXProperty.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

#include <vector>

namespace PimradDraw {

class DrawCellGrid : public engine::Node {
public:
    using Cells = std::vector<engine::RefPtr<JXPlusControlButton>>;
    // A cell's tag is this plus its index.
    static constexpr int kCellTagBase = 10086;

    virtual bool initWithWidthAndHeight(float width, float height);

    // Not owned.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, valueChangedSelector, ValueChangedSelector)

public:
    virtual int getSelectedIndex() const { return selectedIndex; }
    // Every cell enabled, then cell i disabled (shown selected).
    virtual void setSelectedIndex(int i);
    virtual const Cells& getAllButtons() const { return allButtons; }
    // The previous cells leave the grid; the new ones become its children.
    virtual void setAllButtons(const Cells& cells);
    virtual const std::vector<int>& getLayout() const { return layout; }
    // Cells per row, top row first: the k-th cell of row r goes to the middle of its cell
    // of (width / widest row) x (height / rows).
    virtual void setLayout(const std::vector<int>& rows);

    // Touch-down of a cell: selects it and reports.
    void penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent event);

protected:
    // A cell of the grids: a normal and a selected (disabled) background, reacting on
    // touch-down; null when a picture is missing.
    JXPlusControlButton* makeCell(int index, engine::Scale9Sprite* normal,
                                  engine::Scale9Sprite* selected);

    Cells allButtons;
    int selectedIndex = 0;
    std::vector<int> layout;
};

}  // namespace PimradDraw
