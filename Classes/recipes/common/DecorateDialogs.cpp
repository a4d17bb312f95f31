// The stand-ins of the cake-finished and topping-set dialogs (built only while the hall's
// own dialogs are not in the tree).
#include "recipes/common/DecorateDialogs.h"

#ifdef CAKE_DECORATE_DIALOG_STAND_INS

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/CH_CoinsNotEnoughDialog.h"

#include <string>

namespace {

// Both dialogs leave their results in this one settings store: tip flags, material counts and the
// cake's make and decoration keys. A button's handler writes there before it calls the delegate,
// so whatever the delegate opens next can already read the new values.
engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
// cakeType counts from 1 while the cake list counts from 0, so type 3 gives index 2.
int currentCakeIndex() { return GameSharedService::getGameInstance()->cakeType - 1; }
// The screen's height in design points.
float screenHeight() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The window's height scaled to the design's width. With a design of 320 by 480, a window of
    // 640 by 1136 gives 320 * 1136 / 640 = 568. A window without width falls back to the design
    // height instead of dividing by zero.
    return window.width > 0 ? kSizeDevice.width * window.height / window.width : kSizeDevice.height;
}

// The modal layer and the panel both dialogs stand on; the panel at the design centre.
QBUI::QBPopLayer* addModalPanel(engine::Layer* dialog, engine::Sprite*& panel) {
    QBUI::QBPopLayer* modal = QBUI::QBPopLayer::create();
    panel = engine::Sprite::create(hall("ui_tck.png"));
    // Null makes the caller's init fail. On success the panel comes back placed but without a
    // parent, because each caller adds its dim layer to the modal first and the panel after it,
    // which keeps the panel drawn on top.
    if (!modal || !panel) return nullptr;
    modal->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToMiddleTop(modal, kSizeDevice);
    panel->setPosition(kSizeDevice.width / 2, kSizeDevice.height / 2);
    dialog->addChild(modal);
    return modal;
}

// Each button gets a menu of its own at the panel's origin, so `at` is read in the panel's
// coordinates and the button moves and scales with the panel.
engine::MenuItemImage* addPanelItem(engine::Sprite* panel, const char* normal, const char* pressed,
                                    engine::Ref* target, engine::SelMenuHandler selector,
                                    engine::Point at) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(hall(normal), hall(pressed), target, selector);
    if (!item) return nullptr;
    item->setPosition(at);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return item;
}

}  // namespace

// --- the cake-finished dialog -------------------------------------------------------------

CH_FinishGetCoinsDialog* CH_FinishGetCoinsDialog::create(CH_FinishGetCoinsDialogDelegate* delegate) {
    return engine::createWith<CH_FinishGetCoinsDialog>(
        [&](CH_FinishGetCoinsDialog& dialog) { return dialog.init(delegate); });
}

// Builds the dialog from back to front: modal layer, dim layer, panel. It is left unseen, since
// the dim layer has alpha 0 and the panel scale 0, until DecorateReward::revealDialog raises both.
bool CH_FinishGetCoinsDialog::init(CH_FinishGetCoinsDialogDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    finishDelegate = delegate;
    modalLayer = addModalPanel(this, panelSprite);
    if (!modalLayer) return false;
    colorLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kSizeDevice.width, screenHeight());
    if (!colorLayer) return false;
    // Lines the dim layer's top up with the design's top and lets the extra height hang below. At
    // a design height of 480 and a screen height of 568, y is -88.
    colorLayer->setPosition(0, kSizeDevice.height - screenHeight());
    modalLayer->addChild(colorLayer);
    const engine::Size panel = panelSprite->getContentSize();
    addPanelItem(panelSprite, "ui_done_1.png", "ui_done_2.png", this,
                 engine::menuSelector(&CH_FinishGetCoinsDialog::clickOkCallBack),
                 engine::Point(0.5f * panel.width, 0.2f * panel.height));

    // A store without "My_Level" counts as level 1, so a new player gets the first tip flag. From
    // level 3 on neither flag is touched.
    const int level = store().getIntegerForKey("My_Level", 1);
    if (level == 1) store().setBoolForKey("Tip_Level_1", true);
    if (level == 2) store().setBoolForKey("Tip_Level_2", true);
    store().flush();

    // Scale 0 hides the panel together with its OK button, whatever the opacity is.
    panelSprite->setScale(0);
    modalLayer->addChild(panelSprite);
    return true;
}

void CH_FinishGetCoinsDialog::scheduleLoadCB() {
    scheduleOnce(engine::scheduleSelector(&CH_FinishGetCoinsDialog::loadCB), 0.8f);
}

void CH_FinishGetCoinsDialog::loadCB(float) { WVSpread::loadChartBoost(); }

void CH_FinishGetCoinsDialog::deduceTheMaterialsNum() {
    // An index without a cake ends here, before any count or key is written.
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(currentCakeIndex());
    if (!cake) return;
    if (cake->materials) {
        for (const auto& item : cake->materials->snapshot()) {
            auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get());
            if (!material) continue;
            const std::string key = material->getKeyName();
            // The count is read again for each entry, so a material listed twice is taken twice: 3
            // owned become 2, then 1. With 1 owned the first entry leaves 0 and the second changes
            // nothing.
            const int owned = store().getIntegerForKey(key.c_str(), 0);
            if (owned > 0) {
                store().setIntegerForKey(key.c_str(), owned - 1);
                store().flush();
            }
        }
    }
    // Reached even when the cake has no material list or the player owns none of its materials:
    // the cake is marked as made in each of these cases.
    store().setBoolForKey(cake->getMakeKeyName().c_str(), true);
    store().flush();
}

// Uses up the materials and sets the make key first, then removes the dialog, and only then tells
// the delegate, so the step changes scene with the results already stored.
void CH_FinishGetCoinsDialog::clickOkCallBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    deduceTheMaterialsNum();
    // The delegate is read before the dialog lets go of itself.
    CH_FinishGetCoinsDialogDelegate* delegate = finishDelegate;
    removeFromParent();
    if (delegate) delegate->transitionNextScene();
}

// --- the topping-set dialog ---------------------------------------------------------------

CH_GetAllToppingDialog* CH_GetAllToppingDialog::create(CH_GetAllToppingDelegate* delegate) {
    return engine::createWith<CH_GetAllToppingDialog>(
        [&](CH_GetAllToppingDialog& dialog) { return dialog.init(delegate); });
}

// Sells the set for the price read here. Unlike the finish dialog, this one shows itself at once:
// its dim layer fades in and its panel grows as part of init.
bool CH_GetAllToppingDialog::init(CH_GetAllToppingDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    toppingDelegate = delegate;
    engine::Sprite* panel = nullptr;
    QBUI::QBPopLayer* modal = addModalPanel(this, panel);
    if (!modal) return false;
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kSizeDevice.width, screenHeight());
    // The dim layer is optional here; without it the dialog still opens, just with no darkened
    // backdrop.
    if (dim) {
        dim->setPosition(0, kSizeDevice.height - dim->getContentSize().height);
        modal->addChild(dim);
        dim->runAction(engine::FadeTo::create(0.3f, 150));
    }
    // The index is kept so that the purchase unlocks the same cake whose price was read, even if
    // cakeType changes while the dialog is open.
    cakeIndex = currentCakeIndex();
    if (CH_CakeInfo* cake = QBUtilities::getCakeByIndex(cakeIndex)) toppingPrice = cake->getDecorationCoinssNum();
    const engine::Size size = panel->getContentSize();
    addPanelItem(panel, "ui_get_1.png", "ui_get_2.png", this,
                 engine::menuSelector(&CH_GetAllToppingDialog::clickGetCoins),
                 engine::Point(0.5f * size.width, 0.2f * size.height));
    addPanelItem(panel, "ui_fstd_qx_1.png", "ui_fstd_qx_2.png", this,
                 engine::menuSelector(&CH_GetAllToppingDialog::clickClose),
                 engine::Point(0.8f * size.width, 0.8f * size.height));
    // The panel starts at 0.3 of its size and reaches full size in 0.2 s, inside the 0.3 s of the
    // backdrop's fade.
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    modal->addChild(panel);
    return true;
}

// Either sends the player to the coins dialog and leaves this one open, or takes the price, stores
// the decoration key, reports to the delegate and closes.
void CH_GetAllToppingDialog::clickGetCoins(engine::Ref*) {
    const int coins = QBUtilities::getMyCoins();
    // Coins equal to the price are enough: at a price of 50, a purse of 50 buys and ends at 0,
    // while 49 is refused.
    if (coins < toppingPrice) {
        engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
        // Added to the scene at z 51, one above the z 50 that DecorateReward gives the finish
        // dialog, and not to this dialog, which stays underneath for another try.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            if (CH_CoinsNotEnoughDialog* notEnough = CH_CoinsNotEnoughDialog::create())
                running->addChild(notEnough, 51);
        return;
    }
    QBUtilities::setMyCoins(coins - toppingPrice);
    if (CH_CakeInfo* cake = QBUtilities::getCakeByIndex(cakeIndex)) {
        store().setBoolForKey(cake->getDecorationKeyName().c_str(), true);
        store().flush();
    }
    // Called after the key is stored, so a delegate that asks DecorationLock::setBought already
    // gets true, and before clickClose removes this dialog.
    if (toppingDelegate) toppingDelegate->didGetAllTopping();
    // clickClose also plays the button sound, which is why the buying path plays none itself.
    clickClose();
}

void CH_GetAllToppingDialog::clickClose(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    removeFromParent();
}

#endif
