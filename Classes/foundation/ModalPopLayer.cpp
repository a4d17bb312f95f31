// QBUI::ModalPopLayer: the swallowing handler, self-dismissal and the enter/exit calls.
#include "foundation/ModalPopLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace QBUI {

bool ModalPopLayer::initModal(const engine::Size& design) {
    if (!LayerColor::initWithColor(engine::Color4B{0, 0, 0, 0})) return false;
    isSelfDismiss = true;
    setTouchEnabled(true);
    backgroundSprite = nullptr;
    target = nullptr;
    onExitSelector = nullptr;
    onEnterSelector = nullptr;
    touchFrame = engine::Rect(0, design.height, design.width, design.height);
    unTouchFrame = engine::Rect(-design.width, -design.height, 0, 0);
    return true;
}

void ModalPopLayer::onEnter() {
    LayerColor::onEnter();
    if (target && onEnterSelector) (target->*onEnterSelector)(this);
}

void ModalPopLayer::onExit() {
    LayerColor::onExit();
    if (target && onExitSelector) (target->*onExitSelector)(this);
}

void ModalPopLayer::removeFromParent() {
    // The parent may hold the last reference to either of them.
    engine::RefPtr<ModalPopLayer> self(this);
    engine::RefPtr<engine::Sprite> background(backgroundSprite);
    if (getParent()) removeFromParentAndCleanup(true);
    if (background && background->getParent()) background->removeFromParentAndCleanup(true);
}

void ModalPopLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, kPopLayerTouchPriority, true);
}

bool ModalPopLayer::ccTouchBegan(engine::Touch*) {
    if (!isVisibleWithAncestors()) return false;
    // The dispatcher keeps the layer alive through this call, and a claim that swallows
    // still hides the touch after the layer has gone.
    if (isSelfDismiss) removeFromParent();
    return true;
}

void ModalPopLayer::ccTouchMoved(engine::Touch*) {}
void ModalPopLayer::ccTouchEnded(engine::Touch*) {}
void ModalPopLayer::ccTouchCancelled(engine::Touch*) {}

}  // namespace QBUI
