// The bar across the top of the mini-games' full pages (pause, how-to-play): the stretched
// bar picture and the one button at its right end.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

// "gamebar1.png" of the shared folder, stretched over the width of `design` at its top;
// null when it cannot be loaded.
engine::Sprite* createMiniGamePageBar(const engine::Size& design);

// `item` at the bar's right end, vertically centred, in a new menu at the origin on the
// bar; returns that menu.
engine::Menu* addMiniGamePageBarItem(engine::Sprite* bar, engine::MenuItem* item);
