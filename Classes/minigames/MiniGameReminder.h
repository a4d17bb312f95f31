// A game's how-to-play page, pushed over the hub: its title, description and picture, and a
// start button that replaces the page with the game. A game that is not in the id switch
// yet says so in place of the start button.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGameBaseLayer.h"

namespace engine {
class Layer;
class MenuItem;
class Scene;
}  // namespace engine

class MiniGameReminder : public MiniGameBaseLayer {
public:
    // Background, page (z 1) and its top layer (z 4), for the game `globle_GameId`; the
    // int is not read.
    static engine::Scene* scene(int gameId);
    static MiniGameReminder* create();

    bool init() override;
    void update(float dt) override;
    void initReminderLayer();

    // The start button: the game replaces the page 0.5 s later.
    void closeReminder(engine::Ref* sender);
    void closeScene(float dt);

    int getGameId() const { return gameId; }
    engine::Layer* getTopLayer() const { return topLayer.get(); }
    // Null when the game is not there yet.
    engine::MenuItem* getStartItem() const { return startItem; }

private:
    engine::Size designSize;
    engine::RefPtr<engine::Layer> topLayer;
    int gameId = 0;
    engine::MenuItem* startItem = nullptr;  // on the bar
};
