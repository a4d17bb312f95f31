// CH_CoinsNotEnoughDialog: the coin dialog with the "not enough coins" message.
#include "hall/CH_CoinsNotEnoughDialog.h"

#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CoinsDialogLayout.h"

CH_CoinsNotEnoughDialog* CH_CoinsNotEnoughDialog::create() {
    return engine::createObject<CH_CoinsNotEnoughDialog>();
}

bool CH_CoinsNotEnoughDialog::init() {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    scheduleOnce(engine::scheduleSelector(&CH_CoinsNotEnoughDialog::emptyDelay), 0.6f);
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    popLayer = buildCoinsDialog(
        this, {"ui_wz.png", "ui_freecoins_1.png", "ui_freecoins_2.png", 0.2f},
        engine::menuSelector(&CH_CoinsNotEnoughDialog::clickGetCoins),
        engine::menuSelector(&CH_CoinsNotEnoughDialog::clickClose));
    return popLayer != nullptr;
}

void CH_CoinsNotEnoughDialog::emptyDelay(float) {}

void CH_CoinsNotEnoughDialog::clickClose(engine::Ref*) { closeCoinsDialog(this, false); }

void CH_CoinsNotEnoughDialog::clickGetCoins(engine::Ref*) { closeCoinsDialog(this, true); }
