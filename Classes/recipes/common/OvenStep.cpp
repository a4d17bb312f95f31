// OvenStep: the oven, the switch, the tip and the hidden Next; baking runs between the
// switch's start and stop reports.
#include "recipes/common/OvenStep.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"

#include <utility>

namespace {
// Lays out the oven and lets the switch's two reports drive the stage: a start takes Waiting to
// Baking and calls startBaking, a stop takes Baking to Done and reveals the Next button that init
// made hidden. init must have succeeded before assemble runs, because assemble adds the layers
// init made to the scene. Positions, z values and the tip come from ovenLook(), and what bakes
// comes from the derived step.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }
}  // namespace

engine::Scene* OvenStep::assemble(OvenStep* layer) {
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(ui("bj_bj_1.jpg"));
    // sceneOf passes on the result of createObject unchecked, so the null test has to stand before
    // the first use of layer.
    if (!scene || !background || !layer) return nullptr;
    // Everything at z 0, so the order of arrival is the order of drawing.
    const bool cupcakeOrder = layer->ovenLook().spareLayer;
    scene->addChild(background, 0);
    scene->addChild(layer->mainLayer.get(), 0);
    // With a spare layer the order is background, main, spare, step, buttons; without one it is
    // background, main, buttons, step. The tool bar's z of 5 keeps it above them all.
    scene->addChild(cupcakeOrder ? layer->spareLayer.get() : layer->buttonLayer.get(), 0);
    scene->addChild(layer, 0);
    // addToolBar sets topToolBar, which the gift button's move reads, so the two calls cannot be
    // swapped.
    layer->addToolBar(scene, layer);
    layer->moveGiftButtonToLeftEdge();
    if (cupcakeOrder) scene->addChild(layer->buttonLayer.get(), 0);
    return scene;
}

bool OvenStep::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(true);
    loadCommonCB();
    const OvenLook& look = ovenLook();

    mainLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    if (look.spareLayer) spareLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    buttonLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    // A missing spare layer is a failure only when the look asks for one.
    if (!mainLayer || !buttonLayer || (look.spareLayer && !spareLayer)) return false;
    // Read before buildWhatBakes(), so a derived step can choose its pictures by cakeType.
    cakeType = GameSharedService::getGameInstance()->cakeType;
    QBUtilities::scaleLayerToRightbottom(this, size);
    QBUtilities::scaleLayerToLeftbottom(mainLayer.get(), size);
    if (spareLayer) QBUtilities::scaleLayerToMiddleTop(spareLayer.get(), size);
    QBUtilities::scaleLayerToMiddleTop(buttonLayer.get(), size);

    for (const auto& [picture, z] : {std::pair{"kx_kxm.png", look.ovenFrontZ},
                                     std::pair{"kx_kxj.png", look.ovenBackZ}}) {
        // Anchored at the middle of its lower edge, each part stands on the bottom of mainLayer
        // whatever its height. The z values, not the order of the loop, decide which part covers
        // the other.
        engine::Sprite* part = StepPictures::sprite(ui(picture));
        part->setAnchorPoint(engine::Point(0.5f, 0));
        part->setPosition(at(0.5f, 0));
        mainLayer->addChild(part, z);
    }

    // The layers and oven parts already exist here, but the switch, Next and the tip do not yet.
    buildWhatBakes();

    ovenSwitch = MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        ui("kx_andp.png"), ui("kx_ant.png"), ui("kx_jt2.png"), kSwitchEndAngle, kSwitchRunMode);
    if (ovenSwitch) {
        ovenSwitch->setDelegate(this);
        ovenSwitch->setPosition(at(look.ovenSwitch.x, look.ovenSwitch.y));
        mainLayer->addChild(ovenSwitch, 5);
    }

    // With no parent given the button goes into buttonLayer. It is made now and hidden, so
    // didStopRunnin only has to make it visible.
    makeNextButton(false);

    engine::Node* tipParent = look.tipInMainLayer ? mainLayer.get() : buttonLayer.get();
    tipBubble = makeTipBubble(tipParent, look.tipKey, at(look.tip.x, look.tip.y), look.tipZ, false);

    QBUtilities::addAdvert(buttonLayer.get());
    return true;
}

void OvenStep::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

void OvenStep::didStartRunning(MicroWaveSwitchSptrite*) {
    // Only the first start counts: once the stage is Baking or Done, turning the knob again does
    // not call startBaking a second time.
    if (stage != Stage::Waiting) return;
    stage = Stage::Baking;
    startBaking();
}

void OvenStep::didStopRunnin(MicroWaveSwitchSptrite*) {
    // A stop with no accepted start before it is ignored, so Next cannot appear without baking.
    if (stage != Stage::Baking) return;
    stage = Stage::Done;
    showNextSceneButton();
    hideTip();
}
