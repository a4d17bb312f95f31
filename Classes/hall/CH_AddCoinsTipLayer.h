// The modal pop-up of the tool bar's "+": where coins come from, with the way to the
// mini-games.
#pragma once

#include "engine/scene/Layer.h"

namespace QBUI {
class QBPopLayer;
}

class CH_AddCoinsTipLayer : public engine::Layer {
public:
    // Null when a part of the dialog cannot be made.
    static CH_AddCoinsTipLayer* create();
    bool init() override;

    // The click sound, then the tip leaves its parent.
    void clickClose(engine::Ref* sender);
    // clickClose, then the mini-game hub is pushed (keeping its pending prop).
    void clickGetCoins(engine::Ref* sender);

    QBUI::QBPopLayer* getPopLayer() const { return popLayer; }

private:
    void emptyDelay(float dt);

    float unitScale = 0.5f;
    QBUI::QBPopLayer* popLayer = nullptr;
};
