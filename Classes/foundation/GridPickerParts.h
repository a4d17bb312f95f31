// Pieces the game's scrolling grids share (the decoration picker, the shop's shelves, the
// mini-game hub's cells); each grid keeps its own touch rules.
#pragma once

#include "engine/base/Selectors.h"

#include <vector>

namespace engine {
class Array;
class Menu;
class MenuItem;
class Node;
class ScrollView;
}  // namespace engine

class QBMenu;

namespace gridpicker {

// The cells of a grid's menu in child order; none without a menu.
std::vector<engine::MenuItem*> menuCells(engine::Menu* menu);

// The menu and every cell in it switched on or off (nothing without a menu).
void setMenuCellsEnabled(engine::Menu* menu, bool enabled);

// The drag rule: true while the view is dragged and its offset has moved more than 5
// points since the previous report, so that a drag never selects a cell. The current
// offset becomes the previous one in every case.
bool draggedPastCells(const engine::ScrollView& view, float& lastOffsetY);

// Where an open picker stands: the first child of the running scene's topmost child; null
// when there is none.
engine::Node* topmostPopupContent();

// A picker's closing: every cell off and shrinking to scale 0.1 in 0.3 s while the picker
// "fades" for 0.3 s, then `done` is called on the picker.
void closeGridPicker(engine::Node* picker, const std::vector<engine::MenuItem*>& cells, engine::SelCallFunc done);

// A menu holding `cells`, anchored at the origin of `content` and added to it; null when it
// cannot be made.
QBMenu* addCellsMenu(engine::Node* content, engine::Array* cells);

}  // namespace gridpicker
