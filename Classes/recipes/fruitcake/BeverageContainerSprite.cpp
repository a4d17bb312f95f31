// BeverageContainerSprite: the clipped liquid and its rise on a 0.04 s tick.
#include "recipes/fruitcake/BeverageContainerSprite.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/platform/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/fruitcake/BeverageContainerSpriteDelegate.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kBubblePicture = "bz_yl_qp.png";
// Floating children carry the tags kDrinkChildFirstTag to kDrinkChildFirstTag + 3, that is 10001
// to 10004; drinkTick looks each of them up by tag.
constexpr int kDrinkChildCount = 4;
float random01() { return static_cast<float>(engine::Random::uniform01()); }
}  // namespace

BeverageContainerSprite* BeverageContainerSprite::createBeverage() {
    return engine::createObject<BeverageContainerSprite>();
}

bool BeverageContainerSprite::init() {
    if (!engine::Node::init()) return false;
    stopForHalf = false;
    // Armed here and cleared by fillTick when the half stop fires, so one container makes that
    // stop once; the next fill then runs on to the end.
    halfStopPending = true;
    fillPaused = false;
    drinkingActionStatus = false;
    secondLiquid = nullptr;
    rise = 0;
    drinkTicks = 0;
    return true;
}

void BeverageContainerSprite::onEnter() { engine::Node::onEnter(); }

void BeverageContainerSprite::onExit() { engine::Node::onExit(); }

void BeverageContainerSprite::setContainer(const char* picture) {
    containerSprite = StepPictures::sprite(picture);
    addChild(containerSprite, 2);
    containerSprite->setVisible(false);
    containerSprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size own = containerSprite->getContentSize();
    // With the centred anchor, half its own size puts the picture's lower left corner on the
    // node's origin.
    containerSprite->setPosition(own.width / 2, own.height / 2);
    setContentSize(own);
}

void BeverageContainerSprite::setStencil(const char* picture) {
    stencilSprite = StepPictures::sprite(picture);
    clippingNode = engine::ClippingNode::create(stencilSprite);
    // Without a clip the later calls have nothing to work in: setBeverage returns early and no
    // liquid is made, which in turn makes the ticks return at once.
    if (!clippingNode) return;
    clippingNode->setAlphaThreshold(kStencilAlphaThreshold);
    clippingNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Measured on the container sprite, not on this node, because setBeverage later replaces the
    // node's content size with the liquid's.
    const engine::Size container = containerSprite ? containerSprite->getContentSize() : engine::Size();
    clippingNode->setPosition(container.width / 2, container.height / 2);
    const engine::Size clip = stencilSprite->getContentSize();
    // The clip takes the stencil's size, so half the clip's width, used below and in setBeverage,
    // is the middle of the stencil.
    clippingNode->setContentSize(clip);
    addChild(clippingNode, 1);
    stencilSprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    stencilSprite->setPosition(clip.width / 2, clip.height / 2);
}

void BeverageContainerSprite::setBeverage(float startY, const char* picture, bool second) {
    // Stored on every call, also for the second liquid. The ticks place both liquids at
    // startPositionY + rise, so a different startY for the second call would shift the first
    // liquid's baseline too.
    startPositionY = startY;
    if (!clippingNode) return;  // no stencil yet: nothing to pour into
    const float centreX = clippingNode->getContentSize().width / 2;
    if (!second) {
        firstLiquid = StepPictures::sprite(picture);
        firstLiquid->setAnchorPoint(engine::Point(0.5f, 0.5f));
        firstLiquid->setPosition(centreX, startY);
        clippingNode->addChild(firstLiquid, 1);
        setContentSize(firstLiquid->getContentSize());
        return;
    }
    // The first liquid must exist already, since the second one copies its current height, and
    // twoLiquids must be set before this call.
    if (!twoLiquids || !firstLiquid) return;
    secondLiquid = StepPictures::sprite(picture);
    secondLiquid->setAnchorPoint(engine::Point(0.5f, 0.5f));
    secondLiquid->setPosition(centreX, firstLiquid->getPositionY());
    secondLiquid->setOpacity(0);
    clippingNode->addChild(secondLiquid, 1);
    setContentSize(firstLiquid->getContentSize());
}

// Rise counts from startPositionY, not from the node's origin. It begins at 0, or at the half-way
// value if a half stop has already fired. Here a tick comes every 0.04 s; resumeToAll runs the
// same fillTick every 0.02 s.
void BeverageContainerSprite::startFillFirstBeverageInContainer() {
    rise = (stopForHalf && !halfStopPending) ? (fillHeight + startPositionY) / 2 : 0;
    schedule(engine::scheduleSelector(&BeverageContainerSprite::fillTick), kFillTickSeconds);
}

// A tablet takes precedence over a wide phone. For a target of 200 at 0.04 s per tick, a step of 1
// needs 200 ticks or 8 s, while 2.65 needs 76 ticks or about 3 s and ends at a rise of 201.4.
float BeverageContainerSprite::fillStepFor(bool tablet, bool widePhone) {
    if (tablet) return 2.65f;
    return widePhone ? 2.0f : 1.0f;
}

// The engine reports no phone target of the wide kind, so a phone always steps one point.
float BeverageContainerSprite::fillStep() const { return fillStepFor(QBUtilities::isIpad(), false); }

// The distance to climb, fillHeight plus the size of the start offset. With fillHeight 200 and a
// start of -100 it is 300, which takes the liquid from -100 up to 200.
float BeverageContainerSprite::riseTarget() const {
    return startPositionY > 0 ? startPositionY + fillHeight : fillHeight - startPositionY;
}

// One tick raises the first liquid and then picks one of three endings: the two-liquid stop at
// half the target, the single half stop, or the full fill. The comparisons use >= because a step
// such as 2.65 can jump past the exact value.
void BeverageContainerSprite::fillTick(float) {
    if (fillPaused || !firstLiquid) return;
    rise += fillStep();
    firstLiquid->setPositionY(startPositionY + rise);
    const float target = riseTarget();
    const auto stopTicking = [this] { unschedule(engine::scheduleSelector(&BeverageContainerSprite::fillTick)); };

    if (twoLiquids) {
        if (rise >= target / 2) {
            // Rise is kept here, not reset, because secondFillTick carries on from it. The tick is
            // unscheduled before the listener is called, so a fill the listener starts is not
            // cancelled afterwards.
            stopTicking();
            if (delegate) delegate->endToFirstBeverageFillIn();
        }
        return;
    }
    if (stopForHalf && halfStopPending) {
        if (rise >= target / 2) {
            stopTicking();
            rise = (fillHeight + startPositionY) / 2;
            halfStopPending = false;
            if (delegate) delegate->pauseToHalfCoffee();
        }
        return;
    }
    const float end = stopForHalf ? fillHeight + startPositionY : target;
    if (rise >= end) {
        stopTicking();
        rise = 0;
        if (delegate) delegate->didAllBeverageFillInComplete();
    }
}

// Meant to follow endToFirstBeverageFillIn: it sets no rise of its own and relies on the value
// fillTick stopped at.
void BeverageContainerSprite::startFillSecendBeverageInContainer() {
    if (!twoLiquids || !secondLiquid) return;
    schedule(engine::scheduleSelector(&BeverageContainerSprite::secondFillTick), kFastTickSeconds);
}

void BeverageContainerSprite::secondFillTick(float) {
    if (fillPaused || !firstLiquid || !secondLiquid) return;
    rise += fillStep();
    firstLiquid->setPositionY(startPositionY + rise);
    secondLiquid->setPositionY(startPositionY + rise);
    const float target = riseTarget();
    // The first fill stopped half way; the fade runs over the other half.
    if (target > 0) secondLiquidAlpha += 127.5f / (target / 2);
    // Clamped so that both casts below stay within a byte; the two opacities together make up
    // about 255 at each tick.
    const float alpha = std::clamp(secondLiquidAlpha, 0.0f, 255.0f);
    firstLiquid->setOpacity(static_cast<std::uint8_t>(255 - alpha));
    secondLiquid->setOpacity(static_cast<std::uint8_t>(alpha));
    if (rise >= target) {
        unschedule(engine::scheduleSelector(&BeverageContainerSprite::secondFillTick));
        rise = 0;
        if (delegate) delegate->endToSecendBeverageFillIn();
    }
}

// Relies on the half stop having cleared halfStopPending. While stopForHalf is on and the flag is
// still set, fillTick would take the half-stop branch again.
void BeverageContainerSprite::resumeToAll() {
    rise = (fillHeight + startPositionY) / 2;
    schedule(engine::scheduleSelector(&BeverageContainerSprite::fillTick), kFastTickSeconds);
}

// A true drinkingActionStatus means paused, so a start made while paused is dropped, not
// postponed: clearing the flag later schedules nothing.
void BeverageContainerSprite::startDrinkingAction() {
    if (drinkingActionStatus || !firstLiquid) return;
    schedule(engine::scheduleSelector(&BeverageContainerSprite::drinkTick), kFastTickSeconds);
}

void BeverageContainerSprite::drinkTick(float) {
    if (drinkingActionStatus || !firstLiquid) return;
    drinkTicks += 1;
    firstLiquid->setPositionY(firstLiquid->getPositionY() - 1);
    if (twoLiquids && secondLiquid) secondLiquid->setPositionY(secondLiquid->getPositionY() - 1);

    // What the user floats on the liquid sinks and fades with it, and goes once the liquid
    // is down to its own height above the start.
    engine::Node* first = getChildByTag(kDrinkChildFirstTag);
    // Only the child with the first tag sets the height; if it is absent the height is 0 and the
    // others stay until the liquid is back at its start.
    const float firstHeight = first ? first->getContentSize().height : 0;
    const bool floatersGone = firstLiquid->getPositionY() <= startPositionY + firstHeight;
    for (int i = 0; i < kDrinkChildCount; ++i) {
        engine::Node* child = getChildByTag(kDrinkChildFirstTag + i);
        if (!child) continue;
        if (floatersGone) {
            child->removeFromParentAndCleanup(true);
            continue;
        }
        child->setPositionY(child->getPositionY() - 1);
        // Stopping at 1 keeps the subtraction from wrapping below zero. A child that is not a
        // Sprite sinks without fading.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getOpacity() > 1)
            sprite->setOpacity(static_cast<std::uint8_t>(sprite->getOpacity() - 1));
    }

    // The end needs the liquid strictly below its start: from 50 points above it that takes 51
    // ticks, about one second.
    if (firstLiquid->getPositionY() >= startPositionY) return;
    unschedule(engine::scheduleSelector(&BeverageContainerSprite::drinkTick));
    if (twoLiquids) {
        firstLiquid->removeFromParentAndCleanup(true);
        if (secondLiquid) secondLiquid->removeFromParentAndCleanup(true);
        // Removal may destroy the sprites, so the pointers are cleared, and the null checks then
        // turn fills and drinks into no-ops until setBeverage makes new liquids. A single liquid
        // stays in the clip.
        firstLiquid = nullptr;
        secondLiquid = nullptr;
    }
    // Last: the listener may take this node away.
    if (delegate) delegate->endToDrinkBeverage();
}

void BeverageContainerSprite::startBubbleFloatAction() {
    if (!firstLiquid) return;
    for (int i = 0; i < kBubbleCount; ++i) addBubble();
}

// Removing with cleanup also ends the bubbles' actions, so bubbleRose is not reached and no
// replacements appear. Any other child of the first liquid goes too.
void BeverageContainerSprite::stopAllBubbleFloatAction() {
    if (firstLiquid) firstLiquid->removeAllChildrenWithCleanup(true);
}

// Bubbles are children of the first liquid, so they use its coordinates and move with it. In a
// liquid of 300 by 200 a bubble starts at most at x 310 and y 50, in whole points, and rises to y
// 195.
void BeverageContainerSprite::addBubble() {
    if (!firstLiquid) return;
    engine::Sprite* bubble = engine::Sprite::create(kBubblePicture);
    if (!bubble) return;
    const engine::Size liquid = firstLiquid->getContentSize();
    bubble->setScale(random01());
    const float x = std::trunc(random01() * liquid.width + random01() * 10);
    const float y = std::trunc(random01() * liquid.height * 0.2f + random01() * 10);
    bubble->setPosition(x, y);
    firstLiquid->addChild(bubble);
    // This local action hides the member of the same name. The spawn lasts as long as the longer
    // of its two random durations.
    engine::FiniteTimeAction* rise = engine::Spawn::create(
        {engine::ScaleTo::create(random01(), random01()),
         engine::MoveTo::create(random01(), engine::Point(x, liquid.height * 0.975f))});
    // The random delay keeps the bubbles out of step. The replacement is added before the fade, so
    // the number of rising bubbles holds while old ones vanish.
    bubble->runAction(engine::Sequence::create(
        {engine::DelayTime::create(random01()), rise,
         engine::CallFuncN::create(this, engine::callfuncNSelector(&BeverageContainerSprite::bubbleRose)),
         engine::FadeOut::create(random01()), engine::RemoveSelf::create()}));
}

void BeverageContainerSprite::bubbleRose(engine::Node*) { addBubble(); }

// Moves only the picture. The next fill tick puts it back at startPositionY + rise;
// setStartPositionY changes that baseline.
void BeverageContainerSprite::changeStartPosition(float y) {
    if (firstLiquid && clippingNode) firstLiquid->setPosition(clippingNode->getContentSize().width / 2, y);
}

// Shifts the visible window within the clip while the liquid keeps its place.
void BeverageContainerSprite::changeStencilPositionY(float y) {
    if (stencilSprite && clippingNode) stencilSprite->setPosition(clippingNode->getContentSize().width / 2, y);
}
