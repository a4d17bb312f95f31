// ToppingDecorateScene: live toppings on a holder, the newest one draggable, Undo, the
// hand-over to the line's display scene.
#include "recipes/common/ToppingDecorateScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"

#include <cmath>

// Runs a decorate step whose toppings are child sprites of toppingHolder. A pick freezes the
// previous topping, and placeTopping adds the next one under lastToppingTag, the tag by which it
// is found again later. The stage field gates picks, Undo and the hand-over to the display scene.
// The look is kept by reference, so it must outlive the scene, and the sub-layers must be built
// before assemble puts them into a scene.
ToppingDecorateScene::ToppingDecorateScene(const ToppingDecorateLook& look)
    : CK_OrnamentCakeScene(look.decorate), family(look) {}

engine::Scene* ToppingDecorateScene::assemble(ToppingDecorateScene* layer) {
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    // A null layer gives a null scene, and that gives a null backdrop, so the one test below
    // covers all three.
    QBBgLayer* backdrop = scene ? QBBgLayer::layerWithFile(layer->family.backdrop) : nullptr;
    if (!backdrop) return nullptr;
    // These all share z 0, so the order of the calls decides what covers what, with the tab layer
    // above the other layers.
    scene->addChild(backdrop, 0);
    scene->addChild(layer, 0);
    scene->addChild(layer->mainLayer.get(), 0);
    scene->addChild(layer->buttonLayer.get(), 0);
    scene->addChild(layer->leftBottomLayer.get(), 0);
    scene->addChild(layer->tabLayer.get(), 0);
    layer->addToolBar(scene, layer);
    return scene;
}

void ToppingDecorateScene::takeOver(engine::Node* node, engine::Node* parent, int z, int tag) {
    if (!node || !parent) return;
    // The old parent may hold the last reference, so without this one the node could be freed by
    // the removal before the new parent takes it.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParent();
    parent->addChild(node, z, tag);
}

void ToppingDecorateScene::loadingUIContentController() {
    tabLayer = makeSubLayer(&QBUtilities::scaleLayerToMiddleTop);
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToMiddleBottom);
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToRightbottom);
    leftBottomLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    QBUtilities::addAdvert(tabLayer.get());

    tableSprite = StepPictures::sprite(QBUtilities::getUICommonPath("bj_bj_4.png"));
    // Anchored at the middle of its lower edge, the table widens equally to both sides and stays
    // on the bottom line; its height is not scaled.
    tableSprite->setAnchorPoint({0.5f, 0});
    tableSprite->setPosition(at(0.5f, 0));
    const float widthScale = engine::Director::getInstance()->getWinSize().width / designSize.width;
    tableSprite->setScaleX(family.wholeTableScale ? std::floor(widthScale) : widthScale);
    mainLayer->addChild(tableSprite, 1);
    // mainLayer and the table exist by now, so an override may build on them. The default builds
    // nothing and leaves toppingHolder null, which the picking and clearing methods accept.
    buildDecoration();

    createTopToolMenuItems();
    if (family.tipKey) {
        tipBubble = makeTipBubble(tabLayer.get(), family.tipKey, at(0.5f, 0.62f), kTipZ, false);
        if (tipBubble) tipBubble->setAnchorPoint({0.5f, 1});
    }
    lastToppingTag = kFirstToppingTag;

    engine::MenuItemImage* undo = engine::MenuItemImage::create(
        QBUtilities::getUICommonPath("ui_button_undo.png"), QBUtilities::getUICommonPath("ui_button_undo.png"),
        this, engine::menuSelector(&CK_OrnamentCakeScene::selectUndoMenuItemCallFunc));
    if (undo) undo->setAnchorPoint({0, 0});
    // An empty menu stands in when the button cannot be made, so undoMenu can be used below and in
    // Undo without a null test.
    undoMenu = undo ? engine::Menu::createWithItem(undo) : engine::Menu::create();
    undoMenu->setPosition(0, 0);
    undoMenu->setVisible(false);
    leftBottomLayer->addChild(undoMenu);

    // A cake may be finished with no topping at all.
    makeNextButton(true);
}

// Looks the topping up by tag on each call instead of keeping a pointer, so after Undo has emptied
// the holder this gives null and not a removed sprite.
KRTouchableSprite* ToppingDecorateScene::getNewestTopping() const {
    if (!toppingHolder) return nullptr;
    return dynamic_cast<KRTouchableSprite*>(toppingHolder->getChildByTag(lastToppingTag));
}

void ToppingDecorateScene::freezeNewestTopping() {
    if (KRTouchableSprite* newest = getNewestTopping()) newest->setTouchEnabled(false);
}

void ToppingDecorateScene::pickCell(int kind, int n) {
    if (stage != Stage::Decorating || kind < 1 || kind > 4 || !toppingHolder) return;
    // Has to come before the tag jumps to a block, because the old topping is found through
    // lastToppingTag.
    freezeNewestTopping();
    const int block = family.tagBlocks[kind - 1];
    if (block && tabFirstUse[kind - 1]) {
        // A block of 500 gives the tab's first topping tag 501, since placeTopping adds one before
        // using it. Later picks from that tab run on from the last tag, whichever tab that came
        // from.
        lastToppingTag = block;
        tabFirstUse[kind - 1] = false;
    }
    placeTopping(kind, n);
}

void ToppingDecorateScene::placeTopping(int kind, int n) {
    const std::string picture = picturePath(look.tabs[kind - 1].resultPattern, n);
    KRTouchableSprite* topping = KRTouchableSprite::spriteWithFileName(picture.c_str());
    if (!topping) return;
    const engine::Size holderSize = toppingHolder->getContentSize();
    topping->setPosition(family.toppingPlace.x * holderSize.width, family.toppingPlace.y * holderSize.height);
    topping->setScale(family.toppingScale[kind - 1]);
    topping->setDelegate(this);
    lastToppingTag += 1;
    toppingHolder->addChild(topping, 10, lastToppingTag);
}

// Removes every child of the holder, not just toppings, so a step that keeps other sprites there
// has to override this.
void ToppingDecorateScene::clearDecorations() {
    if (toppingHolder) toppingHolder->removeAllChildren();
}

void ToppingDecorateScene::unDoToClearRenderTexture(engine::Ref*) {
    // Undo held down across Next must not wipe the cake on its way to the display.
    if (stage != Stage::Decorating) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    clearDecorations();
    undoMenu->setVisible(false);
}

void ToppingDecorateScene::swapToNextScene(engine::Ref* sender) {
    CK_OrnamentCakeScene::swapToNextScene(sender);
    // Read after the base call, which may or may not have moved the step on. While it is still
    // Decorating, the newest topping stays draggable.
    if (stage != Stage::Decorating) freezeNewestTopping();
}

void ToppingDecorateScene::transitionNextScene() {
    if (stage == Stage::HandedOver) return;
    // Set before anything else happens, so a repeated call cannot start a second hand-over.
    stage = Stage::HandedOver;
    finishDialog = nullptr;  // it has removed itself
    // Done before handOver, which may move the holder with its toppings into the display scene,
    // where the newest would otherwise still follow a finger.
    freezeNewestTopping();
    if (engine::Scene* display = handOver())
        if (auto* slide = engine::TransitionSlideIn::createFromRight(kNextSlideSeconds, display))
            engine::Director::getInstance()->replaceScene(slide);
}
