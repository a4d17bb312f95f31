// JXDropDownPopLayer: the drop-in bounce, the leave upwards and the will-hide report.
#include "draw/JXDropDownPopLayer.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"

namespace PimradDraw {

namespace {
// Slides the content of a modal layer in from above and out again while the base class fades the
// mask. setSubNode parks the content at the layer's height, show runs a scale and a move sequence
// side by side, and hide reports first, then starts the mask's fade and sends the content back up.
// The content has to be set before show, which otherwise affects only the mask.
constexpr float kStep = 0.4f / 3;  // three parts of the 0.4 s drop
constexpr float kRate = 1.5f;
constexpr float kOvershoot = 60;
constexpr float kBounce = 40;
// As long as the base class's mask fade, whose end may remove the layer; a longer leave would be
// cut short.
constexpr float kLeaveDuration = 0.4f;
constexpr float kLeaveRate = 1.8f;
}  // namespace

JXDropDownPopLayer* JXDropDownPopLayer::create(float width, float height) {
    return engine::createWith<JXDropDownPopLayer>(
        [&](JXDropDownPopLayer& l) { return l.initWithWidthAndHeight(width, height); });
}

void JXDropDownPopLayer::setWillHideTarget(engine::Ref* target, engine::SelCallFuncO selector) {
    willHideTarget = target;
    willHideSelector = selector;
}

void JXDropDownPopLayer::setSubNode(engine::Node* node) {
    JXPopLayer::setSubNode(node);
    // Has to follow the base call, which sets a y of its own.
    if (subNode) subNode->setPositionY(getContentSize().height);
}

void JXDropDownPopLayer::show(bool animated) {
    JXPopLayer::show(animated);
    if (!subNode) return;
    const engine::Point target(subNode->getPositionX(),
                               (getContentSize().height - subNode->getContentSize().height) * 0.5f);
    if (!animated) {
        subNode->setPosition(target);
        return;
    }
    using namespace engine;
    // Starts squashed; each scale step lasts as long as the matching move step below.
    subNode->setScaleY(0.8f);
    subNode->runAction(Sequence::create(EaseIn::create(ScaleTo::create(kStep, 1.0f, 1.1f), kRate),
                                        ScaleTo::create(kStep, 1.0f, 0.9f),
                                        EaseOut::create(ScaleTo::create(kStep, 1.0f, 1.0f), kRate)));
    // With a resting y of 200 the content falls to 140, rises to 240 and settles at 200.
    subNode->runAction(Sequence::create(
        EaseIn::create(MoveTo::create(kStep, Point(target.x, target.y - kOvershoot)), kRate),
        MoveTo::create(kStep, Point(target.x, target.y + kBounce)),
        EaseOut::create(MoveTo::create(kStep, target), kRate)));
}

void JXDropDownPopLayer::hide(bool animated, bool remove) {
    // Removing at once may drop the last reference to this layer.
    engine::KeepAlive self(this);
    // Reported before the base call, which may take the layer out of its parent at once.
    if (willHideTarget && willHideSelector) (willHideTarget->*willHideSelector)(this);
    JXPopLayer::hide(animated, remove);
    if (!subNode) return;
    const engine::Point up(subNode->getPositionX(), getContentSize().height);
    if (animated) {
        subNode->runAction(
            engine::EaseInOut::create(engine::MoveTo::create(kLeaveDuration, up), kLeaveRate));
    } else {
        subNode->setPosition(up);
    }
}

}  // namespace PimradDraw
