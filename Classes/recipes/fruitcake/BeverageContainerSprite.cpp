// BeverageContainerSprite: the clipped liquid and its rise on a 0.04 s tick.
#include "recipes/fruitcake/BeverageContainerSprite.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/fruitcake/BeverageContainerSpriteDelegate.h"

#include <cmath>

BeverageContainerSprite* BeverageContainerSprite::createBeverage() {
    return engine::createObject<BeverageContainerSprite>();
}

bool BeverageContainerSprite::init() {
    if (!engine::Node::init()) return false;
    stopForHalf = false;
    halfStopPending = true;
    fillPaused = false;
    secondLiquid = nullptr;
    rise = 0;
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
    containerSprite->setPosition(own.width / 2, own.height / 2);
    setContentSize(own);
}

void BeverageContainerSprite::setStencil(const char* picture) {
    stencilSprite = StepPictures::sprite(picture);
    clippingNode = engine::ClippingNode::create(stencilSprite);
    if (!clippingNode) return;
    clippingNode->setAlphaThreshold(kStencilAlphaThreshold);
    clippingNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size container = containerSprite ? containerSprite->getContentSize() : engine::Size();
    clippingNode->setPosition(container.width / 2, container.height / 2);
    const engine::Size clip = stencilSprite->getContentSize();
    clippingNode->setContentSize(clip);
    addChild(clippingNode, 1);
    stencilSprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    stencilSprite->setPosition(clip.width / 2, clip.height / 2);
}

void BeverageContainerSprite::setBeverage(float startY, const char* picture, bool second) {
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
    if (!twoLiquids || !firstLiquid) return;
    secondLiquid = StepPictures::sprite(picture);
    secondLiquid->setAnchorPoint(engine::Point(0.5f, 0.5f));
    secondLiquid->setPosition(centreX, firstLiquid->getPositionY());
    secondLiquid->setOpacity(0);
    clippingNode->addChild(secondLiquid, 1);
    setContentSize(firstLiquid->getContentSize());
}

void BeverageContainerSprite::startFillFirstBeverageInContainer() {
    rise = (stopForHalf && !halfStopPending) ? (fillHeight + startPositionY) / 2 : 0;
    schedule(engine::scheduleSelector(&BeverageContainerSprite::fillTick), kFillTickSeconds);
}

float BeverageContainerSprite::riseTarget() const {
    return startPositionY > 0 ? startPositionY + fillHeight : fillHeight - startPositionY;
}

void BeverageContainerSprite::fillTick(float) {
    if (fillPaused || !firstLiquid) return;
    // One point a tick on this platform's 320-point design.
    rise += 1;
    firstLiquid->setPositionY(startPositionY + rise);
    const float target = riseTarget();
    const auto stopTicking = [this] { unschedule(engine::scheduleSelector(&BeverageContainerSprite::fillTick)); };

    if (twoLiquids) {
        if (rise >= target / 2) {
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
