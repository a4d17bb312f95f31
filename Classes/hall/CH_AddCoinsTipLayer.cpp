// CH_AddCoinsTipLayer: the coin dialog with the "where coins come from" message.
#include "hall/CH_AddCoinsTipLayer.h"

#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CoinsDialogLayout.h"

CH_AddCoinsTipLayer* CH_AddCoinsTipLayer::create() {
    return engine::createObject<CH_AddCoinsTipLayer>();
}

bool CH_AddCoinsTipLayer::init() {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    scheduleOnce(engine::scheduleSelector(&CH_AddCoinsTipLayer::emptyDelay), 0.6f);
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    popLayer = buildCoinsDialog(this, {"ui_wzz.png", "ui_get_1.png", "ui_get_2.png", 0.236f},
                                engine::menuSelector(&CH_AddCoinsTipLayer::clickGetCoins),
                                engine::menuSelector(&CH_AddCoinsTipLayer::clickClose));
    return popLayer != nullptr;
}

void CH_AddCoinsTipLayer::emptyDelay(float) {}

void CH_AddCoinsTipLayer::clickClose(engine::Ref*) { closeCoinsDialog(this, false); }

void CH_AddCoinsTipLayer::clickGetCoins(engine::Ref*) { closeCoinsDialog(this, true); }
