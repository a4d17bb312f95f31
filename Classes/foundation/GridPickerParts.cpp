// The grids' cell lists, their switch, the drag rule and the cells' menu.
#include "foundation/GridPickerParts.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "foundation/QBMenu.h"

#include <cmath>

namespace gridpicker {

namespace {
constexpr float kDragThreshold = 5.0f;
}  // namespace

std::vector<engine::MenuItem*> menuCells(engine::Menu* menu) {
    std::vector<engine::MenuItem*> cells;
    if (!menu) return cells;
    for (const auto& child : menu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child.get())) cells.push_back(item);
    }
    return cells;
}

void setMenuCellsEnabled(engine::Menu* menu, bool enabled) {
    if (!menu) return;
    menu->setEnabled(enabled);
    for (engine::MenuItem* cell : menuCells(menu)) cell->setEnabled(enabled);
}

bool draggedPastCells(const engine::ScrollView& view, float& lastOffsetY) {
    const float y = view.getContentOffset().y;
    const bool moved = view.isDragging() && std::fabs(y - lastOffsetY) > kDragThreshold;
    lastOffsetY = y;
    return moved;
}

QBMenu* addCellsMenu(engine::Node* content, engine::Array* cells) {
    QBMenu* menu = QBMenu::createWithArray(cells);
    if (!menu) return nullptr;
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(engine::Point(0, 0));
    content->addChild(menu);
    return menu;
}

}  // namespace gridpicker
