// The ice-cream cakes' mould step (types 8 to 11): the cheesecake's mould step on the
// ice-cream background and table, with its own Next button; Next leads to the ice-cream
// oven.
#pragma once

#include "recipes/common/MouldFillingStep.h"

class IC_FillingMoldScene : public MouldFillingStep {
public:
    static const MouldLook kLook;
    static const NextButtonLook kNext;

    static engine::Scene* scene();
    static IC_FillingMoldScene* create();

protected:
    const MouldLook& mouldLook() const override { return kLook; }
    const NextButtonLook& nextButtonLook() const override { return kNext; }
    engine::Scene* nextStepScene() override;
};
