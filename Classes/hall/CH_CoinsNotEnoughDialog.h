// The modal pop-up that says the purse is too small and offers the mini-games for coins.
#pragma once

#include "engine/scene/Layer.h"

namespace QBUI {
class QBPopLayer;
}

class CH_CoinsNotEnoughDialog : public engine::Layer {
public:
    // Null when a part of the dialog cannot be made.
    static CH_CoinsNotEnoughDialog* create();
    bool init() override;

    // The click sound, then the dialog leaves its parent.
    void clickClose(engine::Ref* sender);
    // clickClose, then the mini-game hub is pushed (keeping its pending prop).
    void clickGetCoins(engine::Ref* sender);

    QBUI::QBPopLayer* getPopLayer() const { return popLayer; }

private:
    // Nothing to do: a pause kept from the original timing of the dialog.
    void emptyDelay(float dt);

    float unitScale = 0.5f;
    QBUI::QBPopLayer* popLayer = nullptr;
};
