// The cake-finished and topping-set dialogs as the decorate steps reach them. The hall owns
// these dialogs (CH_FinishGetCoinsDialog, CH_GetAllToppingDialog); when its headers are in
// the tree they are used as they are. Until then the plain stand-ins below carry the same
// names and do the same jobs with a bare panel: the finish dialog's OK uses up the cake's
// materials, marks the cake as made and reports back; the topping dialog sells the set.
#pragma once

#if __has_include("hall/CH_FinishGetCoinsDialog.h") && __has_include("hall/CH_GetAllToppingDialog.h")
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#else
#define CAKE_DECORATE_DIALOG_STAND_INS 1

#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

class CH_FinishGetCoinsDialogDelegate {
public:
    virtual void transitionNextScene() = 0;

protected:
    ~CH_FinishGetCoinsDialogDelegate() = default;
};

// Modal, invisible (panel at scale 0) until its creator pops the panel in.
class CH_FinishGetCoinsDialog : public engine::Layer {
public:
    static CH_FinishGetCoinsDialog* create(CH_FinishGetCoinsDialogDelegate* delegate);
    virtual bool init(CH_FinishGetCoinsDialogDelegate* delegate);

    // ChartBoost is loaded 0.8 s later.
    void scheduleLoadCB();
    // One owned unit less of every material in the cake's list (repeats count, never below 0).
    void deduceTheMaterialsNum();
    void clickOkCallBack(engine::Ref* sender);

    engine::LayerColor* colorLayer = nullptr;  // owned by the modal layer
    engine::Sprite* panelSprite = nullptr;     // owned by the modal layer

private:
    void loadCB(float dt);

    CH_FinishGetCoinsDialogDelegate* finishDelegate = nullptr;  // not owned
    QBUI::QBPopLayer* modalLayer = nullptr;
};

class CH_GetAllToppingDelegate {
public:
    virtual void didGetAllTopping() = 0;

protected:
    ~CH_GetAllToppingDelegate() = default;
};

// Sells the current cake's topping set for its decoration coins.
class CH_GetAllToppingDialog : public engine::Layer {
public:
    static CH_GetAllToppingDialog* create(CH_GetAllToppingDelegate* delegate);
    virtual bool init(CH_GetAllToppingDelegate* delegate);

    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender = nullptr);

    int getToppingPrice() const { return toppingPrice; }

private:
    CH_GetAllToppingDelegate* toppingDelegate = nullptr;  // not owned
    int toppingPrice = 0;
    int cakeIndex = 0;
};

#endif
