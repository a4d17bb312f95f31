// The cheesecake's mould step: the batter poured from the bowl into the cake mould; Next
// leads to the oven.
#pragma once

#include "recipes/common/MouldFillingStep.h"

class CK_FillingMoldScene : public MouldFillingStep {
public:
    static const MouldLook kLook;

    static engine::Scene* scene();
    static CK_FillingMoldScene* create();

protected:
    const MouldLook& mouldLook() const override { return kLook; }
    engine::Scene* nextStepScene() override;
};
