// The cupcake oven: the two cups chosen in the cup chooser stand on a tray; their baked
// cupcakes fade in over the batter while the switch runs; Next leads to the cupcake's
// decorate step.
#pragma once

#include "recipes/common/OvenStep.h"

namespace engine {
class Sprite;
}

class CUPC_BakeCupcakeScene : public OvenStep {
public:
    static const OvenLook kLook;
    static constexpr float kBakeSeconds = 3.0f;

    static engine::Scene* scene();
    static CUPC_BakeCupcakeScene* create();

    // Selector of a call-function action: fades both baked cupcakes in.
    void bakeAction();

    engine::Sprite* getFirstCup() const { return firstCup; }
    engine::Sprite* getSecondCup() const { return secondCup; }
    engine::Sprite* getFirstBakedSprite() const { return firstBakedSprite; }
    engine::Sprite* getSecondBakedSprite() const { return secondBakedSprite; }

protected:
    const OvenLook& ovenLook() const override { return kLook; }
    void buildWhatBakes() override;
    void startBaking() override;
    engine::Scene* nextStepScene() override;

    engine::Sprite* firstCup = nullptr;
    engine::Sprite* secondCup = nullptr;
    engine::Sprite* firstBatterSprite = nullptr;
    engine::Sprite* secondBatterSprite = nullptr;
    engine::Sprite* firstBakedSprite = nullptr;
    engine::Sprite* secondBakedSprite = nullptr;
};
