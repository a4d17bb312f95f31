// MiniGameCardItem: the two turns and the pair's check.
#include "minigames/MiniGameCardItem.h"

#include "engine/actions/CallActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "minigames/MiniGameCardMemoryLayer.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Turns a memory card by squeezing its width to a fifth, changing the picture while it is narrow
// and widening it again; callbacks inside the action sequence move the state on. The second card
// of a pair holds a pointer to the first, compares the two when its own turn ends and, on a
// mismatch, charges the layer and sends both back. The layer reads `itemState` to decide which
// taps count, so the state has to follow every turn.
constexpr float kHalfTurn = 0.3f;
// The look counts as part of the turn: opening takes 0.3 + 0.3 + 0.5 = 1.1 s before the card is
// `kFaceUp`.
constexpr float kLookSeconds = 0.5f;
const char* backPicture() { return MiniGameUtil::getCardMemoryPath("p19.png"); }
}  // namespace

MiniGameCardItem* MiniGameCardItem::createCardItem(const char* normal, const char* selected, const char* disabled,
                                                   engine::Ref* target, engine::SelMenuHandler selector) {
    return engine::createWith<MiniGameCardItem>([&](MiniGameCardItem& card) {
        if (!card.initWithNormalImage(normal, selected, disabled, target, selector)) return false;
        card.initSprite();
        return true;
    });
}

void MiniGameCardItem::initSprite() {
    itemState = kFaceDown;
    prevCard = nullptr;
}

MiniGameCardMemoryLayer* MiniGameCardItem::game() const {
    // The card's parent is the menu and the menu's parent is the layer; null while either link is
    // absent.
    return getParent() ? dynamic_cast<MiniGameCardMemoryLayer*>(getParent()->getParent()) : nullptr;
}

void MiniGameCardItem::showFace(const char* file) {
    setNormalImageFile(file);
    setSelectedImageFile(file);
}

void MiniGameCardItem::showFront() {
    // Types count from 0 and files from 1: type 17 shows "p18.png", which leaves "p19.png" for the
    // back.
    showFace(MiniGameUtil::getCardMemoryPath(engine::String::createWithFormat("p%d.png", cardType + 1)->getCString()));
}

void MiniGameCardItem::showBack() { showFace(backPicture()); }

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* prev) {
    prevCard = prev;
    itemState = kTurning;
    runAction(engine::Sequence::create(engine::ScaleTo::create(kHalfTurn, 0.2f, 1),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&MiniGameCardItem::showFront)),
                                       engine::ScaleTo::create(kHalfTurn, 1, 1), engine::DelayTime::create(kLookSeconds),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&MiniGameCardItem::frontShown))));
}

void MiniGameCardItem::frontShown() {
    itemState = kFaceUp;
    // A first card has no `prevCard` and stays up, as does a match. Only the second card gets
    // further, so a mismatch costs one point, not two.
    if (!prevCard || prevCard->cardType == cardType) return;
    if (MiniGameCardMemoryLayer* layer = game()) layer->missedPair();
    prevCard->turnBack();
    turnBack();
}

void MiniGameCardItem::turnBack() {
    // Stays `kTurning` until `backShown`, so the layer refuses taps on this card meanwhile.
    itemState = kTurning;
    runAction(engine::Sequence::create(engine::ScaleTo::create(kHalfTurn, 0.2f, 1),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&MiniGameCardItem::showBack)),
                                       engine::ScaleTo::create(kHalfTurn, 1, 1),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&MiniGameCardItem::backShown))));
}

void MiniGameCardItem::backShown() { itemState = kFaceDown; }
