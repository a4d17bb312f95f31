// The frozen yogurt's machine step: the pot of mixture slides in above the yogurt machine,
// behind its pictures, under a tip that is there from the start; tilted (or touched) it
// pours into the machine, then turns back part of the way and leaves, and Next shows. The
// chocolate mould pour's differences.
#pragma once

#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"

namespace engine {
class Scene;
}

class MakeYogurtMaterialScene : public Choc_PourChocolateMixtureScene {
public:
    // The pot's pictures and pour for each taste (0 plain, 1 strawberry).
    static const TiltPourLook kPlainPour;
    static const TiltPourLook kStrawberryPour;

    static engine::Scene* scene();
    static MakeYogurtMaterialScene* create();
    MakeYogurtMaterialScene();

    KRPourOutAccelerateSprite* getPotSprite() const { return bowlSprite; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    // The machine instead of the table and the mould.
    void buildStage() override;
    float bowlY() const override;
    // The tip comes before the pot.
    void readyToPourOuMaterial() override;
    // The pot armed, its tip arrow beside it; no tip and nothing in the machine to fill.
    void readyToPourOutMaterialCallFunc(engine::Node* pot) override;
    void pourIntoStage() override {}
    // Every sound stopped before the pour's own.
    void stopPouroutMaterial(engine::Node* stream) override;
};
