// The pause scene pushed over a game by the top bar's pause button: Resume (the close
// item, 0.5 s later), Restart (a new scene of the same game) and Quit (back to the hub).
// After Restart or Quit the menu takes no further press, so a double press cannot pop or
// replace one scene too many.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGameBaseLayer.h"

#include <vector>

namespace engine {
class Layer;
class Menu;
class MenuItem;
class Scene;
}  // namespace engine

class MiniGamePause : public MiniGameBaseLayer {
public:
    // Background (z 0), the pause layer (z 1) and its top layer (z 4).
    static engine::Scene* scene();
    static MiniGamePause* create();
    bool init() override;
    void update(float dt) override;

    void closePause(engine::Ref* sender);
    void closePage(float dt);
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);

    engine::Layer* getTopLayer() const { return topLayer.get(); }
    engine::MenuItem* getResumeItem() const { return resumeItem; }
    engine::MenuItem* getRestartItem() const { return restartItem; }
    engine::MenuItem* getQuitItem() const { return quitItem; }

private:
    // Once only: true the first time, with every menu turned off.
    bool leave();
    // Turns every item of the page off: the stack is about to change.
    void disableMenus();

    engine::Size designSize;
    engine::RefPtr<engine::Layer> topLayer;
    int gameId = 0;
    bool isLeaving = false;
    std::vector<engine::Menu*> menus;  // children of the bar and the panel
    engine::MenuItem* resumeItem = nullptr;
    engine::MenuItem* restartItem = nullptr;
    engine::MenuItem* quitItem = nullptr;
};
