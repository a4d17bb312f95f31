// DrawCellGrid: selection by disabling, the cell array and the row layout.
#include "draw/DrawCellGrid.h"

#include "draw/DrawWidgetParts.h"

#include <algorithm>

namespace PimradDraw {

// Keeps a grid of cell buttons in which position in the array, tag and selected index belong
// together. makeCell prepares a button and its tag, setAllButtons makes the cells children of the
// grid, and setLayout then places them. A touch-down comes back through penCellSelectedCallback,
// which turns the tag into an index, selects that cell and reports.
bool DrawCellGrid::initWithWidthAndHeight(float width, float height) {
    if (!Node::init()) return false;
    setContentSize(engine::Size(width, height));
    setAllButtons({});
    listener = nullptr;
    valueChangedSelector = nullptr;
    return true;
}

void DrawCellGrid::setSelectedIndex(int i) {
    // The index is stored even when it is out of range; then every cell stays enabled and none
    // looks selected.
    selectedIndex = i;
    for (const auto& cell : allButtons) cell->setEnabled(true);
    if (i >= 0 && i < static_cast<int>(allButtons.size()))
        allButtons[static_cast<std::size_t>(i)]->setEnabled(false);
}

void DrawCellGrid::setAllButtons(const Cells& cells) {
    // Copied first: the argument may be the current array.
    Cells next = cells;
    // The copy in next holds references, so a cell that is in both the old and the new array
    // survives its removal here.
    for (const auto& cell : allButtons) removeChild(cell.get(), true);
    allButtons = std::move(next);
    for (const auto& cell : allButtons) addChild(cell.get());
}

// Only cells already in the array are placed, so this is called after setAllButtons, and again
// when the cells are replaced.
void DrawCellGrid::setLayout(const std::vector<int>& rows) {
    layout = rows;
    if (rows.empty()) return;
    const int columns = *std::max_element(rows.begin(), rows.end());
    if (columns <= 0) return;
    const int n = static_cast<int>(rows.size());
    const engine::Size& size = getContentSize();
    // For a 300 x 200 grid with rows {3, 2}, cells measure 100 x 100: the first cell goes to (50,
    // 150) and the fourth, which starts the second row, to (50, 50).
    const float cw = size.width / static_cast<float>(columns);
    const float ch = size.height / static_cast<float>(n);
    std::size_t index = 0;
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < rows[static_cast<std::size_t>(r)]; ++k, ++index) {
            if (index >= allButtons.size()) return;
            allButtons[index]->setPosition(cw * (static_cast<float>(k) + 0.5f),
                                           ch * (static_cast<float>(n - r) - 0.5f));
        }
    }
}

void DrawCellGrid::penCellSelectedCallback(engine::Ref* sender, engine::ControlEvent) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell) return;
    // A tag of 10088 gives index 2.
    setSelectedIndex(cell->getTag() - kCellTagBase);
    report(listener, valueChangedSelector, this);
}

JXPlusControlButton* DrawCellGrid::makeCell(int index, engine::Scale9Sprite* normal,
                                            engine::Scale9Sprite* selected) {
    JXPlusControlButton* cell = JXPlusControlButton::create();
    if (!cell || !normal) return nullptr;
    setButtonBackground(cell, normal, engine::kControlStateNormal);
    if (selected) setButtonBackground(cell, selected, engine::kControlStateDisabled);
    cell->setZoomOnTouchDown(false);
    cell->setTag(kCellTagBase + index);
    cell->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&DrawCellGrid::penCellSelectedCallback),
        engine::kControlEventTouchDown);
    return cell;
}

}  // namespace PimradDraw
