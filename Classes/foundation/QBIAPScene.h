// The base of nearly every scene layer: the back key (through QBKeyPadScence), the pulsing
// gift button that pushes the mini-game hub, and the delayed cross-promotion ad load.
//
// Scene factories. Every scene class has a static scene() (some take the nodes handed over
// by the previous step) that builds, in this order:
//   1. (most) drop the unused textures from the texture cache;
//   2. an empty engine::Scene;
//   3. the background QBBgLayer::layerWithFile(...) at z 0 (hall and shop at z -1; the
//      decorate steps, which take over the previous step's nodes, add none);
//   4. the scene's own layer from its create() (new, init, auto-release; null when init
//      fails) at z 1 - its init calls QBIAPScene::init() first, builds against the 320 x 480
//      design and anchors itself and its head-up layers with the QBUtilities::scaleLayerTo*
//      functions; the head-up layers are plain layers the scene layer creates and retains;
//   5. the head-up layers at the z each scene gives (2, 3, 4, 6 ...), the layer's extra
//      reference to each dropped once the scene holds it;
//   6. where a scene has the top tool bar: created with the layer as its delegate, its Next
//      hidden, kept by the layer, added at z 5;
//   7. the scene is returned; the caller runs, replaces (with its transition) or pushes it.
// A factory whose background or layer cannot be made returns null instead of a half scene.
#pragma once

#include "foundation/QBKeyPadScence.h"

namespace engine {
class Node;
class MenuItemImage;
class Scene;
}  // namespace engine

class QBIAPScene : public QBKeyPadScence {
public:
    // The key handling, then the unused textures dropped from the cache.
    bool init() override;

    // The gift button ("ui_gift.png" / "ui_gift_1.png" from the asset root) alone in a menu
    // at the top right of the design, lowered by 130 x sizeScale, added to `layer` at z 1 and
    // pulsing for ever; it calls showMiniGames. Null (nothing added) when the layer is null
    // or a picture is missing.
    virtual engine::MenuItemImage* addMiniGameButton(engine::Node* layer);
    // Logs "MiniGamesFromGame", starts the timed event "MiniGames" and pushes the hub.
    virtual void showMiniGames(engine::Ref* sender = nullptr);
    // showCommonCB once, 0.8 s later, on this layer: it dies with the layer.
    virtual void loadCommonCB();
    // Asks the Java side to load the cross-promotion ad.
    virtual void showCommonCB(float dt = 0);

    static constexpr float kCommonCBDelay = 0.8f;

    // The mini-game hub lies above this layer of the game: the game hands its factory over
    // at start-up. Without one the gift button opens nothing.
    using MiniGameHubFactory = engine::Scene* (*)(int from, bool keepProp);
    static void setMiniGameHubFactory(MiniGameHubFactory factory);
};
