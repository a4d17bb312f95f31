// CH_CoinsNotEnoughDialog: the coin dialog with the "not enough coins" message.
#include "hall/CH_CoinsNotEnoughDialog.h"

CH_CoinsNotEnoughDialog* CH_CoinsNotEnoughDialog::create() {
    return engine::createObject<CH_CoinsNotEnoughDialog>();
}

CH_CoinsNotEnoughDialog::CH_CoinsNotEnoughDialog()
    : CoinsDialog({"ui_wz.png", "ui_freecoins_1.png", "ui_freecoins_2.png", 0.2f}) {}
