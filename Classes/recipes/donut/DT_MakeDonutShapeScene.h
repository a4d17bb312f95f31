// The donut's cutting step: the player drags the mould onto the rolled dough. Held over the
// centre box of the dough (30 % of its size) the mould grows to full size; released there it
// moves onto the dough, cuts the donut and fades away, the dough fading around the cut donut;
// released elsewhere it is replaced by a fresh mould at its start. Next leads to frying.
#pragma once

#include "recipes/donut/DT_DoughStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class DT_MakeDonutShapeScene : public DT_DoughStepScene {
public:
    enum class Stage { WaitingForMould, Cutting, Done };

    static constexpr float kMouldRestScale = 0.7f;
    static constexpr float kCutPointsPerSecond = 80;

    static engine::Scene* scene();
    static DT_MakeDonutShapeScene* create();
    DT_MakeDonutShapeScene();

    bool init() override;

    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // The dough's hit box: the centred 30 % of its size, in mainLayer.
    engine::Rect getRect() const;
    // "dn_mj_mj_" with the mould number (the game state's mould index + 1).
    static std::string getMouldName();
    // "dn_mj_mft_" with the mould number: the cut donut, raw in the frying step.
    static std::string getDonutName();

    Stage getStage() const { return stage; }
    engine::Sprite* getBoardSprite() const { return boardSprite; }
    engine::Sprite* getDoughSheet() const { return doughSheet; }
    engine::Sprite* getCutDonut() const { return cutDonut; }
    KRTouchableSprite* getMouldSprite() const { return mouldSprite; }

protected:
    engine::Scene* nextStepScene() override;
    const NextButtonLook& nextButtonLook() const override;

    // A new mould at its start place and rest scale.
    void makeMould();
    void cutDough();
    void playEffect_Cut();
    void showDonut();
    void doughFadeout();
    void mouldDisappear();
    void nextBtn();

private:
    Stage stage = Stage::WaitingForMould;
    engine::Sprite* boardSprite = nullptr;   // owned by mainLayer
    engine::Sprite* doughSheet = nullptr;    // owned by mainLayer
    engine::Sprite* cutDonut = nullptr;      // owned by mainLayer
    KRTouchableSprite* mouldSprite = nullptr;  // owned by mainLayer
};
