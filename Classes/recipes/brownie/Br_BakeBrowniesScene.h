// The brownie line's oven: the filled tin stands in the oven, the timer switch is turned and
// runs back while the oven ticks; Next leads to the slicing. Nothing changes on the tin.
#pragma once

#include "engine/scene/Scene.h"
#include "recipes/common/LineOvenStep.h"

class Br_BakeBrowniesScene : public LineOvenStep {
public:
    static constexpr float kNextDelay = 0.3f;

    static engine::Scene* scene();
    static Br_BakeBrowniesScene* create();

protected:
    const StepSkeleton& skeleton() const override;
    const LineOvenLook& ovenLook() const override;
    engine::Scene* nextStepScene() override;
    engine::Point tipPosition(const engine::Sprite* front) const override;

    void soundHongKaoschedule(float) { tick(); }
};
