// The pop-up over the hub that tells which player level a locked game needs.
#pragma once

#include "minigames/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameImageLabelSprite;

class MiniGameLevel : public MiniGameBaseLayer {
public:
    // A scene holding a new pop-up at z 1, for the game `globle_GameId`.
    static engine::Scene* scene();
    static MiniGameLevel* create();
    bool init() override;

    // The OK button: removes the pop-up.
    void close(engine::Ref* sender = nullptr);
    void loadADInterstitial();

    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return popLayer; }
    MiniGameImageLabelSprite* getLevelLabel() const { return levelLabel; }

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;  // a child
    MiniGameImageLabelSprite* levelLabel = nullptr;    // on the panel
};
