// The ice-cream cakes' batter-mixing step (types 8 to 11): the cheesecake's mixing step with
// the flour bag, the sugar stream and the egg row a little lower, and the ice-cream Next
// button (its label centred on it); Next slides in the ice-cream mould step.
#pragma once

#include "recipes/cheesecake/CK_ChargingHandleScene.h"

class IC_ChargingHandleScene : public CK_ChargingHandleScene {
public:
    static const MixingLook kIceCreamMixing;
    static const NextButtonLook kNext;

    // As the cheesecake's: background, step layer z 1, adLayer z 3, mainLayer z 2,
    // buttonLayer z 3, the tool bar z 5 with its Next hidden.
    static engine::Scene* scene();
    static IC_ChargingHandleScene* create();
    IC_ChargingHandleScene() : CK_ChargingHandleScene(kIceCreamMixing) {}

protected:
    engine::Scene* nextStepScene() override;
    const NextButtonLook& nextButtonLook() const override { return kNext; }
};
