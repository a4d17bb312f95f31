// The cake-pop dip step: a baked pop on its holder goes down into the coating sauce, comes
// out coated and rises back; the player only watches, then Next leads to the decorate step.
#pragma once

#include "recipes/cakepop/PopStepScene.h"

namespace engine {
class Sprite;
}

class NCP_DipSauceScene : public PopStepScene {
public:
    enum class Stage { Dipping, Dipped };

    static constexpr float kStartDelay = 1.0f;

    static engine::Scene* scene();
    bool init() override;

    // The four moves of the dip, in order, then Next.
    void IntoJamSauce();
    void IntodipJamSauce();
    void OutdipJamSauce();
    void OutJamSauce();
    void next();
    // Next's handler.
    void nextScene(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    engine::Sprite* getPopSprite() const { return popSprite; }
    engine::Sprite* getHolderSprite() const { return holderSprite; }
    engine::Sprite* getSauceBack() const { return sauceBack; }
    engine::Sprite* getSauceFront() const { return sauceFront; }

protected:
    const PopStepLook& popLook() const override;
    engine::Scene* nextStepScene() override;

private:
    // The pop and the holder move side by side to their heights (fractions of H) at 0.5 W.
    void movePair(float popY, float holderY, float seconds);

    Stage stage = Stage::Dipping;
    engine::Sprite* popSprite = nullptr;     // owned by this layer
    engine::Sprite* holderSprite = nullptr;  // owned by this layer
    engine::Sprite* sauceBack = nullptr;     // owned by this layer
    engine::Sprite* sauceFront = nullptr;    // owned by this layer
    int popNumber = 0;
    int sauceNumber = 0;
};
