// The modal pop-up that says the purse is too small and offers the mini-games for coins.
#pragma once

#include "hall/CoinsDialog.h"

class CH_CoinsNotEnoughDialog : public CoinsDialog {
public:
    // Null when a part of the dialog cannot be made.
    static CH_CoinsNotEnoughDialog* create();
    CH_CoinsNotEnoughDialog();
};
