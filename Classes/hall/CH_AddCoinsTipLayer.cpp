// CH_AddCoinsTipLayer: the coin dialog with the "where coins come from" message.
#include "hall/CH_AddCoinsTipLayer.h"

CH_AddCoinsTipLayer* CH_AddCoinsTipLayer::create() {
    return engine::createObject<CH_AddCoinsTipLayer>();
}

CH_AddCoinsTipLayer::CH_AddCoinsTipLayer() : CoinsDialog({"ui_wzz.png", "ui_get_1.png", "ui_get_2.png", 0.236f}) {}
