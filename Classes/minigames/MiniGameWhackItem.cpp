// MiniGameWhackItem: rising, sinking, the hit and the points above it.
#include "minigames/MiniGameWhackItem.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/whackSelectState.h"

#include <string>

namespace {
// Drives one hole's item with timed actions whose callbacks move itemState on. An untapped item
// passes from goOut through nowUp and sinkNow to goIn and then sunk, which frees it for another
// wave. playHit breaks that chain, while showPoints runs a popup on a child node with actions of
// its own. hitFinished and popupFinished each raise a flag, and resetIfDone frees the item when
// both are up. The code here clears busy but never sets it, so marking an item as taken is left to
// the caller.
const char* path(const char* file) { return MiniGameUtil::getWhackBooPath(file); }
constexpr float kMoveSeconds = 0.3f;
constexpr float kHitStepSeconds = 0.1f;
}  // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const char* normal, const char* selected, const char* disabled,
                                                     engine::Ref* target, engine::SelMenuHandler selector) {
    return engine::createWith<MiniGameWhackItem>([&](MiniGameWhackItem& item) {
        if (!item.initWithNormalImage(normal, selected, disabled, target, selector)) return false;
        item.initSprite();
        return true;
    });
}

// Both done flags start true so that a hit which runs just one of its two parts does not wait for
// the other in resetIfDone.
void MiniGameWhackItem::initSprite() {
    itemState = kHidden;
    itemType = kNoWhackType;
    armoured = true;
    popupDone = true;
    fadeDone = true;
    busy = false;
}

// Takes a bare file name, as path() adds the folder. Both images change together, otherwise the
// old picture would show while the item is pressed.
void MiniGameWhackItem::showPicture(const char* file) {
    setNormalImage(engine::Sprite::create(path(file)));
    setSelectedImage(engine::Sprite::create(path(file)));
}

// itemType must be set before this call, because it decides the stay. At 20 seconds played a coin
// still stays 2 s, so its whole trip takes 0.3 + 2 + 0.3 = 2.6 s; from 21 on, or for a clock or
// bomb, it takes 2.1 s.
void MiniGameWhackItem::goOut(engine::Point by, int secondsPlayed) {
    setVisible(true);
    itemState = kMoving;
    const bool short_ = secondsPlayed > 20 || itemType == kWhackClock || itemType == kWhackBomb;
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kMoveSeconds, by), engine::ScaleTo::create(kMoveSeconds, 1.0f)}),
         engine::CallFuncN::create(this, engine::callfuncNSelector(&MiniGameWhackItem::nowUp)),
         engine::DelayTime::create(short_ ? 1.5f : 2.0f),
         engine::CallFuncN::create(this, engine::callfuncNSelector(&MiniGameWhackItem::sinkNow))}));
}

void MiniGameWhackItem::nowUp(engine::Node*) { itemState = kUp; }

// The sink is a fixed relative move of 140 x 0.5 = 70 down. It brings the item back to its place
// only if goOut was given a rise of the same 70; sunk does not restore the position.
void MiniGameWhackItem::sinkNow(engine::Node*) { goIn(engine::Point(0, dynamicValue(-kRise))); }

void MiniGameWhackItem::goIn(engine::Point by) {
    itemState = kMoving;
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(kMoveSeconds, by), engine::ScaleTo::create(kMoveSeconds, 0.0f)}),
         engine::CallFuncN::create(this, engine::callfuncNSelector(&MiniGameWhackItem::sunk))}));
}

void MiniGameWhackItem::sunk(engine::Node*) {
    itemState = kHidden;
    itemType = kNoWhackType;
    busy = false;
    setVisible(false);
}

void MiniGameWhackItem::playHit(bool bomb) {
    // Drops the rest of the rise, stay or sink. Without this, a pending sunk could hide the item
    // and clear its type in the middle of the hit. The popup is untouched, since its actions run
    // on another node.
    stopAllActions();
    itemState = kMoving;
    fadeDone = false;
    engine::FiniteTimeAction* grow = nullptr;
    if (bomb) {
        showPicture("boom.png");
        setScale(0);
        grow = engine::ScaleTo::create(kHitStepSeconds, 1.1f);
    } else {
        grow = engine::ScaleTo::create(kHitStepSeconds, 1.4f);
    }
    runAction(engine::Sequence::create(
        {grow, engine::ScaleTo::create(kHitStepSeconds, 1.0f), engine::FadeOut::create(kHitStepSeconds),
         engine::CallFuncN::create(this, engine::callfuncNSelector(&MiniGameWhackItem::hitFinished))}));
}

void MiniGameWhackItem::showPoints(int type, int points) {
    const engine::Size size = getContentSize();
    // A sprite without a picture, so that the popup can fade.
    engine::Sprite* popup = engine::Sprite::create();
    // Leaving before popupDone is cleared lets the item reset after the hit alone; clearing it
    // first would keep the item busy for good.
    if (!popup) return;
    popupDone = false;
    popupNode = popup;
    popup->setPosition(0, 0);
    addChild(popup, 10);
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    if (type == kWhackClock || type == kWhackBomb) {
        float jiaHeight = 0;
        if (engine::Sprite* clock = engine::Sprite::create(MiniGameUtil::getUICommonPath("clock.png"))) {
            clock->setScale(0.8f);
            clock->setPosition(size.width / 2 - clock->getContentSize().width / 2, 0.8f * size.height);
            popup->addChild(clock);
        }
        // The plus picture is loaded here just for its height, which lowers the left-aligned text
        // by half a character. If it is missing, the height stays 0.
        if (engine::Sprite* jia = engine::Sprite::create(path("jia.png"))) jiaHeight = jia->getContentSize().height;
        // A one-character string with its terminator: for d = 7 the key is "7" and the picture
        // "7.png".
        char key[2] = {0, 0};
        for (int d = 0; d <= 9; ++d) {
            key[0] = static_cast<char>('0' + d);
            label->mapTextWithImageName(key, path((std::string(key) + ".png").c_str()));
        }
        label->mapTextWithImageName("+", path("jia.png"));
        label->mapTextWithImageName("-", path("jian.png"));
        label->mapTextWithImageName("s", path("s.png"));
        // The text is fixed at 5 s for both types; points is not used in this branch.
        const std::string text = std::string(type == kWhackClock ? "+" : "-") + "5s";
        label->setTextWithSpace(text.c_str(), 0, MiniGameImageLabelSpriteFileTypeImage,
                                MiniGameImageLabelSpriteTextAlignmentLeft);
        label->setPosition(0.45f * size.width, 0.8f * size.height - jiaHeight / 2);
    } else {
        char key[2] = {0, 0};
        for (int d = 0; d <= 9; ++d) {
            key[0] = static_cast<char>('0' + d);
            label->mapTextWithImageName(key, path(("h_" + std::string(key) + ".png").c_str()));
        }
        label->setTextWithSpace(std::to_string(points).c_str(), 0, MiniGameImageLabelSpriteFileTypeImage,
                                MiniGameImageLabelSpriteTextAlignmentCenter);
        label->setPosition(size.width / 2, 0.8f * size.height);
    }
    popup->addChild(label);
    // Lasts 0.3 + 0.5 + 0.1 = 0.9 s against 0.3 s for the hit, so when both start together the
    // popup is the one that triggers the reset.
    popup->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kMoveSeconds, engine::Point(0, dynamicValue(70))), engine::DelayTime::create(0.5f),
         engine::FadeOut::create(0.1f),
         engine::CallFuncN::create(this, engine::callfuncNSelector(&MiniGameWhackItem::popupFinished))}));
}

void MiniGameWhackItem::hitFinished(engine::Node*) {
    fadeDone = true;
    resetIfDone();
}

void MiniGameWhackItem::popupFinished(engine::Node*) {
    popupDone = true;
    if (popupNode) popupNode->removeFromParentAndCleanup(true);
    popupNode = nullptr;
    resetIfDone();
}

// Called at the end of each part; the earlier call finds the other flag still down and does
// nothing. The hit cut the normal sink short and faded the item out, so place and opacity must be
// put back here, which sunk has no need to do.
void MiniGameWhackItem::resetIfDone() {
    if (!fadeDone || !popupDone) return;
    itemState = kHidden;
    setPosition(initPosition);
    setOpacity(255);
    itemType = kNoWhackType;
    busy = false;
    setVisible(false);
}
