// DT_DoughStepScene: the two layers, the factory's order, the banner, drag sprites and boxes.
#include "recipes/donut/DT_DoughStepScene.h"

#include "engine/scene/Layer.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/WVAD.h"

// Builds the layers of a dough step and gives its subclasses their shared helpers. init fills
// mainLayer and cornerLayer from the function pointers in the DoughLayout, so a subclass must let
// it succeed before adding anything to either layer. The scene factory then calls addSubLayers,
// which relies on both layers being there. Drag sprites made here report back to the step through
// its delegate methods.
bool DT_DoughStepScene::init() {
    if (!RecipeStepScene::init()) return false;
    if (layout.stepLayer) layout.stepLayer(this, size);
    mainLayer = makeSubLayer(layout.mainLayer);
    cornerLayer = makeSubLayer(layout.cornerLayer);
    return mainLayer && cornerLayer;
}

void DT_DoughStepScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

void DT_DoughStepScene::addSubLayers(engine::Scene* scene) {
    // Both layers share kSubLayerZ, so the order of adding is all that tells them apart.
    if (layout.cornerFirst) scene->addChild(cornerLayer.get(), kSubLayerZ);
    scene->addChild(mainLayer.get(), kSubLayerZ);
    if (!layout.cornerFirst) scene->addChild(cornerLayer.get(), kSubLayerZ);
}

NextButtonLook DT_DoughStepScene::nextLookAt(float fx, float fy, engine::Point anchor) {
    NextButtonLook look = kStandardNext;
    look.item = engine::Point(fx, fy);
    look.menu = engine::Point(0, 0);
    look.anchor = anchor;
    return look;
}

KRTouchableSprite* DT_DoughStepScene::makeDragSprite(engine::Node* parent, const char* picture,
                                                     engine::Point at, int z) {
    KRTouchableSprite* sprite = KRTouchableSprite::spriteWithFileName(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setDelegate(this);
    parent->addChild(sprite, z);
    return sprite;
}

// Goes through world space because the layers may be scaled and placed differently. A null node
// counts as a miss.
bool DT_DoughStepScene::pointInBox(engine::Point point, engine::Node* space, const engine::Rect& box,
                                   engine::Node* boxSpace) {
    if (!space || !boxSpace) return false;
    const engine::Point inBoxSpace =
        space == boxSpace ? point : boxSpace->convertToNodeSpace(space->convertToWorldSpace(point));
    return box.containsPoint(inBoxSpace);
}
