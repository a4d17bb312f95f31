// The in-game top bar: the pause button, the clock (seconds left, ticking over the last
// ten), the score and, in prop mode, the target bar. A game feeds it through
// getScoreAndTimer; it shows the values on its next frame.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

class MiniGameImageLabelSprite;

class MiniGameCommomBgLayer : public engine::Layer {
public:
    // (true, 45), (false, 0) and so on, as the games call it; null when it cannot be built.
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds);
    static engine::Scene* scene();
    bool init() override;
    void update(float dt) override;

    void getScoreAndTimer(int secondsLeft, int score);
    // Pushes the pause scene; nothing once the game on the bar's scene has ended play
    // (its game-over or result is on the way, and Restart or Quit would drop them).
    void Pause(engine::Ref* sender);

    bool getIsPaused() const { return isPaused; }
    void setIsPaused(bool paused) { isPaused = paused; }
    engine::MenuItem* getPauseItem() const { return pauseItem; }
    MiniGameImageLabelSprite* getClockLabel() const { return clockLabel; }
    MiniGameImageLabelSprite* getSecondsLabel() const { return secondsLabel; }
    MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel; }
    MiniGameImageLabelSprite* getTargetLabel() const { return targetLabel; }

private:
    bool playHasEnded() const;

    engine::Size designSize;
    engine::Layer* contentLayer = nullptr;  // a child
    bool showTimer = false;
    int lastTickSecond = 11;
    MiniGameImageLabelSprite* clockLabel = nullptr;  // in the content layer
    MiniGameImageLabelSprite* secondsLabel = nullptr;
    MiniGameImageLabelSprite* scoreLabel = nullptr;
    MiniGameImageLabelSprite* targetLabel = nullptr;
    engine::MenuItem* pauseItem = nullptr;
    int secondsLeft = 0;
    int score = 0;
    // What the labels show: they are rebuilt only when a value changes.
    int shownSeconds = 0;
    int shownScore = 0;
    bool isPaused = false;
};
