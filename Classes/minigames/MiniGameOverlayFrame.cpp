// The overlays' scene and pop layer.
#include "minigames/MiniGameOverlayFrame.h"

#include "engine/actions/FadeActions.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameUtil.h"

// Gives the overlays a scene of their own and a pop layer, the dimming kind being the plain one
// with a fade added.
engine::Scene* miniGameOverlayScene(engine::Node* overlay) {
    engine::Scene* scene = engine::Scene::create();
    if (overlay) scene->addChild(overlay, 1);
    return scene;
}

MINIGAMEUI::MiniGamePopLayer* addMiniGameOverlayPopLayer(engine::Layer* overlay) {
    MINIGAMEUI::MiniGamePopLayer* pop = MINIGAMEUI::MiniGamePopLayer::create();
    if (!pop) return nullptr;
    // The layer will not close itself, so the overlay's own code has to remove it, as
    // MiniGameLevel::close does.
    pop->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(pop, kMiniGameSizeDevice);
    overlay->addChild(pop);
    return pop;
}

MINIGAMEUI::MiniGamePopLayer* addDimmingPopLayer(engine::Layer* overlay) {
    MINIGAMEUI::MiniGamePopLayer* pop = addMiniGameOverlayPopLayer(overlay);
    if (!pop) return nullptr;
    // The fade starts from the current opacity, so this must come first.
    pop->setOpacity(0);
    pop->runAction(engine::FadeTo::create(0.3f, 150));
    return pop;
}
