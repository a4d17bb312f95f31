// CH_CommonTopToolBarLayer: layout of the bar, its buttons, the refresh and the coin award.
#include "hall/CH_CommonTopToolBarLayer.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSpriteFormated.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_AddCoinsTipLayer.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "hall/CH_LevelUpDialog.h"
#include "foundation/HallDigitLabels.h"
#include "foundation/GameNames.h"
#include "minigames/MiniGameMainPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws and runs the bar along the top of a scene: coin count, level panel, Back, Next and gift
// buttons. The layout is built once in init, and refreshToolBar later rewrites the numbers from
// the settings store when kTopBarRefresh is posted. An award runs from showCoinIncreaseAnimation
// through a wait to payAwardStep, which counts up in awardUnpaid and writes the purse only at the
// last step. Next and Back are passed on to the delegate, while the coin, level-up and gift
// buttons open their own dialogs or scene.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// Level 1 is the answer while no level has been stored, so a fresh game starts at the bottom.
int storedLevel() { return store().getIntegerForKey(gamekeys::kLevel, 1); }

// A menu at the origin holding one item, added to `parent`.
engine::Menu* addItemMenu(engine::Node* parent, engine::MenuItem* item, int z = 0) {
    // The menu is put at (0, 0) with a zero anchor so that the item's own position can be given
    // directly in the parent's coordinates. Returns null, with nothing added to the parent, when
    // the menu cannot be made.
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    menu->setPosition(0, 0);
    menu->setAnchorPoint(engine::Point(0, 0));
    parent->addChild(menu, z);
    return menu;
}

// The number of decimal digits; 0 counts as one digit.
int decimalDigits(int value) {
    // Widened before the absolute value is taken, because the smallest int has no positive
    // counterpart in int. A minus sign is not counted: 1234 and -1234 both go through three
    // divisions and give 4.
    long long v = std::llabs(static_cast<long long>(value));
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

CH_CommonTopToolBarLayer* CH_CommonTopToolBarLayer::create(CH_CommonTopToolBarDelegate* delegate,
                                                           bool showLevel, bool lowered,
                                                           bool noBack) {
    // The new object's own reference is handed to autorelease, so a caller must add the bar to a
    // parent or retain it to keep it. When init stops early the panels and buttons are not built,
    // which is why later methods test a part before they use it.
    auto* bar = new CH_CommonTopToolBarLayer(delegate, showLevel, lowered, noBack);
    bar->init();  // callers rely on a bar whatever init says
    bar->autorelease();
    return bar;
}

// Adds a lowered bar without a Back button to whatever scene is running, which then holds it. Null
// when no scene is running, so the result has to be tested.
CH_CommonTopToolBarLayer* CH_CommonTopToolBarLayer::addToRunningScene(CH_CommonTopToolBarDelegate* delegate,
                                                                      bool showLevel) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    CH_CommonTopToolBarLayer* bar = create(delegate, showLevel, true, true);
    running->addChild(bar, 2);
    return bar;
}

// The panel's position is in the space of its parent, a layer scaled to fit the window, so the
// parent does the conversion. Without a panel a default point comes back, which a caller cannot
// tell from a real position.
engine::Point CH_CommonTopToolBarLayer::getCoinPanelWorldPosition() const {
    if (!coinPanel || !coinPanel->getParent()) return engine::Point();
    return coinPanel->getParent()->convertToWorldSpace(coinPanel->getPosition());
}

void CH_CommonTopToolBarLayer::setLevelUpEnabled(bool enabled) {
    // Remembered even when there is no level-up item to switch, as on a bar built at the top
    // level.
    levelUpEnabled = enabled;
    // At the top level the item stays as the bar left it.
    if (storedLevel() >= 20) return;
    if (levelUpItem) levelUpItem->setEnabled(enabled);
}

CH_CommonTopToolBarLayer::CH_CommonTopToolBarLayer(CH_CommonTopToolBarDelegate* delegate,
                                                   bool showLevel, bool lowered, bool noBack)
    : showLevel(showLevel), noBack(noBack), lowered(lowered), delegate(delegate) {
    // Registered for the whole life of the object and not only while it is on screen, so a bar
    // whose scene lies under a pushed one still hears refreshes. The destructor must remove it, or
    // the centre would call a dead object.
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&CH_CommonTopToolBarLayer::refreshToolBar),
        gamekeys::kTopBarRefresh, nullptr);
}

CH_CommonTopToolBarLayer::~CH_CommonTopToolBarLayer() {
    engine::NotificationCenter::instance().removeObserver(this, gamekeys::kTopBarRefresh);
}

bool CH_CommonTopToolBarLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    designSize = kSizeDevice;
    // Offsets below are written for the high-resolution pictures and multiplied by this factor:
    // 100 * u is 100 with those pictures and 50 without.
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float W = designSize.width;
    const float H = designSize.height;
    const float u = unitScale;

    middleTopLayer = engine::Layer::create();
    rightTopLayer = engine::Layer::create();
    leftTopLayer = engine::Layer::create();
    if (!middleTopLayer || !rightTopLayer || !leftTopLayer) return false;
    QBUtilities::scaleLayerToMiddleTop(middleTopLayer, designSize);
    QBUtilities::scaleLayerToRightTop(rightTopLayer, designSize);
    QBUtilities::scaleLayerToLeftTop(leftTopLayer, designSize);
    fitScale = QBUtilities::calculateFitScaleTimes(designSize);
    addChild(middleTopLayer, 1);
    addChild(leftTopLayer, 1);
    addChild(rightTopLayer, 1);

    // The gift button, pulsing for ever 60 points below the top right corner.
    giftItem = engine::MenuItemImage::create(
        QBUtilities::getUICommonPath("ui_gift.png"), QBUtilities::getUICommonPath("ui_gift_1.png"),
        this, engine::menuSelector(&CH_CommonTopToolBarLayer::showMiniGames));
    if (giftItem) {
        if (engine::Menu* menu = engine::Menu::createWithItem(giftItem)) {
            const engine::Size size = giftItem->getContentSize();
            menu->setPosition(W - size.width / 2, H - size.height / 2 - 120 * sizeScale);
            rightTopLayer->addChild(menu, 10);
        }
        // Only the first round grows from 0.1, which makes the button pop in. Later rounds start
        // from the 1.0 the sequence ends on, and each takes 2.4 seconds: four steps of 0.1 and a
        // pause of 2.
        giftItem->setScale(0.1f);
        giftItem->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
             engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f),
             engine::DelayTime::create(2.0f)})));
        // A new bar silences what the scene it replaces left playing.
        engine::SoundEngine::getInstance()->stopAllEffects();
    }

    // The strip spans the window's width whatever the fit scale.
    float bgY = H;
    backgroundSprite = engine::Sprite::create(hall("ui_fstd.png"));
    if (backgroundSprite) {
        const engine::Size size = backgroundSprite->getContentSize();
        bgY = lowered ? H - 100 * u - size.height / 2 : H - size.height / 2;
        backgroundSprite->setPosition(W / 2, bgY);
        const float winWidth = engine::Director::getInstance()->getWinSize().width;
        // Divided by the fit scale because the parent layer is itself scaled by it. With a window
        // 1136 wide, a picture 1024 wide and a fit scale of 1.5, the factor is about 0.74, and
        // 1024 * 0.74 * 1.5 comes back to about 1136.
        if (size.width > 0) backgroundSprite->setScaleX((winWidth / size.width) / fitScale);
        // Made transparent rather than left out, since its height still decides bgY and with it
        // the place of everything else on the bar.
        if (noBack) backgroundSprite->setOpacity(0);
        middleTopLayer->addChild(backgroundSprite);
    }

    nextItem = engine::MenuItemImage::create(
        hall("ui_fstd_right_1.png"), hall("ui_fstd_right_2.png"), this,
        engine::menuSelector(&CH_CommonTopToolBarLayer::clickNext));
    if (nextItem) {
        nextItem->setPosition(W - nextItem->getContentSize().width, bgY);
        addItemMenu(rightTopLayer, nextItem);
    }

    if (!noBack) {
        backItem = engine::MenuItemImage::create(
            hall("ui_fstd_left_1.png"), hall("ui_fstd_left_2.png"), this,
            engine::menuSelector(&CH_CommonTopToolBarLayer::clickBack));
        if (backItem) {
            backItem->setPosition(backItem->getContentSize().width,
                                  nextItem ? nextItem->getPositionY() : bgY);
            addItemMenu(leftTopLayer, backItem);
        }
    }

    // The coin panel must come first: the level panel copies its vertical position.
    buildCoinPanel(bgY);
    buildLevelPanel();
    // The panel is built even when it is not wanted, so that setVisbleLeveUp can show it later
    // without building anything.
    if (levelPanel && !showLevel) levelPanel->setVisible(false);
    // Replaces only the horizontal position chosen in buildCoinPanel; the drop of 20 * u given
    // there to a bar without levels stays.
    if (coinPanel && !showLevel && !lowered) coinPanel->setPositionX(W / 2);
    return true;
}

void CH_CommonTopToolBarLayer::buildCoinPanel(float bgY) {
    const float W = designSize.width;
    const float u = unitScale;
    coinPanel = engine::Sprite::create(hall("ui_fstd_1.png"));
    if (!coinPanel) return;
    const engine::Size panel = coinPanel->getContentSize();
    engine::Point at;
    // A normal bar places the panel by the screen width, a lowered one by the panel's own width,
    // close to the left edge. Without a level panel either place moves 40 * u left and 20 * u
    // down.
    if (!lowered)
        at = showLevel ? engine::Point(0.3f * W, bgY) : engine::Point(0.3f * W - 40 * u, bgY - 20 * u);
    else
        at = showLevel ? engine::Point(0.8f * panel.width, bgY)
                       : engine::Point(0.8f * panel.width - 40 * u, bgY - 20 * u);
    coinPanel->setPosition(at);
    middleTopLayer->addChild(coinPanel);

    coinIcon = engine::Sprite::create(hall("ui_fstd_gold.png"));
    if (coinIcon) {
        coinIcon->setPosition(6 * u + coinIcon->getContentSize().width / 2, panel.height / 2);
        coinPanel->addChild(coinIcon);
    }

    coinLabel = QBUtilities::font_gk_number(KRImageLabelSpriteFileTypeImage,
                                            KRImageLabelSpriteTextAlignmentLeft, 0, 0);
    if (coinLabel) {
        // Anchored at its left edge, so the number starts right beside the coin icon and grows
        // only to the right.
        coinLabel->setAnchorPoint(engine::Point(0, 0.5f));
        coinLabel->setText(QBUtilities::convertIntToString(QBUtilities::getMyCoins()).c_str());
        if (coinIcon)
            coinLabel->setPosition(coinIcon->getPositionX() + coinIcon->getContentSize().width / 2,
                                   coinIcon->getPositionY());
        scaleCoinLabel(static_cast<int>(coinLabel->getImageLabelCount()));
        coinPanel->addChild(coinLabel);
    }

    engine::MenuItemImage* plus = engine::MenuItemImage::create(
        hall("ui_fstd_an_1.png"), hall("ui_fstd_an.png"), this,
        engine::menuSelector(&CH_CommonTopToolBarLayer::clickAddCoins));
    if (plus) {
        plus->setPosition(panel.width - plus->getContentSize().width / 2, panel.height / 2);
        addItemMenu(coinPanel, plus);
    }
}

void CH_CommonTopToolBarLayer::buildLevelPanel() {
    const float W = designSize.width;
    const float u = unitScale;
    levelPanel = engine::Sprite::create(hall("ui_fstd_1.png"));
    if (!levelPanel) return;
    levelPanel->setPosition(0.7f * W, coinPanel ? coinPanel->getPositionY() : designSize.height);
    middleTopLayer->addChild(levelPanel);

    const int level = storedLevel();
    // At the top level there is nothing left to buy, so the badge, number, button and price are
    // never made and their pointers must be tested wherever they are used.
    if (level >= gamekeys::kMaxLevel) {
        showMaxLevel();
        return;
    }
    const engine::Size panel = levelPanel->getContentSize();
    float badgeX = 0.25f * panel.width;
    if (engine::Sprite* badge = engine::Sprite::create(hall("ui_fstd_level_1.png"))) {
        badge->setAnchorPoint(engine::Point(0.5f, 0));
        badge->setPosition(badgeX, 0.65f * panel.height);
        levelPanel->addChild(badge);
    }
    levelLabel = createHallDigitLabel("ui_fstd_lvsz_%d.png", 1);
    if (levelLabel) {
        levelLabel->setAnchorPoint(engine::Point(0.5f, 1));
        levelLabel->setPosition(badgeX, 0.6f * panel.height);
        levelLabel->setTextWithSpace(QBUtilities::convertIntToString(level).c_str(), 0,
                                     KRImageLabelSpriteFileTypeImage,
                                     KRImageLabelSpriteTextAlignmentCenter);
        levelLabel->setScale(0.6f);
        levelPanel->addChild(levelLabel);
    }

    levelUpItem = engine::MenuItemImage::create(
        hall("ui_fstd_an_2.png"), hall("ui_fstd_an_2_1.png"), hall("ui_fstd_an_2.png"), this,
        engine::menuSelector(&CH_CommonTopToolBarLayer::clickLevelUp));
    if (!levelUpItem) return;
    const engine::Size item = levelUpItem->getContentSize();
    levelUpItem->setPosition(panel.width - item.width / 2, 0.45f * panel.height);
    addItemMenu(levelPanel, levelUpItem);

    levelUpLabel = engine::Label::create("Level Up", "Helvetica-Bold", 20 * u,
                                         engine::Size(118 * u, 22 * u),
                                         engine::TextHAlignment::Center,
                                         engine::TextVAlignment::Center);
    if (levelUpLabel) {
        levelUpLabel->setColor(engine::kBlack);
        levelUpLabel->setPosition(item.width / 2, item.height / 2 - 11 * u);
        levelUpItem->addChild(levelUpLabel);
    }
    if (engine::Sprite* coin = engine::Sprite::create(hall("ui_fstd_gold.png"))) {
        coin->setScale(0.5f);
        coin->setAnchorPoint(engine::Point(1, 0));
        coin->setPosition(0.4f * item.width, item.height / 2);
        levelUpItem->addChild(coin, 1, 100);
    }
    // The price is that of the next level: a player at level 3 sees the cost of level 4.
    priceLabel = engine::Label::create(
        QBUtilities::convertIntToString(QBUtilities::getLevelUpNeedCoins(level + 1)),
        "Helvetica-Bold", 30 * u, engine::Size(90 * u, 35 * u), engine::TextHAlignment::Center,
        engine::TextVAlignment::Bottom);
    if (priceLabel) {
        priceLabel->setColor(engine::kBlack);
        priceLabel->setAnchorPoint(engine::Point(0.5f, 0));
        priceLabel->setPosition(item.width / 2 + 20 * u, item.height / 2);
        levelUpItem->addChild(priceLabel, 1);
    }
}

// Puts two pictures side by side, the second starting 1 * u before the first one ends. It adds to
// the panel without clearing it, so the panel must be empty when this is called.
void CH_CommonTopToolBarLayer::showMaxLevel() {
    if (!levelPanel) return;
    const float u = unitScale;
    const float lh = levelPanel->getContentSize().height;
    engine::Sprite* first = engine::Sprite::create(hall("ui_levelmax_1.png"));
    float firstWidth = 0;
    if (first) {
        first->setAnchorPoint(engine::Point(0, 0.5f));
        first->setPosition(11 * u, lh / 2);
        firstWidth = first->getContentSize().width;
        levelPanel->addChild(first);
    }
    if (engine::Sprite* second = engine::Sprite::create(hall("ui_levelmax_2.png"))) {
        second->setAnchorPoint(engine::Point(0, 0.5f));
        second->setPosition(10 * u + firstWidth, lh / 2);
        levelPanel->addChild(second);
    }
}

// Shrinks the number to fit the room beside the icon. With a unit scale of 0.5 the room is 46; for
// digits 10 wide, six of them give 46 / 60, about 0.77, less 0.05 makes 0.72. Three digits would
// give 1.53, which is cut to 0.95 and ends at 0.9.
void CH_CommonTopToolBarLayer::scaleCoinLabel(int digits) {
    if (!coinLabel) return;
    float digitWidth = 0;
    if (engine::Sprite* digit = engine::Sprite::create(hall("ui_fstd_lvsz_1.png")))
        digitWidth = std::floor(digit->getContentSize().width);
    const float room = std::floor(92 * unitScale);
    const float denominator = static_cast<float>(std::max(digits, 1)) * digitWidth;
    // A missing digit picture leaves the width at 0; the 2.0 avoids dividing by it and then falls
    // under the same limit as a short number.
    float s = denominator > 0 ? room / denominator : 2.0f;
    if (s > 1) s = 0.95f;
    coinLabel->setScale(s - 0.05f);
}

void CH_CommonTopToolBarLayer::setNextItemVisble(bool visible) {
    nextVisible = visible;
    if (nextItem) nextItem->setVisible(visible);
}

void CH_CommonTopToolBarLayer::setMiniGameVisible(bool visible) {
    giftVisible = visible;
    if (giftItem) giftItem->setVisible(visible);
}

void CH_CommonTopToolBarLayer::setVisbleLeveUp(bool visible) {
    showLevel = visible;
    if (levelPanel) levelPanel->setVisible(visible);
    // With the level panel gone the coin panel takes the middle, as init does for a bar made
    // without levels. A lowered bar keeps its panel at the left.
    if (!visible && !lowered && coinPanel) coinPanel->setPositionX(designSize.width / 2);
}

void CH_CommonTopToolBarLayer::refreshToolBar(engine::Ref*) {
    // The part of a running award that is not yet stored is added, so the label counts up while
    // the purse in the store still holds the old sum.
    const int coins = QBUtilities::getMyCoins() + awardUnpaid;
    if (coinLabel) {
        coinLabel->setText(QBUtilities::convertIntToString(coins).c_str(), 0.3f);
        scaleCoinLabel(decimalDigits(coins));
    }
    // A hidden level panel keeps its old texts until a refresh runs with showLevel on.
    if (!showLevel) return;
    const int level = storedLevel();
    // At the top level there is no next level whose price could be asked for.
    if (level >= gamekeys::kMaxLevel) return;
    if (levelLabel)
        levelLabel->setTextWithSpace(QBUtilities::convertIntToString(level).c_str(), 0,
                                     KRImageLabelSpriteFileTypeImage,
                                     KRImageLabelSpriteTextAlignmentCenter);
    if (priceLabel)
        priceLabel->setString(
            QBUtilities::convertIntToString(QBUtilities::getLevelUpNeedCoins(level + 1)));
}

// --- the coin award ---------------------------------------------------------------------

void CH_CommonTopToolBarLayer::showCoinIncreaseAnimation(bool award) {
    // Passing false only records the flag; it neither starts an award nor stops one that is
    // running.
    coinAward = award;
    if (!award) return;
    const engine::Point centre(designSize.width / 2, designSize.height / 2);
    if (flyingCoin) {
        // A second award on one bar replaces the first coin rather than leaving it behind.
        flyingCoin->stopAllActions();
        flyingCoin->removeFromParentAndCleanup(true);
        flyingCoin = nullptr;
    }
    flyingCoin = engine::Sprite::create(hall("ui_fstd_gold.png"));
    if (flyingCoin) {
        flyingCoin->setPosition(centre);
        addChild(flyingCoin, 100);
        engine::Point target = centre;
        // The icon's position is in the coin panel's space while the flying coin is a child of the
        // bar, so it goes through world space. If either part is missing, the target stays at the
        // centre and the coin just blinks there.
        if (coinIcon && coinPanel)
            target = convertToNodeSpace(coinPanel->convertToWorldSpace(coinIcon->getPosition()));
        // The fade-in is started on its own so that it overlaps the next flight.
        engine::FiniteTimeAction* fadeIn = engine::CallFuncN::create(
            this, engine::callfuncNSelector(&CH_CommonTopToolBarLayer::startCoinFadeIn));
        // One round lasts 0.2 seconds, as Place and the callback take no time: fly, fade out, jump
        // back, start fading in. It never ends by itself; payAwardStep removes the coin with the
        // last payment.
        flyingCoin->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveTo::create(0.1f, target), engine::FadeOut::create(0.1f),
             engine::Place::create(centre), fadeIn})));
    }
    // A one-off wait, then the tick: the engine's scheduler does not honour a delay longer
    // than a frame-length interval.
    scheduleOnce(engine::scheduleSelector(&CH_CommonTopToolBarLayer::startAwardTicks), kAwardDelay);
}

void CH_CommonTopToolBarLayer::startAwardTicks(float) {
    // The first step is paid as soon as the wait is over. A reward of 0 or 1 is finished by it,
    // and then no tick is scheduled at all.
    if (!payAwardStep())
        schedule(engine::scheduleSelector(&CH_CommonTopToolBarLayer::awardTick), 1.0f / 60.0f);
}

void CH_CommonTopToolBarLayer::startCoinFadeIn(engine::Node* coin) {
    if (coin) coin->runAction(engine::FadeIn::create(0.1f));
}

int CH_CommonTopToolBarLayer::awardReward() const {
    // Worked out afresh at every step from the shared cakeType, which counts from 1 while the
    // lookup counts from 0. The cake type should therefore not change while an award is running.
    return QBUtilities::getMaterialsNeedCoinsByCakeIndex(
        GameSharedService::getGameInstance()->cakeType - 1);
}

bool CH_CommonTopToolBarLayer::isAwarding() const {
    // An award has two phases, the wait and the ticks, and counts as running in both.
    return isScheduled(engine::scheduleSelector(&CH_CommonTopToolBarLayer::startAwardTicks)) ||
           isScheduled(engine::scheduleSelector(&CH_CommonTopToolBarLayer::awardTick));
}

void CH_CommonTopToolBarLayer::awardTick(float) {
    // The tick has to stop with the last payment, otherwise each further frame would write the
    // store and call the delegate again.
    if (payAwardStep())
        unschedule(engine::scheduleSelector(&CH_CommonTopToolBarLayer::awardTick));
}

// Pays one step and returns true once the reward is complete. A reward of 100 goes in steps of 3:
// after 33 steps 99 are given, and the 34th is cut to the 1 that is left. A reward of 20 goes one
// coin at a time, in 20 steps. Until the last step nothing is stored, so a bar destroyed midway
// has paid nothing.
bool CH_CommonTopToolBarLayer::payAwardStep() {
    const int reward = awardReward();
    // At least one coin per tick, so that rewards below 30 end too; never past the reward.
    const int step = std::max(0, std::min(std::max(1, reward / 30), reward - rewardGiven));
    rewardGiven += step;
    awardUnpaid += step;
    if (rewardGiven < reward) {
        refreshToolBar();
        return false;
    }
    // The whole reward in one write, with what the scene keeps beside it, in one flush.
    store().setIntegerForKey(gamekeys::kCoins, QBUtilities::getMyCoins() + awardUnpaid);
    // Must be cleared before the refresh below, which adds it to the stored sum: a purse of 500
    // with a reward of 100 would otherwise show 700 instead of 600.
    awardUnpaid = 0;
    if (delegate) delegate->onToolBarAwardPaid();
    store().flush();
    refreshToolBar();
    if (flyingCoin) {
        flyingCoin->stopAllActions();
        flyingCoin->removeFromParentAndCleanup(true);
        flyingCoin = nullptr;
    }
    return true;
}

// --- buttons ------------------------------------------------------------------------------

void CH_CommonTopToolBarLayer::clickNext(engine::Ref*) {
    if (delegate) delegate->onToolBarClickNext();
}

void CH_CommonTopToolBarLayer::clickBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    if (delegate) delegate->onToolBarClickBack();
}

void CH_CommonTopToolBarLayer::clickAddCoins(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    CH_AddCoinsTipLayer* tip = CH_AddCoinsTipLayer::create();
    // Added to the running scene and not to the bar, at a high z-order, so that it lies over the
    // scene's other content.
    if (running && tip) running->addChild(tip, 50);
}

void CH_CommonTopToolBarLayer::clickLevelUp(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    CH_LevelUpDialog* dialog = CH_LevelUpDialog::create();
    if (running && dialog) {
        running->addChild(dialog, 50);
        // The dialog reports back to this bar, which handles a completed level-up in
        // upLevelSuccess.
        dialog->setLevelUpDialogDelegate(this);
    }
    if (delegate) delegate->onToolBarUpgradeLevel();
}

void CH_CommonTopToolBarLayer::showMiniGames(engine::Ref*) {
    // Effects are paused, not stopped, because the hub is pushed on top and the present scene
    // stays alive beneath it to be returned to.
    engine::SoundEngine::getInstance()->pauseAllEffects();
    if (engine::Scene* hub = MiniGameMainPage::scene(4, false))
        engine::Director::getInstance()->pushScene(hub);
}

void CH_CommonTopToolBarLayer::upLevelSuccess() {
    // Sent for a level-up to any level, so that scenes can update what depends on it. The rest of
    // the method matters only when the top level has been reached; below it, the number and price
    // on the bar are rewritten by refreshToolBar.
    engine::NotificationCenter::instance().postNotification(gamekeys::kLevelUpRefresh);
    if (storedLevel() < gamekeys::kMaxLevel || !levelPanel) return;
    levelPanel->removeAllChildrenWithCleanup(true);
    // Removing the children releases these objects, so the plain pointers to them must be cleared.
    // refreshToolBar and setLevelUpEnabled test them for null and would otherwise touch freed
    // memory.
    levelLabel = nullptr;
    priceLabel = nullptr;
    levelUpLabel = nullptr;
    levelUpItem = nullptr;
    showMaxLevel();
}
