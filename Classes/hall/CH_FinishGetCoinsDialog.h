// The modal dialog that ends a cake: it shows the cake's coin reward (the tool bar's award
// animation pays it), and its OK uses up the materials the cake consumed, marks the cake as
// made and hands back to the decorate scene. It is invisible (panel at scale 0) until the
// decorate scene pops the panel in, and it switches the first-cake tutorial off as soon as
// it is made at level 1.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

class CH_FinishGetCoinsDialogDelegate;

class CH_FinishGetCoinsDialog : public engine::Layer {
public:
    // Null when a part of the dialog cannot be made; the delegate may be null.
    static CH_FinishGetCoinsDialog* create(CH_FinishGetCoinsDialogDelegate* delegate);
    virtual bool init(CH_FinishGetCoinsDialogDelegate* delegate);

    // The scene base's delayed ad, 0.8 s after the panel pops in.
    void scheduleLoadCB();
    // One owned unit taken for every use of a material in the cake's list (never below 0),
    // then the cake's make key stored; one flush. Once per dialog: the decorate step does it
    // in the flush that pays the reward, and OK then finds it done.
    void deduceTheMaterialsNum();
    bool areMaterialsUsed() const { return materialsUsed; }
    // OK: the materials used up (unless done already), the dialog removed, then the
    // delegate told.
    void clickOkCallBack(engine::Ref* sender);

    int getAwardCoins() const { return awardCoins; }
    QBUI::QBPopLayer* getModalLayer() const { return modalLayer; }

    // Read directly by the decorate scenes: they colour and fade in the backdrop and pop
    // the panel in.
    engine::LayerColor* colorLayer = nullptr;
    engine::Sprite* panelSprite = nullptr;

private:
    void loadCB(float dt);

    CH_FinishGetCoinsDialogDelegate* finishDelegate = nullptr;  // not owned
    float hiResFactor = 0.5f;
    QBUI::QBPopLayer* modalLayer = nullptr;
    int awardCoins = 0;
    bool materialsUsed = false;
};
