// PopStepScene: the cake-pop steps' layers, ad strip, tool bar, Next and ad calls.
#include "recipes/cakepop/PopStepScene.h"

#include "engine/render/Sprite.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"

// Builds a cake-pop step from the table its popLook() returns. init anchors the step layer, makes
// the sub-layers the table names, hangs the ad strip and makes the hidden Next button; assemble
// then creates the background and puts the layers into a scene. init has to run first, because
// assemble takes the sub-layers from getLayer, which yields null for one that was not made. RefPtr
// members keep the sub-layers alive until assemble gives them a parent.
const NextButtonLook PopStepScene::kPopNext = {
    "NewCakePop/ui_next_button.png", "NewCakePop/ui_next_button1.png", nullptr,
    {0.78f, 0.08f}, {0, 0}, {0.5f, 0.5f}};

const char* PopStepScene::pop(const char* file) { return QBUtilities::getNewPopCakePath(file); }
const char* PopStepScene::ui(const char* file) { return QBUtilities::getUICommonPath(file); }

engine::Scene* PopStepScene::assemble() {
    engine::Scene* scene = engine::Scene::create();
    bgLayer = QBBgLayer::layerWithFile(ui("bj_bj_1.jpg"));
    if (!scene || !bgLayer) return nullptr;
    const PopStepLook& look = popLook();
    scene->addChild(bgLayer, 0);
    scene->addChild(this, 0);
    // A table that names fewer than three sub-layers has zeroes in the remaining slots; these are
    // PopLayer::None, for which getLayer gives null, so the loop passes over them.
    for (PopLayer which : look.beforeBar)
        if (engine::Layer* layer = getLayer(which)) scene->addChild(layer, 0);
    addToolBar(scene, this);
    if (engine::Layer* layer = getLayer(look.afterBar)) scene->addChild(layer, 0);
    return scene;
}

bool PopStepScene::initLayerBase() {
    return popLook().purgesTextures ? QBIAPScene::init() : QBKeyPadScence::init();
}

bool PopStepScene::init() {
    if (!RecipeStepScene::init()) return false;
    const PopStepLook& look = popLook();
    if (look.lineEntry)
        WVAD::showInmobi();
    else
        WVAD::showAD(false);
    look.stepAnchoring(this, size);
    for (PopLayer which : look.beforeBar)
        if (!makeLayer(which)) return false;
    if (!makeLayer(look.afterBar)) return false;
    // The strip and Next hang on layers made just above. addAdStrip does nothing for a null
    // parent, so the look must name as adStrip either Step or a layer listed in beforeBar or
    // afterBar.
    addAdStrip(getLayer(look.adStrip), look.adStripZ);
    if (look.nextOn != PopLayer::None) makeNextButton(false, getLayer(look.nextOn), look.nextZ);
    return true;
}

void PopStepScene::onEnter() {
    RecipeStepScene::onEnter();
    if (popLook().lineEntry)
        WVAD::showInmobi();
    else
        WVAD::showAD(true);
}

// None and Step count as success because they need no new layer; false means makeSubLayer gave
// null, and init then fails. RightBottom and Bowl share an anchoring but fill different slots, so
// one step can have both.
bool PopStepScene::makeLayer(PopLayer which) {
    PopStepLook::Anchoring anchoring = nullptr;
    engine::RefPtr<engine::Layer>* slot = nullptr;
    switch (which) {
        case PopLayer::None:
        case PopLayer::Step: return true;
        case PopLayer::RightBottom: slot = &rightBottomLayer; anchoring = &QBUtilities::scaleLayerToRightbottom; break;
        case PopLayer::LeftTop: slot = &leftTopLayer; anchoring = &QBUtilities::scaleLayerToLeftTop; break;
        case PopLayer::LeftBottom: slot = &leftBottomLayer; anchoring = &QBUtilities::scaleLayerToLeftbottom; break;
        case PopLayer::Bowl: slot = &bowlLayer; anchoring = &QBUtilities::scaleLayerToRightbottom; break;
    }
    *slot = makeSubLayer(anchoring);
    return *slot != nullptr;
}

engine::Layer* PopStepScene::getLayer(PopLayer which) const {
    switch (which) {
        case PopLayer::None: return nullptr;
        case PopLayer::Step: return const_cast<PopStepScene*>(this);
        case PopLayer::RightBottom: return rightBottomLayer.get();
        case PopLayer::LeftTop: return leftTopLayer.get();
        case PopLayer::LeftBottom: return leftBottomLayer.get();
        case PopLayer::Bowl: return bowlLayer.get();
    }
    return nullptr;
}

void PopStepScene::addAdStrip(engine::Node* parent, int z) {
    if (!parent) return;
    engine::Sprite* strip = StepPictures::sprite(ui("ui_ad.png"));
    // With its top left corner as anchor, the strip hangs down and to the right from the point
    // at(0, 1).
    strip->setAnchorPoint(engine::Point(0, 1));
    strip->setPosition(at(0, 1));
    parent->addChild(strip, z);
}
