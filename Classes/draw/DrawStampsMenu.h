// The pop-up in which the player picks one of the 24 stamps: reports "stamp changed" and
// then "close" on a pick, only "close" from its close button and the back key.
#pragma once

#include "draw/DrawStampsListLayer.h"
#include "draw/JXProperty.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

namespace PimradDraw {

class DrawStampsMenu : public engine::Layer {
public:
    static DrawStampsMenu* create();
    bool init() override;

    // Not owned.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, stampChangedSelector, StampChangedSelector)
    JX_PROPERTY(engine::SelMenuHandler, closeSelector, CloseSelector)

public:
    virtual int getSelectedIndex() const { return selectedIndex; }
    // Also selects the grid's cell.
    virtual void setSelectedIndex(int i);
    // Child of the panel; the child list holds it.
    JX_PROPERTY(DrawStampsListLayer*, drawStampsListLayer, DrawStampsListLayer)

public:
    void keyBackClicked() override;
    void closeButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void drawStampsListLayerValueChangedCallback(engine::Ref* sender);

    bool isClosing() const { return closing; }

private:
    // The close report, once; the menu takes nothing more while it slides away.
    void reportClose();

    int selectedIndex = 0;
    bool closing = false;
};

}  // namespace PimradDraw
