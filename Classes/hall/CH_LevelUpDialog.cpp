// CH_LevelUpDialog: layout, buying a level, the celebration and the closing report.
#include "hall/CH_LevelUpDialog.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/HallDialogFrame.h"
#include "foundation/HallDigitLabels.h"
#include "foundation/GameNames.h"
#include "hall/KRLevelUpDialogDelegate.h"

#include <cmath>

namespace {

// Sells one level and reports the outcome to the delegate. init reads purse and level and builds
// the panel. A purchase stores the new level, pays, throws the panel away and plays a celebration
// on the same modal layer; closing plays a shrinking animation instead. Both paths end in
// removeAlert, run as the last action of their animation, where the success flag decides which
// report the listener gets.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// A picture on `parent` with an anchor, at a point; null when the picture is missing.
engine::Sprite* addPicture(engine::Node* parent, const char* file, engine::Point anchor,
                           engine::Point at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(hall(file));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// A digit label of `pattern` showing `value`, on `parent`.
KRImageLabelSprite* addDigits(engine::Node* parent, const char* pattern, int value, float space,
                              KRImageLabelSpriteTextAlignment alignment, engine::Point anchor,
                              engine::Point at, int z) {
    KRImageLabelSprite* label = createHallDigitLabel(pattern, 1);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setTextWithSpace(QBUtilities::convertIntToString(value).c_str(), space,
                            KRImageLabelSpriteFileTypeImage, alignment);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Makes a sprite only to measure it and never adds it to the scene. A missing picture gives 0, so
// a caller that divides by the result has to check it.
float pictureWidth(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(hall(file));
    return sprite ? sprite->getContentSize().width : 0;
}

float pictureHeight(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(hall(file));
    return sprite ? sprite->getContentSize().height : 0;
}

}  // namespace

CH_LevelUpDialog* CH_LevelUpDialog::create() { return engine::createObject<CH_LevelUpDialog>(); }

void CH_LevelUpDialog::onEnter() { engine::Layer::onEnter(); }

// Only the modal layer and the panel are required. The other parts may be missing, so dimLayer,
// closeItem, buyItem and finger can be null and are tested before use.
bool CH_LevelUpDialog::init() {
    if (!engine::Layer::init()) return false;
    designSize = kSizeDevice;
    setTouchEnabled(true);
    success = false;
    finger = nullptr;
    coins = QBUtilities::getMyCoins();
    level = store().getIntegerForKey(gamekeys::kLevel, 1);
    const float W = designSize.width;
    const float H = designSize.height;

    popLayer = createHallModalLayer(designSize);
    if (!popLayer) return false;
    addChild(popLayer);

    dimLayer = addHallDimLayer(popLayer, designSize, 150);

    panel = createHallPanel("ui_fstd_sjmb.png", engine::Point(0.5f * W, 0.45f * H));
    if (!panel) return false;
    popLayer->addChild(panel);
    const engine::Size ps = panel->getContentSize();

    closeItem = createHallCloseItem(ps, this, engine::menuSelector(&CH_LevelUpDialog::closeAlertCallback));
    if (closeItem) {
        if (engine::Menu* menu = engine::Menu::createWithItem(closeItem)) {
            menu->setPosition(0, 0);
            menu->setAnchorPoint(engine::Point(0, 0));
            panel->addChild(menu);
        }
    }

    // The panel bounces in over 0.4 s, from 0.6 to 1.1, 0.9 and then 1.0. The parts built below
    // are laid out in its content size, which the scale does not change.
    panel->setScale(0.6f);
    panel->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f),
                                               engine::ScaleTo::create(0.1f, 0.9f),
                                               engine::ScaleTo::create(0.1f, 1.0f)}));
    // The order matters: buildCake sets the price that buildBuyButton shows, and buildFinger
    // points at the button that buildBuyButton made.
    buildLevelRow();
    buildCake();
    buildBuyButton();
    // A store without a level also reads as level 1, so a new player gets the finger.
    if (level == 1) buildFinger();
    return true;
}

void CH_LevelUpDialog::buildLevelRow() {
    const float y = 616 * sizeScale;
    const float pw = panel->getContentSize().width;
    const auto left = engine::Point(0, 0.5f);
    const auto centre = engine::Point(0.5f, 0.5f);
    // The badge is anchored at its left edge, so position plus width is its right edge, and the
    // digits are centred 54 scaled units beyond it. At sizeScale 1, a badge 60 wide puts them at
    // 126 + 60 + 54 = 240.
    if (engine::Sprite* lv = addPicture(panel, "ui_fstd_lv_1.png", left,
                                        engine::Point(126 * sizeScale, y))) {
        addDigits(panel, "ui_fstd_lvsz_%d.png", level, -4 * sizeScale,
                  KRImageLabelSpriteTextAlignmentCenter, centre,
                  engine::Point(lv->getPositionX() + lv->getContentSize().width + 54 * sizeScale, y),
                  3);
    }
    engine::Sprite* arrow = addPicture(panel, "ui_fstd_lv_2.png", centre, engine::Point(pw / 2, y));
    // The arrow is anchored at its centre, so half its width is added to reach its right edge,
    // then a gap of 20 scaled units. Without the arrow the second badge starts at the panel's
    // middle.
    const float secondX = arrow ? arrow->getPositionX() + arrow->getContentSize().width / 2 +
                                      20 * sizeScale
                                : pw / 2;
    if (engine::Sprite* lv = addPicture(panel, "ui_fstd_lv_1.png", left, engine::Point(secondX, y))) {
        addDigits(panel, "ui_fstd_lvsz_%d.png", level + 1, -6 * sizeScale,
                  KRImageLabelSpriteTextAlignmentCenter, centre,
                  engine::Point(lv->getPositionX() + lv->getContentSize().width + 54 * sizeScale, y),
                  3);
    }
}

void CH_LevelUpDialog::buildCake() {
    // Set before the early returns below, so the button has its price even when the cake or its
    // picture is missing.
    price = QBUtilities::getLevelUpNeedCoins(level + 1);
    // The index counts from 0, so the current level is the index of the next level's cake: at
    // level 3 the price is for level 4 and the cake is index 3, the fourth.
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(level);
    if (!cake) return;
    engine::Sprite* image = engine::Sprite::create(hall(cake->getImageName().c_str()));
    if (!image) return;
    const engine::Size ps = panel->getContentSize();
    image->setPosition(ps.width / 2, ps.height / 2);
    panel->addChild(image);
    const engine::Size is = image->getContentSize();
    // Placed in the image's own space, above its top edge; the name hangs from near the bottom.
    // For an image 200 high, this picture's lower edge is at 220 and the name's upper edge at 20.
    addPicture(image, "ui_fstd_ul.png", engine::Point(0.5f, 0), engine::Point(is.width / 2, 1.1f * is.height));
    if (engine::Sprite* name = engine::Sprite::create(hall(cake->getNameImage().c_str()))) {
        name->setAnchorPoint(engine::Point(0.5f, 1));
        name->setPosition(is.width / 2, 0.1f * is.height);
        image->addChild(name);
    }
}

void CH_LevelUpDialog::buildBuyButton() {
    engine::Sprite* normal = engine::Sprite::create(hall("ui_fstd_an_3.png"));
    engine::Sprite* selected = engine::Sprite::create(hall("ui_fstd_an_3_1.png"));
    if (!normal || !selected) return;
    // Each face gets its own overlay as a child, so the overlay changes together with the face
    // when the button is pressed.
    addPicture(normal, "ui_fstd_an_4.png", engine::Point(0, 0), engine::Point(0, 0));
    addPicture(selected, "ui_fstd_an_5.png", engine::Point(0, 0), engine::Point(0, 0));
    buyItem = engine::MenuItemSprite::create(
        normal, selected, this, engine::menuSelector(&CH_LevelUpDialog::uplevelMenuCallback));
    if (!buyItem) return;
    buyItem->setPosition(panel->getContentSize().width / 2, 136 * sizeScale);
    if (engine::Menu* menu = engine::Menu::createWithItem(buyItem)) {
        menu->setPosition(0, 0);
        menu->setAnchorPoint(engine::Point(0, 0));
        panel->addChild(menu);
    }

    const engine::Size bs = buyItem->getContentSize();
    engine::Sprite* coin = addPicture(buyItem, "ui_fstd_gold.png", engine::Point(0.5f, 0.5f),
                                      engine::Point(0.4f * bs.width, 0.7f * bs.height), 2);
    // Keeps the price at the same height when the coin picture is missing.
    const float coinY = coin ? coin->getPositionY() : 0.7f * bs.height;
    KRImageLabelSprite* digits =
        addDigits(buyItem, "ui_fstd_sz_%d.png", price, 0, KRImageLabelSpriteTextAlignmentLeft,
                  engine::Point(0, 0.5f), engine::Point(bs.width / 2, coinY), 2);
    if (digits) {
        // Shrinks a long price to fit 90 scaled units, taking every glyph to be as wide as the
        // picture of the digit 1. At sizeScale 1 with glyphs 30 wide, five digits need 150 and get
        // scale 90 / 150 = 0.6; two digits would get 1.5 and are held at 1. No glyphs or a missing
        // picture gives 1 instead of a division by zero.
        const float glyphs = static_cast<float>(digits->getImageLabelCount());
        const float width = std::floor(pictureWidth("ui_fstd_sz_1.png"));
        float s = glyphs * width > 0 ? std::floor(90 * sizeScale) / (glyphs * width) : 1.0f;
        if (s > 1) s = 1.0f;
        digits->setScale(s);
    }
}

void CH_LevelUpDialog::buildFinger() {
    if (!buyItem) return;
    // Anchored at its top left corner, which is therefore the point that lands on the button and
    // the pivot of the rotation. The position is a placeholder until the button's point has been
    // converted below.
    finger = addPicture(panel, "ts_shouzhi1.png", engine::Point(0, 1), engine::Point(0, 0), 100);
    if (!finger) return;
    finger->setRotation(-30);
    const engine::Size bs = buyItem->getContentSize();
    // The point goes from the button's space to the world and back into the panel's. The panel
    // stands at scale 0.6 at this moment, and the two conversions cancel that out, so the finger
    // stays on the button during the bounce.
    finger->setPosition(panel->convertToNodeSpace(
        buyItem->convertToWorldSpace(engine::Point(0.4f * bs.width, 0.3f * bs.height))));
    engine::Animation* frames = engine::Animation::create();
    frames->addSpriteFrameWithFileName(hall("ts_shouzhi1.png"));
    frames->addSpriteFrameWithFileName(hall("ts_shouzhi2.png"));
    frames->setDelayPerUnit(0.2f);
    if (engine::Animate* animate = engine::Animate::create(frames))
        finger->runAction(engine::RepeatForever::create(animate));
}

void CH_LevelUpDialog::uplevelMenuCallback(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kMainButtonSound);
    // Read again because the purse may have changed while the dialog was open, for example after a
    // visit to the coins dialog opened below.
    coins = QBUtilities::getMyCoins();
    level = store().getIntegerForKey(gamekeys::kLevel, 1);
    // Nothing is stored on this path and the panel stays, so the player can try again. With a
    // price of 500, a purse of 499 ends here, while 700 goes on and leaves 200.
    if (coins < price) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        CH_CoinsNotEnoughDialog* notEnough = CH_CoinsNotEnoughDialog::create();
        if (running && notEnough) running->addChild(notEnough, 51);
        return;
    }
    // The level is stored first, so the purse's notification already shows it.
    store().setIntegerForKey(gamekeys::kLevel, level + 1);
    store().flush();
    QBUtilities::setMyCoins(coins - price);

    // The button whose handler is running is a child of this panel, so all pointers into the panel
    // are cleared before it goes. A null panel also makes playCloseAnimation do nothing, so no
    // closing animation can start during the celebration. popLayer and dimLayer are outside the
    // panel and remain.
    engine::Sprite* oldPanel = panel;
    panel = nullptr;
    buyItem = nullptr;
    closeItem = nullptr;
    finger = nullptr;
    oldPanel->removeFromParentAndCleanup(true);
    // Read by removeAlert when the celebration ends, so it must be set before the animation
    // starts.
    success = true;
    celebrate();
}

void CH_LevelUpDialog::celebrate() {
    const float W = designSize.width;
    const float H = designSize.height;
    celebrationLayer = engine::Layer::create();
    if (!celebrationLayer) return;
    celebrationLayer->setAnchorPoint(engine::Point(0, 0));
    celebrationLayer->setPosition(0, 0);
    popLayer->addChild(celebrationLayer, 10);

    const engine::Point middle(W / 2, H / 2);
    if (engine::Sprite* glow = addPicture(celebrationLayer, "ui_fstd_gs.png",
                                          engine::Point(0.5f, 0.5f), middle, 9))
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
    // The level member still holds the value from before the purchase, so level + 1 is the level
    // just stored.
    addDigits(celebrationLayer, "ui_fstd_sjsz_%d.png", level + 1, -22 * sizeScale,
              KRImageLabelSpriteTextAlignmentCenter, engine::Point(0, 0.5f), middle, 10);
    // Sits above the number with a small gap: for digits 100 high, their top is 50 above the
    // middle and this picture's lower edge 60 above it.
    addPicture(celebrationLayer, "ui_fstd_level_2.png", engine::Point(0.5f, 0),
               engine::Point(W / 2, middle.y + 0.6f * pictureHeight("ui_fstd_sjsz_1.png")), 9);

    if (dimLayer)
        dimLayer->runAction(engine::Sequence::create(
            {engine::DelayTime::create(2.3f), engine::FadeOut::create(0.2f)}));
    celebrationLayer->setPosition(0, -1.5f * H);
    // The layer rises from below the screen, rests and leaves at the top. The steps take 0.4 + 1.5
    // + 0.4 = 2.3 s, and removeAlert then closes the dialog without any input.
    celebrationLayer->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.4f, engine::Point(0, 0)), engine::DelayTime::create(1.5f),
         engine::MoveTo::create(0.4f, engine::Point(0, 1.5f * H)),
         engine::CallFunc::create(this, engine::callfuncSelector(&CH_LevelUpDialog::removeAlert))}));
}

void CH_LevelUpDialog::closeAlertCallback(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kMainButtonSound);
    // The dialog is removed and the listener told only when the animation has finished, not at the
    // click.
    playCloseAnimation(engine::callfuncSelector(&CH_LevelUpDialog::removeAlert));
}

void CH_LevelUpDialog::buyCoinsCallback(engine::Ref*) {
    // Uses the same animation as Close; only the function run at its end differs, and with it the
    // report to the listener.
    playCloseAnimation(engine::callfuncSelector(&CH_LevelUpDialog::removeAlertToBuyCoins));
}

void CH_LevelUpDialog::playCloseAnimation(engine::SelCallFunc done) {
    // After a purchase there is no panel: done is not called, and the celebration does the
    // closing.
    if (!panel) return;
    // Grows for 0.1 s, then shrinks and fades for 0.2 s. The other fades wait 0.1 s and last 0.2
    // s, so everything is gone at 0.3 s, when done runs.
    panel->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.1f),
         engine::Spawn::create({engine::ScaleTo::create(0.2f, 0.6f), engine::FadeOut::create(0.2f)}),
         engine::CallFunc::create(this, done)}));
    // Builds a new sequence on every call, since a running action keeps the state of a single node
    // and cannot be shared between targets.
    auto fadeLater = [] {
        return engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::FadeOut::create(0.2f)});
    };
    if (dimLayer) dimLayer->runAction(fadeLater());
    // The item sits inside a menu, so the loop below, which reaches only the panel's direct
    // children, would fade the menu but not the item.
    if (closeItem) closeItem->runAction(fadeLater());
    // Walks a copy of the list that holds its own references, so a change to the panel's children
    // cannot disturb the loop.
    for (const engine::RefPtr<engine::Node>& child : std::vector(panel->getChildren()))
        child->runAction(fadeLater());
}

void CH_LevelUpDialog::removeAlert() {
    if (!getParent()) return;  // already closed: the listener hears of it once
    // The removal may drop the last reference; what the report needs is copied first.
    engine::KeepAlive keep(this);
    KRLevelUpDialogDelegate* listener = delegate;
    // True only when the celebration led here; a plain close finds false and reports
    // closeUpLevelDialog.
    const bool bought = success;
    removeFromParentAndCleanup(true);
    if (!listener) return;
    if (bought)
        listener->upLevelSuccess();
    else
        listener->closeUpLevelDialog();
}

void CH_LevelUpDialog::removeAlertToBuyCoins() {
    if (!getParent()) return;
    engine::KeepAlive keep(this);
    KRLevelUpDialogDelegate* listener = delegate;
    const bool bought = success;
    removeFromParentAndCleanup(true);
    // Unlike removeAlert, this reports nothing at all when a level was bought.
    if (listener && !bought) listener->upLevelFailureToBuyCoins();
}
