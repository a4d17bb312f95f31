// The modal dialog that sells the current cake's locked toppings as one set for coins; a
// decorate scene opens it when the player picks a locked topping, and learns of the
// purchase from the cake's decoration key.
#pragma once

#include "engine/scene/Layer.h"

namespace QBUI {
class QBPopLayer;
}

class CH_CakeInfo;
class CH_GetAllToppingDelegate;

class CH_GetAllToppingDialog : public engine::Layer {
public:
    // Null when a part of the dialog cannot be made; the delegate may be null.
    static CH_GetAllToppingDialog* create(CH_GetAllToppingDelegate* delegate);
    virtual bool init(CH_GetAllToppingDelegate* delegate);

    // Buy: with too few coins the coins-not-enough dialog opens above and nothing changes;
    // otherwise the price is paid, the decoration key stored, the delegate told, and the
    // dialog closes.
    void clickGetCoins(engine::Ref* sender);
    // The click sound, then the dialog leaves its parent.
    void clickClose(engine::Ref* sender = nullptr);

    int getToppingPrice() const { return toppingPrice; }
    QBUI::QBPopLayer* getModalLayer() const { return modalLayer; }

private:
    float hiResFactor = 0.5f;
    QBUI::QBPopLayer* modalLayer = nullptr;
    CH_GetAllToppingDelegate* toppingDelegate = nullptr;  // not owned
    int toppingPrice = 0;
    int cakeIndex = 0;
    CH_CakeInfo* cakeInfo = nullptr;  // the catalogue's, not retained
};
