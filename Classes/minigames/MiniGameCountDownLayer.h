// The 3-2-1-GO count-down that starts a timed game: four one-second steps over a
// transparent pop layer that takes every touch, then the game is told to start.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameCountDownFinishedDelegate;

class MiniGameCountDownLayer : public engine::Layer {
public:
    // A scene holding a new count-down at z 1 that reports to `delegate` (not owned);
    // games add it to their own scene at z 10.
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    static MiniGameCountDownLayer* create();
    bool init() override;

    void close();
    void action3Callback(engine::Node* node);
    void action2Callback(engine::Node* node);
    void action1Callback(engine::Node* node);
    void actionEndCallback(engine::Node* node);

    void setDelegate(MiniGameCountDownFinishedDelegate* listener) { delegate = listener; }
    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer; }

private:
    // Shows `picture` on the digit sprite, plays `sound` and grows and fades it for 1 s,
    // then calls `next`.
    void showStep(const char* picture, const char* sound, engine::SelCallFuncN next);

    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;  // a child
    engine::Sprite* digit = nullptr;                   // in the pop layer
    MiniGameCountDownFinishedDelegate* delegate = nullptr;
};
