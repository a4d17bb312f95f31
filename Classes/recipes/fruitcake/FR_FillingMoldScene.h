// The fruit cakes' mould step (types 12 to 15): the cheesecake's mould step with a fruit
// bowl and the batter and stream of the cake's fruit; Next leads to the cheesecake oven.
#pragma once

#include "recipes/common/MouldFillingStep.h"

class FR_FillingMoldScene : public MouldFillingStep {
public:
    // Strawberry, orange, matcha, mango (types 12 to 15).
    static const MouldLook kLooks[4];

    static engine::Scene* scene();
    static FR_FillingMoldScene* create();

    int getCakeType() const { return cakeType; }

protected:
    const MouldLook& mouldLook() const override;
    // The cake type is read once the layers exist.
    void pickLook() override;
    engine::Scene* nextStepScene() override;

    int cakeType = 0;
};
