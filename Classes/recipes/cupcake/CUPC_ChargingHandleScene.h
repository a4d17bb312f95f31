// The cupcake's batter-mixing step (cake type 3): the cheesecake's mixing step with a Back
// button, the ad layer at the top left, its own carton, egg row and cheese start, the milk
// hint shown only once the carton has stopped, the eggs-and-cheese hint shown again as each
// item arrives, and Next fading (0.5 s) to the cup chooser.
#pragma once

#include "recipes/cheesecake/CK_ChargingHandleScene.h"

namespace engine {
class Menu;
}

class CUPC_ChargingHandleScene : public CK_ChargingHandleScene {
public:
    static const MixingLook kCupcakeMixing;
    static constexpr float kFadeSeconds = 0.5f;

    // As the cheesecake's: background, step layer z 1, adLayer z 3, mainLayer z 2,
    // buttonLayer z 3, the tool bar z 5 with its Next hidden.
    static engine::Scene* scene();
    static CUPC_ChargingHandleScene* create();
    CUPC_ChargingHandleScene() : CK_ChargingHandleScene(kCupcakeMixing) {}

    // The Back button's selector: a click and the hint out; the step stays where it is.
    void backToHomeScene(engine::Ref* sender = nullptr);

    engine::Menu* getBackMenu() const { return backMenu; }

protected:
    engine::Scene* nextStepScene() override;
    engine::Scene* transitionTo(engine::Scene* next) override;

    void loadGameUI() override;
    // The milk's hint waits for the carton to stop, on a bubble of its own.
    void showMilkTip() override {}
    void readyToPourOutMilkCallFunc(engine::Node* node, void* data) override;
    void readyToAddEggOtherCallFunc(engine::Node* node, void* data) override;

    engine::Menu* backMenu = nullptr;  // owned by buttonLayer
};
