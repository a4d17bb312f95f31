// CH_FinishGetCoinsDialog: the reward panel, the tutorial flags written at creation, and OK.
#include "hall/CH_FinishGetCoinsDialog.h"

#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/CH_FinishGetCoinsDialogDelegate.h"
#include "hall/HallDialogFrame.h"
#include "foundation/HallDigitLabels.h"

#include <string>

namespace {
// Builds the end-of-cake panel hidden and leaves showing it to the owner: init lays out the parts,
// stores the tutorial flags and reads the reward, while the backdrop starts at opacity 0 and the
// panel at scale 0. OK then uses up the materials, removes the dialog and tells the delegate, in
// that order. The materialsUsed flag is shared by OK and an owner that deducts earlier, so the
// stock is charged once whichever comes first. The reward is only displayed here; the purse is not
// written.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
// cakeType counts from 1 and the catalogue index from 0, so cakeType 1 gives index 0.
int currentCakeIndex() { return GameSharedService::getGameInstance()->cakeType - 1; }
// Written for the second level's tutorial, which nothing reads yet.
constexpr const char* kTipLevel2 = "Tip_Level_2";
}  // namespace

CH_FinishGetCoinsDialog* CH_FinishGetCoinsDialog::create(CH_FinishGetCoinsDialogDelegate* delegate) {
    return engine::createWith<CH_FinishGetCoinsDialog>(
        [delegate](CH_FinishGetCoinsDialog& dialog) { return dialog.init(delegate); });
}

bool CH_FinishGetCoinsDialog::init(CH_FinishGetCoinsDialogDelegate* delegate) {
    if (!engine::Layer::init()) return false;
    WVAD::showAD(false);
    hiResFactor = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float d = hiResFactor;
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;

    modalLayer = createHallModalLayer(kSizeDevice);
    if (!modalLayer) return false;
    finishDelegate = delegate;

    // Transparent until the reward has been counted.
    colorLayer = addHallDimLayer(modalLayer, kSizeDevice, 0);
    // The backdrop is required here because the decorate scenes use colorLayer directly.
    if (!colorLayer) return false;

    panelSprite = createHallPanel("ui_tck.png", engine::Point(0.5f * W, 0.5f * H));
    if (!panelSprite) return false;
    const engine::Size ps = panelSprite->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create(hall("ui_js_1.png"))) {
        title->setPosition(0.5f * ps.width, 0.8f * ps.height);
        panelSprite->addChild(title);
    }

    // The tutorial ends with the first cake, whether or not OK is pressed.
    const int level = store().getIntegerForKey(gamekeys::kLevel, 1);
    if (level == 1) store().setBoolForKey(gamekeys::kTipLevel1, true);
    if (level == 2) store().setBoolForKey(kTipLevel2, true);
    store().flush();

    awardCoins = QBUtilities::getMaterialsNeedCoinsByCakeIndex(currentCakeIndex());

    // Title, strip and digits are optional: a missing picture leaves out only its own part, and
    // awardCoins still holds the amount. The panel and OK are not, and init fails without them.
    if (engine::Sprite* strip = engine::Sprite::create(hall("ui_js_2.png"))) {
        strip->setPosition(0.5f * ps.width, 0.5f * ps.height);
        panelSprite->addChild(strip);
        if (KRImageLabelSprite* reward = createHallDigitLabel("ui_fstd_sz_%d.png", 1)) {
            reward->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The spacing follows the picture set: -4 with high-resolution images (d = 1), -2
            // otherwise (d = 0.5).
            reward->setTextWithSpace(std::to_string(awardCoins).c_str(), -4 * d,
                                     KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
            const engine::Size ss = strip->getContentSize();
            reward->setPosition(0.613f * ss.width, 0.5f * ss.height);
            strip->addChild(reward);
        }
    }
    engine::MenuItemImage* ok = engine::MenuItemImage::create(
        hall("ui_done_1.png"), hall("ui_done_2.png"), this,
        engine::menuSelector(&CH_FinishGetCoinsDialog::clickOkCallBack));
    if (!ok) return false;
    ok->setPosition(0.5f * ps.width, 0.2f * ps.height);
    addHallPanelMenu(panelSprite, ok);

    panelSprite->setScale(0);
    modalLayer->addChild(panelSprite);
    // Every early return of init lies above this line, so a failed init has attached nothing to
    // the dialog.
    addChild(modalLayer);
    return true;
}

void CH_FinishGetCoinsDialog::scheduleLoadCB() {
    scheduleOnce(engine::scheduleSelector(&CH_FinishGetCoinsDialog::loadCB), 0.8f);
}

void CH_FinishGetCoinsDialog::loadCB(float) { WVSpread::loadChartBoost(); }

void CH_FinishGetCoinsDialog::deduceTheMaterialsNum() {
    if (materialsUsed) return;
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(currentCakeIndex());
    // Leaves before the flag is set, so a call that finds no cake does not count as done and a
    // later call tries again.
    if (!cake) return;
    materialsUsed = true;
    if (cake->materials) {
        // In list order, a repeated material once per use.
        for (const auto& object : cake->materials->items()) {
            auto* material = dynamic_cast<CH_CakeMaterialInfo*>(object.get());
            if (!material) continue;
            // The count is read afresh for each use, so repeats add up: a material listed twice
            // with 3 owned goes 3, 2, 1. With 1 owned it goes to 0 and the second use is skipped.
            const int owned = store().getIntegerForKey(material->getKeyName(), 0);
            if (owned > 0) store().setIntegerForKey(material->getKeyName(), owned - 1);
        }
    }
    // Stored even for a cake without a material list.
    store().setBoolForKey(cake->getMakeKeyName(), true);
    // One flush: a process ended half-way keeps all of it or none.
    store().flush();
}

void CH_FinishGetCoinsDialog::clickOkCallBack(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    // Must come before the delegate is told, so that the next scene finds the stock and the make
    // key already stored.
    deduceTheMaterialsNum();
    // The removal may free the dialog: what the report needs is taken first.
    engine::KeepAlive keep(this);
    CH_FinishGetCoinsDialogDelegate* delegate = finishDelegate;
    removeFromParentAndCleanup(true);
    if (delegate) delegate->transitionNextScene();
}
