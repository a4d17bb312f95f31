// The chocolate line's oven: the filled mould stands in the oven, the player turns the timer
// switch past its mark and lets go, the oven ticks while the raw batter turns into the baked
// cake and the knob runs back; Next, half a second after the switch stops, leads to melting.
#pragma once

#include "engine/scene/Scene.h"
#include "recipes/common/LineOvenStep.h"

class Choc_BakeChocolateMixtureScene : public LineOvenStep {
public:
    static constexpr float kBakeSeconds = 2.4f;
    static constexpr float kNextDelay = 0.5f;
    // Indexes of the oven's pictures.
    static constexpr int kMouldPicture = 1;
    static constexpr int kBakedPicture = 2;

    static engine::Scene* scene();
    static Choc_BakeChocolateMixtureScene* create();

    void soundTimechedule(float) { tick(); }

    engine::Sprite* getMouldSprite() const { return getOvenPicture(kMouldPicture); }
    engine::Sprite* getBakedSprite() const { return getOvenPicture(kBakedPicture); }
    const RepeatingSound& getTickSound() const { return tickSound; }

protected:
    const StepSkeleton& skeleton() const override;
    const LineOvenLook& ovenLook() const override;
    engine::Scene* nextStepScene() override;
    // Over the mould, at its height.
    engine::Point tipPosition(const engine::Sprite* front) const override;
    // The raw batter turns into the baked cake.
    void startBaking() override;
};
