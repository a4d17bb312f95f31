// CH_GetAllToppingDialog: the price panel, buying the set and closing.
#include "hall/CH_GetAllToppingDialog.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/CH_GetAllToppingDelegate.h"
#include "hall/HallDialogFrame.h"
#include "foundation/HallDigitLabels.h"

#include <string>

namespace {
// Offers the current cake's topping set and turns coins into a stored decoration key. init fixes
// the cake and the price once; the buy handler compares that price with the purse as it stands at
// the click. Too few coins open another dialog above and leave this one open, while a purchase
// pays, stores the key, tells the delegate and goes out through the same clickClose as the Close
// button.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
}  // namespace

CH_GetAllToppingDialog* CH_GetAllToppingDialog::create(CH_GetAllToppingDelegate* delegate) {
    return engine::createWith<CH_GetAllToppingDialog>(
        [delegate](CH_GetAllToppingDialog& dialog) { return dialog.init(delegate); });
}

bool CH_GetAllToppingDialog::init(CH_GetAllToppingDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    hiResFactor = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float d = hiResFactor;
    toppingDelegate = delegate;
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;

    modalLayer = createHallModalLayer(kSizeDevice);
    if (!modalLayer) return false;

    // The backdrop starts transparent and fades to opacity 150 in 0.3 s; the dialog also works
    // without it.
    if (engine::LayerColor* dim = addHallDimLayer(modalLayer, kSizeDevice, 0))
        dim->runAction(engine::FadeTo::create(0.3f, 150));

    engine::Sprite* panel = createHallPanel("ui_tck.png", engine::Point(0.5f * W, 0.5f * H));
    if (!panel) return false;
    const engine::Size ps = panel->getContentSize();
    if (engine::Sprite* text = engine::Sprite::create(hall("ui_wz_1.png"))) {
        text->setPosition(0.5f * ps.width, 0.7f * ps.height);
        panel->addChild(text);
    }
    // Holds the height for the price even when the coin picture is missing. The coin is moved half
    // its width left of the centre and the price starts at the centre, so the two stand side by
    // side.
    float coinY = 0.48f * ps.height;
    if (engine::Sprite* coin = engine::Sprite::create(hall("ui_fstd_gold.png"))) {
        coin->setPosition(0.5f * ps.width - coin->getContentSize().width / 2, coinY);
        panel->addChild(coin);
        coinY = coin->getPositionY();
    }
    cakeIndex = GameSharedService::getGameInstance()->cakeType - 1;
    cakeInfo = QBUtilities::getCakeByIndex(cakeIndex);
    toppingPrice = cakeInfo ? cakeInfo->getDecorationCoinssNum() : 0;
    if (KRImageLabelSprite* price = createHallDigitLabel("ui_fstd_sz_%d.png", 1)) {
        price->setAnchorPoint(engine::Point(0, 0.5f));
        price->setTextWithSpace(std::to_string(toppingPrice).c_str(), -4 * d, KRImageLabelSpriteFileTypeImage,
                                KRImageLabelSpriteTextAlignmentLeft);
        price->setPosition(0.5f * ps.width, coinY);
        panel->addChild(price);
    }
    engine::MenuItemImage* buy = engine::MenuItemImage::create(
        hall("ui_get_1.png"), hall("ui_get_2.png"), this,
        engine::menuSelector(&CH_GetAllToppingDialog::clickGetCoins));
    engine::MenuItemImage* close =
        createHallCloseItem(ps, this, engine::menuSelector(&CH_GetAllToppingDialog::clickClose));
    // Both items are required: a modal panel without Close could be left only by buying.
    if (!buy || !close) return false;
    buy->setPosition(0.5f * ps.width, 0.2f * ps.height);
    addHallPanelMenu(panel, buy, close);

    popInHallPanel(panel);
    modalLayer->addChild(panel);
    // Attached last, after every early return, so a failed init leaves the dialog without
    // children.
    addChild(modalLayer);
    return true;
}

void CH_GetAllToppingDialog::clickGetCoins(engine::Ref*) {
    const int coins = QBUtilities::getMyCoins();
    // Exactly enough coins is a purchase: with a price of 300, a purse of 299 opens the other
    // dialog and a purse of 300 pays and is left at 0.
    if (coins < toppingPrice) {
        engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        CH_CoinsNotEnoughDialog* dialog = CH_CoinsNotEnoughDialog::create();
        // Added to the running scene, not to this dialog, which stays open beneath so the player
        // can press Buy again.
        if (running && dialog) running->addChild(dialog, 51);
        return;
    }
    QBUtilities::setMyCoins(coins - toppingPrice);
    if (cakeInfo) {
        engine::SettingsStore::instance().setBoolForKey(cakeInfo->getDecorationKeyName(), true);
        engine::SettingsStore::instance().flush();
    }
    // Told after the key is stored, so a listener that reads it sees the purchase, and before the
    // dialog leaves its parent.
    if (toppingDelegate) toppingDelegate->didGetAllTopping();
    // Also plays the click sound, which is why the purchase path plays none of its own.
    clickClose();
}

void CH_GetAllToppingDialog::clickClose(engine::Ref*) {
    // The parent may hold the last reference, so the dialog is kept until this method returns. The
    // hold ends here, so clickGetCoins must not touch a member after calling clickClose.
    engine::KeepAlive keep(this);
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    removeFromParentAndCleanup(true);
}
