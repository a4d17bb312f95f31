// QBUI::QBPopLayer: the swallowing handler, self-dismissal and the enter/exit calls.
#include "foundation/QBPopLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/GameGlobals.h"

namespace QBUI {

QBPopLayer* QBPopLayer::create() {
    return engine::createObject<QBPopLayer>();
}

bool QBPopLayer::init() {
    if (!LayerColor::initWithColor(engine::Color4B{0, 0, 0, 0})) return false;
    IsSelfDismiss = true;
    setTouchEnabled(true);
    icon = nullptr;
    titleBackground = nullptr;
    BackgroundSprite = nullptr;
    Target = nullptr;
    OnExitSelector = nullptr;
    OnEnterSelector = nullptr;
    TouchFrame = engine::Rect(0, kSizeDevice.height, kSizeDevice.width, kSizeDevice.height);
    UnTouchFrame = engine::Rect(-kSizeDevice.width, -kSizeDevice.height, 0, 0);
    return true;
}

void QBPopLayer::onEnter() {
    LayerColor::onEnter();
    if (Target && OnEnterSelector) (Target->*OnEnterSelector)(this);
}

void QBPopLayer::onExit() {
    LayerColor::onExit();
    if (Target && OnExitSelector) (Target->*OnExitSelector)(this);
}

void QBPopLayer::removeFromParent() {
    // The parent may hold the last reference to either of them.
    engine::RefPtr<QBPopLayer> self(this);
    engine::RefPtr<engine::Sprite> background(BackgroundSprite);
    if (getParent()) removeFromParentAndCleanup(true);
    if (background && background->getParent()) background->removeFromParentAndCleanup(true);
}

void QBPopLayer::closeView(engine::Node*) {
    removeFromParent();
}

void QBPopLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, kPopLayerTouchPriority, true);
}

bool QBPopLayer::ccTouchBegan(engine::Touch*) {
    if (!isVisibleWithAncestors()) return false;
    // The dispatcher keeps the layer alive through this call, and a claim that swallows
    // still hides the touch after the layer has gone.
    if (IsSelfDismiss) removeFromParent();
    return true;
}

void QBPopLayer::ccTouchMoved(engine::Touch*) {}
void QBPopLayer::ccTouchEnded(engine::Touch*) {}
void QBPopLayer::ccTouchCancelled(engine::Touch*) {}

}  // namespace QBUI
