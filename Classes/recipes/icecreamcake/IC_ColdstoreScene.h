// The ice-cream cakes' freezer (types 8 to 11): the filled cake of the chosen flavour stands
// in the open freezer, the door fades in over 4 s, then Next is made and leads to decorating.
#pragma once

#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

namespace engine {
class Sprite;
}

class IC_ColdstoreScene : public RecipeStepScene, public CH_CommonTopToolBarDelegate {
public:
    static const NextButtonLook kNext;
    static constexpr float kDoorSeconds = 4;

    // Background, the step layer, then the main layer at z 0, the tool bar at z 5.
    static engine::Scene* scene();
    static IC_ColdstoreScene* create();

    bool init() override;
    void onEnter() override;

    // The end of freezing: Next is made (it does not exist before).
    void showNextItem();
    // The Next item's selector.
    void nextItemClick(engine::Ref* sender) { swapToNextScene(sender); }

    engine::Sprite* getCakeSprite() const { return cakeSprite; }
    engine::Sprite* getDoorSprite() const { return doorSprite; }

protected:
    const NextButtonLook& nextButtonLook() const override { return kNext; }
    engine::Scene* nextStepScene() override;
    // The decorate step moves in over the freezer.
    engine::Scene* transitionTo(engine::Scene* next) override;

private:
    engine::Sprite* cakeSprite = nullptr;  // owned by mainLayer
    engine::Sprite* doorSprite = nullptr;
};
