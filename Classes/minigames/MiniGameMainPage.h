// PLACEHOLDER, to be replaced by the real mini-game hub: a scene that callers push, showing the
// hub's background and top bar with its close button, which pops it and ends the timed
// analytics event "MiniGames".
#pragma once

#include "engine/scene/Scene.h"

class MiniGameMainPage : public engine::Scene {
public:
    // The int is not read; the bool (keep the pending prop) has nothing to act on here.
    static engine::Scene* scene(int from, bool keepProp);
    bool init() override;

    // The hub's close button: pops the hub and ends "MiniGames". Works once.
    void clickClose(engine::Ref* sender);

private:
    bool closed_ = false;
};
