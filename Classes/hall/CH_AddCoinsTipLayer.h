// The modal pop-up of the tool bar's "+": where coins come from, with the way to the
// mini-games.
#pragma once

#include "hall/CoinsDialog.h"

class CH_AddCoinsTipLayer : public CoinsDialog {
public:
    // Null when a part of the dialog cannot be made.
    static CH_AddCoinsTipLayer* create();
    CH_AddCoinsTipLayer();
};
