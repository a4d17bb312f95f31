// CUPC_ChargingHandleScene: the cheesecake's mixing with the cupcake's differences.
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBUtilities.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"

// Adapts the cheesecake's mixing step to the cupcake by giving the base class other layout values,
// another next scene, a fade and different hints. The overridden loading method and the two
// ingredient callbacks run the base version first and then add their own part, so the base
// sequence stays intact. Control leaves through nextStepScene, which builds the cup chooser.
const MixingLook CUPC_ChargingHandleScene::kCupcakeMixing = {
    &QBUtilities::scaleLayerToLeftTop, 0.8f, {0.37f, 0.53f}, {0.53f, 0.91f}, 0.74f, 1.75f};

engine::Scene* CUPC_ChargingHandleScene::scene() { return sceneOf<CUPC_ChargingHandleScene>(); }

CUPC_ChargingHandleScene* CUPC_ChargingHandleScene::create() {
    return engine::createObject<CUPC_ChargingHandleScene>();
}

engine::Scene* CUPC_ChargingHandleScene::nextStepScene() { return CUPC_SelectCupScene::scene(); }

engine::Scene* CUPC_ChargingHandleScene::transitionTo(engine::Scene* next) {
    return engine::TransitionFade::create(kFadeSeconds, next);
}

void CUPC_ChargingHandleScene::loadGameUI() {
    CK_ChargingHandleScene::loadGameUI();
    // The Back button lies under the tip bubble (z 0 against the bubble's z 10).
    engine::MenuItemImage* back = engine::MenuItemImage::create(
        QBUtilities::getUICommonPath("ui_button_back.png"), QBUtilities::getUICommonPath("ui_button_backa.png"),
        this, engine::menuSelector(&CUPC_ChargingHandleScene::backToHomeScene));
    // Without the button the step still works: backMenu stays null and the base screen is already
    // built.
    if (!back) return;
    backMenu = engine::Menu::createWithItem(back);
    backMenu->setPosition(at(0.15f, 0.85f));
    buttonLayer->addChild(backMenu, 0);
}

void CUPC_ChargingHandleScene::backToHomeScene(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    hideTip();
}

// showMilkTip is empty in this class, so the tilt_milk hint is made here, after the base has
// handled the carton. tipBubble then points to the new bubble, while buttonLayer still holds the
// old one.
void CUPC_ChargingHandleScene::readyToPourOutMilkCallFunc(engine::Node* node, void* data) {
    CK_ChargingHandleScene::readyToPourOutMilkCallFunc(node, data);
    // A new bubble; the faded one of the flour stays in the layer.
    tipBubble = makeTipBubble(buttonLayer.get(), "tilt_milk", at(0.5f, 0.1f), kTipZ, true);
}

void CUPC_ChargingHandleScene::readyToAddEggOtherCallFunc(engine::Node* node, void* data) {
    // The base goes first, so whatever it does to the hint is over before the hint is shown again.
    CK_ChargingHandleScene::readyToAddEggOtherCallFunc(node, data);
    showTip("move_eggs_and_cheese");
}
