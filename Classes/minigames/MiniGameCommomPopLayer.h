// The tool-locked pop-up: it keeps the prop a cooking screen would offer in the mini-games'
// slot and offers to play the mini-games for it (the hub then runs in prop mode), or to
// close. No screen shows it yet; it is entered through its scene factory.
#pragma once

#include "minigames/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}
namespace MINIGAMEUI {
class MiniGamePopLayer;
}
class MiniGamePropInfo;

class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    // A scene node holding a new pop-up at z 0; `prop` replaces the pending prop (null
    // clears the slot).
    static engine::Scene* scene(MiniGamePropInfo* prop);
    static MiniGameCommomPopLayer* create();

    bool init() override;

    // The win button: the pop-up goes and the hub comes, keeping the prop.
    void UseThisProp(engine::Ref* sender);
    // The close button.
    void ClosePopLayer(engine::Ref* sender);

    MINIGAMEUI::MiniGamePopLayer* getDimLayer() const { return dimLayer; }
    engine::Node* getPanel() const { return panel; }

private:
    MINIGAMEUI::MiniGamePopLayer* dimLayer = nullptr;  // a child
    engine::Node* panel = nullptr;                     // a child of dimLayer
};
