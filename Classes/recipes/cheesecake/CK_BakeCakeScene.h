// The oven of the cheesecake and the four fruit cakes: the raw cake of the cake type
// cross-fades into the baked one while the switch runs; Next leads to the decorate step.
#pragma once

#include "recipes/common/OvenStep.h"

namespace engine {
class Sprite;
}

class CK_BakeCakeScene : public OvenStep {
public:
    static const OvenLook kLook;
    static constexpr float kBakeSeconds = 3.75f;

    struct CakePictures {
        int cakeType;
        const char* raw;
        const char* baked;
    };
    // The fruit cakes' own pictures; every other type bakes the cheesecake.
    static const CakePictures kCakes[4];
    static const CakePictures kDefaultCake;
    static const CakePictures& picturesFor(int cakeType);

    static engine::Scene* scene();
    static CK_BakeCakeScene* create();

    engine::Sprite* getRawCakeSprite() const { return rawCakeSprite; }
    engine::Sprite* getBakedCakeSprite() const { return bakedCakeSprite; }

protected:
    const OvenLook& ovenLook() const override { return kLook; }
    void buildWhatBakes() override;
    void startBaking() override;
    engine::Scene* nextStepScene() override;

    engine::Sprite* rawCakeSprite = nullptr;
    engine::Sprite* bakedCakeSprite = nullptr;
};
