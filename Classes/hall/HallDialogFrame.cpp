// The hall dialogs' modal layer, dimming, panel and close item.
#include "hall/HallDialogFrame.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"

namespace {
// Builds the parts of a modal dialog one at a time: the layer first, then the dimming inside it,
// the panel, its close item and menu, and last the pop-up. The four creators return null on
// failure, while the menu and pop-up steps use the panel unchecked. Only the dimming gets its
// parent here; the layer, the panel and the close item come back for the caller to add.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
}  // namespace

QBUI::QBPopLayer* createHallModalLayer(const engine::Size& design) {
    QBUI::QBPopLayer* modal = QBUI::QBPopLayer::create();
    if (!modal) return nullptr;
    modal->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToMiddleTop(modal, design);
    return modal;
}

engine::LayerColor* addHallDimLayer(engine::Layer* modal, const engine::Size& design, std::uint8_t opacity) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Window height in design points: a 768 x 1024 design in a 640 x 1136 window gives 768 * 1136
    // / 640 = 1363.2. The y below becomes 1024 - 1363.2 = -339.2, so the top edge stays at 1024
    // and the surplus hangs below.
    const float height = design.width * win.height / win.width;
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, opacity}, design.width, height);
    if (!dim) return nullptr;
    dim->setPosition(0, design.height - height);
    modal->addChild(dim);
    return dim;
}

engine::Sprite* createHallPanel(const char* picture, const engine::Point& at) {
    engine::Sprite* panel = engine::Sprite::create(hall(picture));
    if (!panel) return nullptr;
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    panel->setPosition(at);
    return panel;
}

engine::MenuItemImage* createHallCloseItem(const engine::Size& panelSize, engine::Ref* target,
                                           engine::SelMenuHandler selector) {
    engine::MenuItemImage* close =
        engine::MenuItemImage::create(hall("ui_fstd_qx_1.png"), hall("ui_fstd_qx_2.png"), target, selector);
    if (!close) return nullptr;
    const engine::Size cs = close->getContentSize();
    close->setPosition(panelSize.width - 0.4f * cs.width, panelSize.height - 0.4f * cs.height);
    return close;
}

void addHallPanelMenu(engine::Sprite* panel, engine::MenuItem* first, engine::MenuItem* second) {
    if (engine::Menu* menu = engine::Menu::create(first, second)) {
        // Items count their positions from the panel's corner, which the close item's position,
        // worked out from the panel size, relies on.
        menu->setPosition(0, 0);
        panel->addChild(menu);
    }
}

void popInHallPanel(engine::Sprite* panel) {
    // Must come before the action, which grows from the current scale.
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
}
