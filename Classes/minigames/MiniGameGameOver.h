// The game-over panel: it grows in over a dimmed pop layer, asks for an interstitial
// 0.7 s later, and its OK hands over to the game's result step.
#pragma once

#include "minigames/MiniGameBaseLayer.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameGameOverDelegate;

class MiniGameGameOver : public MiniGameBaseLayer {
public:
    // A scene holding a new panel at z 1 that reports to `delegate` (not owned).
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    static MiniGameGameOver* create();
    bool init() override;

    // OK: the delegate's result step, then the panel goes.
    void actionEndCallback(engine::Ref* sender);
    void loadADInterstitial(float dt);
    void close();

    void setDelegate(MiniGameGameOverDelegate* listener) { delegate = listener; }
    engine::MenuItem* getOkItem() const { return okItem; }

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;  // a child
    engine::MenuItem* okItem = nullptr;                // on the panel
    MiniGameGameOverDelegate* delegate = nullptr;
};
