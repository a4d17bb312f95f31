// The tap-to-start overlay: a half-dark pop layer with a tapping finger; the first touch
// anywhere (which the pop layer swallows) starts the game on the next frame.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameTapLayerFinishedDelegate;

class MiniGameTapLayer : public engine::Layer {
public:
    // A scene holding a new overlay at z 1 that reports to `delegate` (not owned).
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    static MiniGameTapLayer* create();
    bool init() override;
    // Closes and starts the game once the pop layer has been touched.
    void update(float dt) override;

    void close();
    void setDelegate(MiniGameTapLayerFinishedDelegate* listener) { delegate = listener; }

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;  // a child
    MiniGameTapLayerFinishedDelegate* delegate = nullptr;
};
