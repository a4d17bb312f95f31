// The frame the hall's panel dialogs are built on: a modal pop layer anchored to the top
// middle of the window, a black dimming layer as tall as the window, the panel picture and
// its close item in the panel's top-right corner, its buttons' menu and its pop-up.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"

#include <cstdint>

namespace engine {
class Layer;
class LayerColor;
class MenuItem;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

// A pop layer that does not close itself, anchored with scaleLayerToMiddleTop for
// `design`; null when it cannot be made.
QBUI::QBPopLayer* createHallModalLayer(const engine::Size& design);

// A black layer at `opacity` covering the whole window whatever its aspect (the design
// width by the window's height in design points, top-aligned), added to `modal`; null when
// it cannot be made.
engine::LayerColor* addHallDimLayer(engine::Layer* modal, const engine::Size& design, std::uint8_t opacity);

// The hall picture `picture`, anchor (0.5, 0.5), at `at`; null when it cannot be loaded.
engine::Sprite* createHallPanel(const char* picture, const engine::Point& at);

// The close item "ui_fstd_qx_1.png" / "ui_fstd_qx_2.png" calling `selector` on `target`,
// at (panel w - 0.4 its w, panel h - 0.4 its h); null when it cannot be made.
engine::MenuItemImage* createHallCloseItem(const engine::Size& panelSize, engine::Ref* target,
                                           engine::SelMenuHandler selector);

// `first` and `second` (either may be null) in one menu at the panel's origin.
void addHallPanelMenu(engine::Sprite* panel, engine::MenuItem* first, engine::MenuItem* second = nullptr);

// The panel pops up: from scale 0.3 to full size in 0.2 s.
void popInHallPanel(engine::Sprite* panel);
