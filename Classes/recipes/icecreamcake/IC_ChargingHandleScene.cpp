// IC_ChargingHandleScene: the cheesecake's mixing with the ice-cream cakes' differences.
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"

#include "engine/scene/Scene.h"
#include "foundation/QBUtilities.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

// Supplies only what differs from the cheesecake's mixing step: the constructor hands this layout
// to the base class, the overrides give the button's look and the mould step that follows, and the
// mixing itself runs in the inherited code.
const MixingLook IC_ChargingHandleScene::kIceCreamMixing = {
    &QBUtilities::scaleLayerToMiddleTop, 0.77f, {0.35f, 0.55f}, {0.5f, 0.9f}, 0.735f, 1.8f};

const NextButtonLook IC_ChargingHandleScene::kNext = {
    "IceCreamCake/ui_botton_an.png", "IceCreamCake/ui_botton_an1.png", "IceCreamCake/ui_nx_btn.png",
    {0, 0}, {0.82f, 0.04f}, {0.5f, 0.5f}};

engine::Scene* IC_ChargingHandleScene::scene() { return sceneOf<IC_ChargingHandleScene>(); }

IC_ChargingHandleScene* IC_ChargingHandleScene::create() {
    return engine::createObject<IC_ChargingHandleScene>();
}

engine::Scene* IC_ChargingHandleScene::nextStepScene() { return IC_FillingMoldScene::scene(); }
