// MiniGamePurchasePopLayer: the panel, its three buttons, and one spending of the price.
#include "minigames/MiniGamePurchasePopLayer.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <string>

namespace {

// Puts a priced offer over a scene and settles it once, by closing, spending coins or opening the
// hub. scene() stores the price and delegate before calling initInfo(), because the panel shows
// the price and compares it with the purse. The three callbacks share the closing flag, so the
// first press wins. close() then removes the whole node made by scene(), not just this layer.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }

// `value` in the digits of `prefix`, centred on (x, y) of `parent`.
MiniGameImageLabelSprite* addNumber(engine::Node* parent, const char* prefix, int value, float x, float y) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(prefix);
    // The temporary string lives until the call ends, so its characters are valid only during the
    // call.
    label->setTextWithSpace(std::to_string(value).c_str(), 0, MiniGameImageLabelSpriteFileTypeImage,
                            MiniGameImageLabelSpriteTextAlignmentCenter);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

// When the pop-up cannot be built, the node still comes back, just without one.
engine::Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    engine::Scene* node = engine::Scene::create();
    if (MiniGamePurchasePopLayer* pop = create()) {
        node->addChild(pop, 1);
        pop->price = price;
        pop->purchaseDelegate = delegate;
        pop->initInfo();
    }
    return node;
}

MiniGamePurchasePopLayer* MiniGamePurchasePopLayer::create() { return engine::createObject<MiniGamePurchasePopLayer>(); }

bool MiniGamePurchasePopLayer::init() {
    if (!engine::Layer::init()) return false;
    // Read once: the purse label, the unlock test and the sum written back all use this value, so
    // the stored count must not change while the pop-up is open.
    purseCoins = engine::SettingsStore::instance().getIntegerForKey(gamekeys::kCoins, 0);
    dimLayer = MINIGAMEUI::MiniGamePopLayer::create();
    if (!dimLayer) return false;
    // A touch must not remove the dimming layer by itself, since the pop-up's node would stay
    // behind; closing goes through close().
    dimLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(dimLayer, kMiniGameSizeDevice);
    addChild(dimLayer);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    const engine::Size design = kMiniGameSizeDevice;
    engine::Sprite* panel = engine::Sprite::create(ui("mb.png"));
    if (!panel) return;
    const engine::Size p = panel->getContentSize();
    panel->setPosition(design.width / 2, design.height / 2);
    if (engine::Sprite* title = engine::Sprite::create(ui("ZI2.png"))) {
        title->setPosition(p.width / 2, 0.84f * p.height);
        panel->addChild(title);
    }
    if (engine::Sprite* bar = engine::Sprite::create(ui("tiao1.png"))) {
        bar->setPosition(p.width / 2, 0.76f * p.height);
        panel->addChild(bar);
        const engine::Size b = bar->getContentSize();
        purseLabel = addNumber(bar, "hs_", purseCoins, 0.55f * b.width, 0.2f * b.height);
    }
    if (engine::Sprite* ask = engine::Sprite::create(ui("ZI1.png"))) {
        ask->setPosition(p.width / 2, 0.58f * p.height);
        panel->addChild(ask);
        const engine::Size a = ask->getContentSize();
        priceLabel = addNumber(ask, "time_", price, 0.65f * a.width, 0.54f * a.height);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu);
    if (engine::MenuItemImage* item = engine::MenuItemImage::create(
            ui("x1.png"), ui("x2.png"), this, engine::menuSelector(&MiniGamePurchasePopLayer::closeCallback))) {
        const engine::Size s = item->getContentSize();
        // Sets the item into the panel's top right corner: on a 300 by 200 panel, a 40 by 40 item
        // is centred at (280, 180).
        item->setPosition(p.width - s.width / 2, p.height - s.height / 2);
        menu->addChild(item);
        closeItem = item;
    }
    if (engine::MenuItemImage* item = engine::MenuItemImage::create(
            ui("play1.png"), ui("play2.png"), this, engine::menuSelector(&MiniGamePurchasePopLayer::playCallback))) {
        item->setPosition(p.width / 2, 0.4f * p.height);
        menu->addChild(item);
        playItem = item;
    }
    // The third picture is the one shown while the item is disabled.
    if (engine::MenuItemImage* item =
            engine::MenuItemImage::create(ui("unlock1.png"), ui("unlock2.png"), ui("unlock3.png"), this,
                                          engine::menuSelector(&MiniGamePurchasePopLayer::unlockCallback))) {
        item->setPosition(p.width / 2, 0.2f * p.height);
        // An exact match is enough: at a price of 100, a purse of 100 enables the item and 99 does
        // not.
        item->setEnabled(purseCoins >= price);
        menu->addChild(item);
        unlockItem = item;
    }
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.3f, 1));
    // The panel hangs on the dimming layer so that it shares the design-size scaling set in
    // init().
    dimLayer->addChild(panel);
    dimLayer->setColor(engine::Color3B{0, 0, 0});
    // Starts fully opaque and eases in half a second to 150 of 255, about 59 percent, letting the
    // covered scene show through.
    dimLayer->setOpacity(255);
    dimLayer->runAction(engine::FadeTo::create(0.5f, 150));
}

void MiniGamePurchasePopLayer::close() {
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    // The parent is the node from scene(), so this layer goes with it; without a parent only the
    // click is heard.
    if (engine::Node* node = getParent()) node->removeFromParentAndCleanup(true);
}

void MiniGamePurchasePopLayer::closeCallback(engine::Ref*) {
    if (closing) return;
    closing = true;
    close();
}

void MiniGamePurchasePopLayer::unlockCallback(engine::Ref*) {
    // The purse is checked again because this public method can be called without going through
    // the disabled item.
    if (closing || purseCoins < price) return;
    closing = true;
    // The removal may free this pop-up: what the purchase needs is read first.
    const int coinsLeft = purseCoins - price;
    MiniGamePurchaseFinishedDelegate* delegate = purchaseDelegate;
    // Holds a reference to this object until the method returns, so it outlasts its own removal in
    // close().
    engine::KeepAlive keep(this);
    close();
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // Saved before the delegate is told, so a delegate that reads the purse finds the reduced sum:
    // 500 coins at a price of 200 leave 300.
    store.setIntegerForKey(gamekeys::kCoins, coinsLeft);
    store.flush();
    if (delegate) delegate->purchaseFinished(nullptr);
}

void MiniGamePurchasePopLayer::playCallback(engine::Ref*) {
    if (closing) return;
    closing = true;
    // The hub goes on top of the covered scene, and close() then takes the pop-up off that scene,
    // so it is gone on return. No coins are spent and the delegate is not called.
    engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(4, false));
    WVAD::logFlurryTimedEvent("MiniGames");
    WVAD::logFlurryEvent("MiniGamesToGetCoins");
    close();
}
