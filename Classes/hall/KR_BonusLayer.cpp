// KR_BonusLayer: the rising boxes, the pick, the opening with the payment and the record of
// the bonus, the other prizes, and the pop-up's exit.
#include "hall/KR_BonusLayer.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Runs one bonus pop-up as a chain of callbacks. create builds the layer and calls InitBox, whose
// slide ends in enableBoxes; a tap goes to OpenBox, then on through boxMoveEnd, boxOpenEnd,
// addCoinsMoveEnd and removeSelf, each called at the end of the animation before it. chosenTag is
// the state these steps share: 0 means no box picked yet, and later it tells which box to skip
// when the other prizes are shown. The prize is drawn once in OpenBox, and the pictures and the
// payment after it read that one value.
constexpr const char* kStartKey = "SANDBOX_BONUS_PRE_SAVE_TIME";

const char* bonus(const char* file) { return QBUtilities::getBonusPath(file); }

// The opened box's picture for a prize.
const char* boxPictureFor(int prize) {
    // The default serves 50. addCoinsMoveEnd pairs the same pictures with the same prizes by hand,
    // so a change here has to be made there too.
    switch (prize) {
        case 10: return "box2.png";
        case 30: return "box3.png";
        default: return "box4.png";
    }
}

}  // namespace

// The array must exist before InitBox fills it, and init must have made boxLayer before InitBox
// adds the menu to it. On failure the reference from new is dropped at once; on success
// autorelease hands it over.
KR_BonusLayer* KR_BonusLayer::create() {
    auto* layer = new KR_BonusLayer();
    layer->boxItems = engine::Array::create();
    if (!layer->boxItems || !layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->boxCount = 3;
    layer->InitBox();
    layer->autorelease();
    return layer;
}

bool KR_BonusLayer::init() {
    WVAD::showAD(false);
    if (!engine::Layer::init()) return false;
    prize = 0;
    chosenTag = 0;
    // Scales the pixel offsets in boxOpenEnd: 20 units become 10 when the low-resolution pictures
    // are in use.
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;

    boxLayer = engine::Layer::create();
    popLayer = QBUI::QBPopLayer::create();
    if (!boxLayer || !popLayer) return false;
    popLayer->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToLeftbottom(popLayer, kSizeDevice);
    QBUtilities::scaleLayerToMiddleBottom(boxLayer, kSizeDevice);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float fit = QBUtilities::calculateFitScaleTimes(kSizeDevice);
    // The height is divided by the fit factor, so a window 1136 high at fit 2 gives 568; a fit of
    // zero or less skips the division. The layer starts fully transparent and fades to opacity
    // 150.
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, win.width,
                                                              fit > 0 ? win.height / fit : win.height)) {
        dim->setPosition(0, 0);
        popLayer->addChild(dim);
        dim->runAction(engine::FadeTo::create(0.3f, 150));
    }
    addChild(popLayer);
    addChild(boxLayer, 1);

    if (engine::Sprite* board = engine::Sprite::create(bonus("sbox.png"))) {
        board->setPosition(0.5f * W, 0.76f * H);
        boxLayer->addChild(board);
    }
    boxLayer->setScale(0.3f);
    // This growth and the slide started by InitBox run on the same node together: one changes only
    // the scale, the other only the position.
    boxLayer->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    return true;
}

void KR_BonusLayer::InitBox() {
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    // A box whose picture fails to load is left out, and the others keep their own places and
    // tags.
    for (int i = 0; i < boxCount; ++i) {
        engine::MenuItemImage* box = engine::MenuItemImage::create(
            bonus("box1.png"), bonus("box1.png"), bonus("box1.png"), this,
            engine::menuSelector(&KR_BonusLayer::OpenBox));
        if (!box) continue;
        // Three boxes stand at 0.25, 0.5 and 0.75 of the width; one box or two get their own
        // spacing below.
        float x = static_cast<float>(i + 1) * 0.25f * W;
        if (boxCount == 1) x = 0.5f * W;
        if (boxCount == 2) x = (i == 0 ? 0.3f : 0.7f) * W;
        box->setPosition(x, 0.3f * H);
        // Tags run from 10 to 12, so no box can have the 0 that chosenTag uses for no pick.
        box->setTag(kFirstBoxTag + i);
        box->setScale(0.6f);
        boxItems->addObject(box);
    }
    boxMenu = engine::Menu::createWithArray(boxItems.get());
    if (boxMenu) {
        boxMenu->setPosition(0, 0);
        boxLayer->addChild(boxMenu);
    }
    // Shut during the slide, so that no box can be picked while it is still moving; enableBoxes
    // opens them.
    for (const auto& object : boxItems->items()) static_cast<engine::MenuItem*>(object.get())->setEnabled(false);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float fit = QBUtilities::calculateFitScaleTimes(kSizeDevice);
    // Centres the scaled design width in the window: window 768, design width 320 and fit 2 give
    // 384 - 320 = 64. The layer starts one design height below its resting place.
    const float x = win.width / 2 - fit * W / 2;
    boxLayer->setPosition(x, -H);
    boxLayer->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, engine::Point(x, 0)),
        engine::CallFunc::create(this, engine::callfuncSelector(&KR_BonusLayer::enableBoxes))));
}

void KR_BonusLayer::enableBoxes() {
    // A box picked already keeps the others shut.
    if (chosenTag != 0) return;
    for (const auto& object : boxItems->items()) static_cast<engine::MenuItem*>(object.get())->setEnabled(true);
}

// Draws from 0 to b and throws away what lies below a. For 1 to 100 the remainder is taken by 101,
// and a 0 is drawn again.
int KR_BonusLayer::createRandomInt(int a, int b) {
    if (b < a) return a;
    const std::uint32_t range = static_cast<std::uint32_t>(b) + 1u;
    while (true) {
        const int r = static_cast<int>(engine::Random::arc4random() % range);
        if (r >= a && r <= b) return r;
    }
}

// The first bonus gives 10 for a draw up to 50 and otherwise 30, never 50. From the third on,
// draws 1 to 50 give 10, 51 to 80 give 30 and 81 to 100 give 50.
int KR_BonusLayer::prizeFor(int taken, int r) {
    if (taken == 1) return 50;  // the second bonus
    if (r <= 50) return 10;
    if (r <= 80 || taken == 0) return 30;
    return 50;
}

void KR_BonusLayer::OpenBox(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // One box per opening, even for two taps within a frame.
    if (!item || chosenTag != 0) return;
    // Set before anything else happens, since this value is what turns away a second tap and a
    // late enableBoxes.
    chosenTag = item->getTag();
    for (const auto& object : boxItems->items()) static_cast<engine::MenuItem*>(object.get())->setEnabled(false);

    // The animation plays on a separate sprite in the box's place. The menu stands at the origin
    // of boxLayer, so the item's position can be used unchanged.
    openedBox = engine::Sprite::create(bonus("box1.png"));
    if (!openedBox) return;
    openedBox->setPosition(item->getPosition());
    openedBox->setScale(0.6f);
    boxLayer->addChild(openedBox);
    item->setVisible(false);

    // The count still excludes this bonus; CountDownAgain raises it only after the payment.
    const int taken = engine::SettingsStore::instance().getIntegerForKey(gamekeys::kBonusTimes, 0);
    prize = prizeFor(taken, createRandomInt(1, 100));

    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;
    // Flight and growth share the same half second, and the box rests 0.2 s before it opens.
    openedBox->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5f, engine::Point(W / 2, H / 2)),
                              engine::ScaleTo::create(0.5f, 1.0f)),
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create(this, engine::callfuncSelector(&KR_BonusLayer::boxMoveEnd))));
}

// Two frames of 0.2 s each: the closed box, then the picture that belongs to the prize.
void KR_BonusLayer::boxMoveEnd() {
    engine::Animation* opening = engine::Animation::create();
    opening->addSpriteFrameWithFileName(bonus("box1.png"));
    opening->addSpriteFrameWithFileName(bonus(boxPictureFor(prize)));
    opening->setDelayPerUnit(0.2f);
    openedBox->runAction(engine::Sequence::create(
        engine::Animate::create(opening),
        engine::CallFunc::create(this, engine::callfuncSelector(&KR_BonusLayer::boxOpenEnd))));
}

// Shows the prize and pays it. The payment does not wait for the flight of the prize, so the coins
// are already credited while the picture is moving.
void KR_BonusLayer::boxOpenEnd() {
    const float u = unitScale;
    const engine::Size boxSize = openedBox->getContentSize();
    if (engine::Sprite* glow = engine::Sprite::create(bonus("guang.png"))) {
        glow->setPosition(boxSize.width / 2, boxSize.height / 2);
        glow->setOpacity(30);
        openedBox->addChild(glow);
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
    }

    const engine::Point boxAt = openedBox->getPosition();
    // The image digits have no content size of their own, so the prize adds no height.
    const float digitsHeight = 0;
    if (engine::Sprite* plus = engine::Sprite::create(bonus("jia.png"))) {
        plus->setAnchorPoint(engine::Point(0.5f, 0.5f));
        plus->setPosition(boxAt.x - 20 * u, boxAt.y);
        // Starts at nothing and grows to full size on its way up. The coin and the digits are
        // children, so they grow and move with the plus sign.
        plus->setScale(0);
        boxLayer->addChild(plus);
        const engine::Size ps = plus->getContentSize();
        if (engine::Sprite* coin = engine::Sprite::create(bonus("jb.png"))) {
            coin->setAnchorPoint(engine::Point(0, 0.5f));
            // The offset pulls the coin 16 scaled units back over the plus picture, closing the
            // gap between them.
            coin->setPosition(ps.width - 16 * u, ps.height / 2);
            plus->addChild(coin);
            if (KRImageLabelSprite* digits = KRImageLabelSprite::node()) {
                // Each digit character gets the picture named after it, so '3' is drawn with
                // "3.png".
                for (int d = 0; d <= 9; ++d) {
                    const std::string character(1, static_cast<char>('0' + d));
                    digits->mapTextWithImageName(character.c_str(), bonus((character + ".png").c_str()));
                }
                digits->setAnchorPoint(engine::Point(0, 0.5f));
                digits->setTextWithSpace(std::to_string(prize).c_str(), -8 * u, KRImageLabelSpriteFileTypeImage,
                                         KRImageLabelSpriteTextAlignmentLeft);
                digits->setPosition(coin->getPositionX() + coin->getContentSize().width - 20 * u,
                                    coin->getPositionY());
                plus->addChild(digits);
            }
        }
        plus->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(0.5f, engine::Point(kSizeDevice.width / 2 - 50 * u,
                                                                               boxAt.y + boxSize.height / 2 + digitsHeight / 2)),
                                  engine::ScaleTo::create(0.5f, 1.0f)),
            engine::DelayTime::create(0.3f),
            engine::CallFunc::create(this, engine::callfuncSelector(&KR_BonusLayer::addCoinsMoveEnd))));
    }

    QBUtilities::setMyCoins(QBUtilities::getMyCoins() + prize);
    // Recorded right after the payment, never before it.
    CountDownAgain();
}

// Both values are stored and flushed before the notification goes out, so a listener that reads
// them in its handler finds the new wait and the new count.
void KR_BonusLayer::CountDownAgain() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const int taken = store.getIntegerForKey(gamekeys::kBonusTimes, 0);
    store.setDoubleForKey(kStartKey, std::floor(engine::Clock::now()));
    store.setIntegerForKey(gamekeys::kBonusTimes, taken + 1);
    store.flush();
    engine::NotificationCenter::instance().postNotification(gamekeys::kBonusRefresh);
}

// Picks the pictures of the two prizes that were not won. A prize of 10 leaves box3 and box4, 30
// leaves box2 and box4, and 50 leaves box2 and box3.
void KR_BonusLayer::addCoinsMoveEnd() {
    const char* first = "box3.png";
    const char* second = "box4.png";
    if (prize == 30) first = "box2.png";
    if (prize == 50) {
        first = "box2.png";
        second = "box3.png";
    }
    // An odd draw swaps the two, so their order gives no hint of a fixed layout.
    if (engine::Random::lrand48() % 2 == 1) std::swap(first, second);
    for (const auto& object : boxItems->items()) {
        auto* box = static_cast<engine::MenuItemImage*>(object.get());
        if (box->getTag() == chosenTag) continue;
        // The boxes have been disabled since the pick, so the disabled picture is the one on show.
        // After the first unpicked box, the second picture takes over for the next.
        box->setDisabledImageFile(bonus(first));
        first = second;
    }
    boxLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f), engine::MoveTo::create(0.5f, engine::Point(0, kSizeDevice.height)),
        engine::CallFunc::create(this, engine::callfuncSelector(&KR_BonusLayer::removeSelf))));
}

void KR_BonusLayer::removeSelf() {
    // Removal can drop the last reference while this callback is still running; the guard holds
    // the object until the method returns.
    engine::KeepAlive keep(this);
    removeFromParentAndCleanup(true);
}
