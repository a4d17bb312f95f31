// The ice-cream cakes' oven (types 8 to 11): the player only watches. The dial turns forward
// and back while a tick sounds, the baked cake fades in over the raw one in 3.75 s, then the
// end sound plays and Next leads to the ice-cream filling.
#pragma once

#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

namespace engine {
class Sprite;
}

class IC_BakedCakeScene : public RecipeStepScene, public CH_CommonTopToolBarDelegate {
public:
    static const NextButtonLook kNext;
    static constexpr float kBakeSeconds = 3.75f;

    // Background, main layer, ad layer and the step layer at z 0, the tool bar at z 5.
    static engine::Scene* scene();
    static IC_BakedCakeScene* create();

    bool init() override;
    // The banner on; the tick starts here rather than in init, so that the tool bar built
    // by the factory (which silences every effect) does not cut it.
    void onEnter() override;

    // The end of baking: Next shown, the tick stopped, the end sound once.
    void showNextItem();
    // The Next item's selector.
    void nextScene(engine::Ref* sender) { swapToNextScene(sender); }

    bool isBaked() const { return baked; }
    unsigned int getTickSoundId() const { return tickSoundId; }
    engine::Sprite* getRawCakeSprite() const { return rawCakeSprite; }
    engine::Sprite* getBakedCakeSprite() const { return bakedCakeSprite; }
    engine::Sprite* getSecondBakedSprite() const { return secondBakedSprite; }
    engine::Sprite* getDialSprite() const { return dialSprite; }

protected:
    // Back from a cover mid-bake: the tick goes on.
    void restartStageSounds() override;
    const NextButtonLook& nextButtonLook() const override { return kNext; }
    engine::Scene* nextStepScene() override;

private:
    unsigned int tickSoundId = 0;
    bool tickStarted = false;
    bool baked = false;
    engine::Sprite* rawCakeSprite = nullptr;  // sprites owned by mainLayer
    engine::Sprite* bakedCakeSprite = nullptr;
    engine::Sprite* secondBakedSprite = nullptr;
    engine::Sprite* dialSprite = nullptr;
};
