// PLACEHOLDER, to be replaced by the real mini-game hub: a scene that callers push and that
// pops itself when closed, ending the timed analytics event "MiniGames".
#pragma once

#include "engine/scene/Scene.h"

class MiniGameMainPage : public engine::Scene {
public:
    // The int is not read; the bool (keep the pending prop) has nothing to act on here.
    static engine::Scene* scene(int from, bool keepProp);

    // The hub's close button: pops the hub and ends "MiniGames".
    void clickClose(engine::Ref* sender);
};
