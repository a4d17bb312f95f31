// The cake-pop oven step: a start/stop button runs the oven; while it runs the timer hand
// moves along the dial at constant speed and the oven's light fades in, and a second press
// pauses both. When the hand reaches the end of the dial the oven stops and Next takes the
// button's place, leading to the sauce.
#pragma once

#include "recipes/cakepop/PopStepScene.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class NCP_BakeMaterialScene : public PopStepScene {
public:
    enum class Stage { Stopped, Running, Done };

    // The hand's speed along the dial, in design points per second.
    static constexpr float kHandSpeed = 100;
    static constexpr float kHandStartX = 0.45f;
    static constexpr float kHandEndX = 0.93f;

    static engine::Scene* scene();
    static NCP_BakeMaterialScene* create();

    bool init() override;
    void onEnter() override;

    // The start/stop button's handler.
    void StartOrStop(engine::Ref* sender);
    // The hand has arrived: baking ends.
    void next();
    // The Next handler.
    void nextBtn(engine::Ref* sender) { swapToNextScene(sender); }
    void soundTimeschdule(float dt);

    // Seconds the hand needs for the whole dial.
    float fullRunSeconds() const { return (kHandEndX - kHandStartX) * size.width / kHandSpeed; }

    Stage getStage() const { return stage; }
    bool isOvenStopped() const { return ovenStopped; }
    engine::MenuItemImage* getStartStopItem() const { return startStopItem; }
    engine::Sprite* getTimerHand() const { return timerHand; }
    engine::Sprite* getOvenGlow() const { return ovenGlow; }
    unsigned int getRunningSoundId() const { return runningSoundId; }

protected:
    const PopStepLook& popLook() const override;
    // Uncovered while baking: the oven is heard again.
    void restartStageSounds() override;
    engine::Scene* nextStepScene() override;

private:
    void showButtonPicture(const char* picture);

    Stage stage = Stage::Stopped;
    engine::MenuItemImage* startStopItem = nullptr;  // owned by its menu
    engine::Menu* startStopMenu = nullptr;
    bool ovenStopped = true;
    bool firstStart = true;
    unsigned int runningSoundId = 0;
    engine::Sprite* timerHand = nullptr;
    engine::Sprite* ovenGlow = nullptr;
};
