// JXPopLayer: the mask's fades, the centred content and the swallowing touch handler.
#include "draw/JXPopLayer.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace PimradDraw {

namespace {
// Runs a modal layer made of a mask and one content node. initWithWidthAndHeight has to succeed
// first, since show and hide use the mask without a check. Both change only the mask's opacity and
// leave moving the content to subclasses; hide can end in hiddenAnimationDone, which detaches the
// layer. bAnimating holds back the animated calls only.
constexpr float kFadeDuration = 0.4f;
// Out of 255, so about 35 percent black.
constexpr uint8_t kShownOpacity = 90;
// Far below the content's z of 0, so the mask is drawn behind it.
constexpr int kMaskZ = -999;
}  // namespace

JXPopLayer::~JXPopLayer() {
    engine::TextureCache::instance().removeUnusedTextures();
}

bool JXPopLayer::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setContentSize(engine::Size(width, height));
    maskLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, width, height);
    if (!maskLayer) return false;
    maskLayer->setPosition(0, 0);
    // The mask starts clear, so the first show fades in from nothing.
    maskLayer->setOpacity(0);
    addChild(maskLayer, kMaskZ);
    return true;
}

void JXPopLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, kTouchPriority, true);
}

bool JXPopLayer::ccTouchBegan(engine::Touch*) {
    // Claims the touch; false would let it pass on to handlers behind the layer.
    return true;
}

void JXPopLayer::setSubNode(engine::Node* node) {
    // Setting the same node again must not remove it, as the child list may hold its last
    // reference.
    if (node == subNode) return;
    if (subNode) removeChild(subNode, true);
    subNode = node;
    if (!node) return;
    const engine::Size& size = getContentSize();
    const engine::Size& nodeSize = node->getContentSize();
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    node->setPosition((size.width - nodeSize.width) * 0.5f,
                      (size.height - nodeSize.height) * 0.5f);
    addChild(node, 0);
}

void JXPopLayer::show(bool animated) {
    if (!animated) {
        maskLayer->setOpacity(kShownOpacity);
        return;
    }
    if (bAnimating) return;
    // Also cancels the removal waiting at the end of an earlier animated hide.
    maskLayer->stopAllActions();
    maskLayer->runAction(engine::FadeTo::create(kFadeDuration, kShownOpacity));
}

void JXPopLayer::hide(bool animated, bool remove) {
    if (!animated) {
        maskLayer->setOpacity(0);
        if (remove) hiddenAnimationDone();
        return;
    }
    if (bAnimating) return;
    maskLayer->stopAllActions();
    engine::FiniteTimeAction* fade = engine::FadeTo::create(kFadeDuration, 0);
    if (remove) {
        // The removal runs after the fade, or the mask would vanish at once.
        maskLayer->runAction(engine::Sequence::create(
            fade, engine::CallFunc::create(this, engine::callfuncSelector(
                                                     &JXPopLayer::hiddenAnimationDone))));
    } else {
        maskLayer->runAction(fade);
    }
}

void JXPopLayer::hiddenAnimationDone() {
    if (getParent()) removeFromParentAndCleanup(true);
}

void JXPopLayer::changeNodeHandlerPriority(engine::Node* node) {
    if (!node) return;
    auto& dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // Only layers already registered for touches are changed: -128 becomes -10128, which is served
    // earlier. A second call lowers it again.
    if (auto* layer = dynamic_cast<engine::Layer*>(node); layer && dispatcher.hasDelegate(layer))
        layer->setTouchPriority(layer->getTouchPriority() - 10000);
    for (const auto& child : node->getChildren()) changeNodeHandlerPriority(child.get());
}

}  // namespace PimradDraw
