// The donut's batter-mixing step: the cheesecake's mixing step with a salt shaker after the
// sugar shaker, three eggs and no cheese. Flour, milk and sugar run as in the model; then the
// salt shaker slides in, is shaken (or touched) once, and the three eggs come; each egg being
// dragged locks the other two until an egg white has landed; the three whites, the sugar, the
// salt and the milk fade while the whisk stirs. Next leads to the rolling step.
//
// The shaker stage (Stage::Sugar) serves both shakers: the sugar shaker while it exists, then
// the salt shaker; one sound counter serves both.
#pragma once

#include "recipes/cheesecake/CK_ChargingHandleScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class DT_ChargingHandleScene : public CK_ChargingHandleScene {
public:
    static const MixingLook kDonutMixing;
    static constexpr int kThirdEggTag = 102;
    static constexpr int kThirdEggWhiteTag = 107;

    // As the cheesecake's mixing factory.
    static engine::Scene* scene();
    static DT_ChargingHandleScene* create();
    DT_ChargingHandleScene() : CK_ChargingHandleScene(kDonutMixing) {}

    // Entering again (after a scene pushed over this one has gone) stops a stirring sound
    // as a released whisk would; the next move over the bowl starts it again.
    void onEnter() override;

    // The salt shaker's report as well as the sugar shaker's.
    void startOrResumeShakeOutFlour(KRShakeAccelerateSprite* shaker) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;

    KRShakeAccelerateSprite* getSaltShaker() const { return saltShaker; }
    engine::Sprite* getSaltInBowl() const { return saltInBowl; }
    engine::Sprite* getSugarInBowl() const { return sugarInBowl; }
    engine::Sprite* getMilkInBowl() const { return milkInBowl; }
    KRTouchableSprite* getThirdEgg() const { return thirdEgg; }
    int getShakerSoundCount() const { return sugarSoundCount; }

protected:
    engine::Scene* nextStepScene() override;
    // The milk's hint is not shown as the carton slides in, but on a new bubble once it has arrived.
    void showMilkTip() override {}
    void readyToPourOutMilkCallFunc(engine::Node* node, void* data) override;

    // The salt stage, between the sugar and the eggs.
    void readyToAddSaltFlour(engine::Node* sugarShakerLeft);
    void readyToShakeSaltFlour(engine::Node* node, void* data);
    void stopShakeOutSalt(engine::Node* stream);

    // One count for both shakers: three plays each (at once, after 0.5 s and after 1.0 s).
    void updateStatus(float dt) override;
    // Reached when a shaker has slid out: after the sugar shaker the salt comes first.
    void readyToAddEggOther(engine::Node* node, void* data) override;
    void openEggToFlour(KRTouchableSprite* egg) override;
    int eggWhiteLanding(engine::Point& target) const override;
    void readyToRabbling() override;
    void fadeStirredIngredients() override;

private:
    KRShakeAccelerateSprite* saltShaker = nullptr;  // owned by mainLayer
    engine::Sprite* saltInBowl = nullptr;           // owned by the bowl
    KRTouchableSprite* thirdEgg = nullptr;          // owned by mainLayer
};
