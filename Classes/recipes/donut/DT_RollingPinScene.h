// The donut's rolling step: the player drags the rolling pin onto the lump of dough; from
// the first move that brings the pin into the lump's box the rolling plays by itself, two
// seconds of strokes up and down while the lump turns away and the sheet appears, two of
// strokes left and right while the sheet turns and grows; then Next leads to the cutting step.
#pragma once

#include "recipes/donut/DT_DoughStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRMessageSprite;

class DT_RollingPinScene : public DT_DoughStepScene {
public:
    enum class Stage { WaitingForPin, VerticalStrokes, HorizontalStrokes, Done };

    static constexpr float kStageSeconds = 2.0f;
    static constexpr float kStrokeSeconds = 0.3f;
    static constexpr float kRollSoundInterval = 1.0f;

    static engine::Scene* scene();
    static DT_RollingPinScene* create();
    DT_RollingPinScene();

    bool init() override;

    // Only the pin's moves count; the first one inside the lump's box starts the rolling.
    void didMoveSprite(KRTouchableSprite* sprite) override;
    // Whether the pin's position lies in the lump's box (its content size about its centre).
    bool pinInLump() const;

    Stage getStage() const { return stage; }
    engine::Sprite* getBoardSprite() const { return boardSprite; }
    KRTouchableSprite* getPinSprite() const { return pinSprite; }
    engine::Sprite* getDoughLump() const { return doughLump; }
    engine::Sprite* getDoughSheet() const { return doughSheet; }

protected:
    engine::Scene* nextStepScene() override;
    const NextButtonLook& nextButtonLook() const override;

    void startRolling();
    void nextAnimation();
    void showNext();
    void soundRollSchedule(float dt);
    // The pin stroking forever between two points.
    void strokeBetween(engine::Point a, engine::Point b);

private:
    Stage stage = Stage::WaitingForPin;
    engine::Sprite* boardSprite = nullptr;  // owned by mainLayer
    KRTouchableSprite* pinSprite = nullptr;  // owned by mainLayer
    engine::Sprite* doughLump = nullptr;     // owned by the board
    engine::Sprite* doughSheet = nullptr;    // owned by the board
    unsigned int rollSoundId = 0;
};
