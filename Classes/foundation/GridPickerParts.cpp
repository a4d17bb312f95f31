// The grids' cell lists, their switch, the drag rule and the cells' menu.
#include "foundation/GridPickerParts.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "foundation/QBMenu.h"

#include <cmath>

namespace gridpicker {

namespace {
constexpr float kDragThreshold = 5.0f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kCellClosedScale = 0.1f;
}  // namespace

std::vector<engine::MenuItem*> menuCells(engine::Menu* menu) {
    std::vector<engine::MenuItem*> cells;
    if (!menu) return cells;
    // Children that are not menu items are passed over, so the result can be shorter than the
    // child list.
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
    // The distance runs from the previous report, not from the start of the drag: reports at 0, 4
    // and 8 are all false, while a jump from 0 to 6 is true.
    const bool moved = view.isDragging() && std::fabs(y - lastOffsetY) > kDragThreshold;
    // Stored even when nothing is dragged, so scrolling without a finger does not count towards
    // the next drag.
    lastOffsetY = y;
    return moved;
}

engine::Node* topmostPopupContent() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    engine::Node* host = scene->getChildren().back().get();
    if (host->getChildren().empty()) return nullptr;
    return host->getChildren().front().get();
}

void closeGridPicker(engine::Node* picker, const std::vector<engine::MenuItem*>& cells, engine::SelCallFunc done) {
    for (engine::MenuItem* cell : cells) {
        // Switched off before the shrinking starts, so a cell cannot be chosen while the picker
        // closes.
        cell->setEnabled(false);
        cell->runAction(engine::ScaleTo::create(kCloseSeconds, kCellClosedScale));
    }
    // The fade takes as long as the cells' shrinking, and the sequence calls `done` only after it,
    // so the picker has to stay in place until then.
    picker->runAction(engine::Sequence::create(engine::FadeTo::create(kCloseSeconds, 0),
                                               engine::CallFunc::create(picker, done)));
}

QBMenu* addCellsMenu(engine::Node* content, engine::Array* cells) {
    QBMenu* menu = QBMenu::createWithArray(cells);
    if (!menu) return nullptr;
    // Anchor and position are both the origin, so the cells keep the coordinates they would have
    // in `content`.
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(engine::Point(0, 0));
    content->addChild(menu);
    return menu;
}

}  // namespace gridpicker
