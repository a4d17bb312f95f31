// DrawStampsMenu: panel building and the report sequences.
#include "draw/DrawStampsMenu.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"
#include "draw/JXMenuControlButton.h"
#include "draw/JXSticker.h"
#include "draw/StarsBar.h"
#include "engine/render/Sprite.h"

namespace PimradDraw {

// Builds a panel with a title, stars, a stamp grid and a close button, and turns input into
// reports to the listener. A pick in the grid stores the index, reports the change and then the
// close; the close button and back key go straight to reportClose(). The closing flag, set by the
// first close, ends the menu's reporting.
DrawStampsMenu* DrawStampsMenu::create() {
    return engine::createObject<DrawStampsMenu>();
}

bool DrawStampsMenu::init() {
    if (!Layer::init()) return false;
    // Needed for keyBackClicked to be delivered to this layer.
    setKeypadEnabled(true);
    const engine::Size size = getContentSize();
    const float W = size.width, H = size.height;

    engine::Sprite* panel = engine::Sprite::create("DrawResources/ui/draw_uibg2.png");
    if (!panel) return false;
    panel->setPosition(W / 2, H / 2 - scaled(40));
    addChild(panel, -999);
    const float bw = panel->getContentSize().width, bh = panel->getContentSize().height;

    if (JXMenuControlButton* close = makeCloseButton()) {
        // The button is a child of the layer, not of the panel, so the panel's corner is worked
        // out in layer coordinates: with W = 480 and bw = 300 the right edge is at 390. The title,
        // stars and grid below use panel coordinates instead.
        close->setPosition((W + bw) / 2 - scaled(15), (H + bh) / 2 - scaled(45));
        close->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawStampsMenu::closeButtonPressedCallback),
            engine::kControlEventTouchUpInside);
        addChild(close, 999);
    }
    if (JXSticker* title = makeTitleSticker("Stamp")) {
        title->setPosition(bw / 2, bh - scaled(22));
        panel->addChild(title, 0);
    }
    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(bw / 2, bh - scaled(4));
        panel->addChild(stars, 0);
    }
    if (DrawStampsListLayer* grid = DrawStampsListLayer::create(scaled(260), scaled(280))) {
        grid->setAnchorPoint(engine::Point(0.5f, 0.5f));
        grid->setPosition(bw / 2, bh / 2 + scaled(6));
        grid->setListener(this);
        grid->setValueChangedSelector(
            engine::menuSelector(&DrawStampsMenu::drawStampsListLayerValueChangedCallback));
        panel->addChild(grid, 0);
        setDrawStampsListLayer(grid);
    }
    return true;
}

void DrawStampsMenu::setSelectedIndex(int i) {
    selectedIndex = i;
    if (drawStampsListLayer) drawStampsListLayer->setSelectedIndex(i);
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback(engine::Ref*) {
    if (closing) return;
    // The index is stored before the report, so a listener that asks getSelectedIndex() gets the
    // new stamp.
    if (drawStampsListLayer) setSelectedIndex(drawStampsListLayer->getSelectedIndex());
    // The listener closes the menu on the second report.
    engine::KeepAlive self(this);
    report(listener, stampChangedSelector, this);
    reportClose();
}

void DrawStampsMenu::closeButtonPressedCallback(engine::Ref*, engine::ControlEvent) { reportClose(); }

void DrawStampsMenu::keyBackClicked() { reportClose(); }

void DrawStampsMenu::reportClose() {
    if (closing) return;
    // Set before the report, so a listener that triggers another close from inside it does not get
    // a second one.
    closing = true;
    report(listener, closeSelector, this);
}

}  // namespace PimradDraw
