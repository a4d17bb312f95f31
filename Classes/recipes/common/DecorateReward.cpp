// DecorateReward: the reward's target, the hidden finish dialog and its pop-in.
#include "recipes/common/DecorateReward.h"

#include "engine/actions/Actions.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"

namespace {
// The stored balance, or 0 before any coins were saved. It is read afresh on each call, so polling
// sees coins as soon as they are written.
int purse() { return engine::SettingsStore::instance().getIntegerForKey("My_Coins", 0); }
}  // namespace

int DecorateReward::rewardOfCurrentCake() {
    return QBUtilities::getMaterialsNeedCoinsByCakeIndex(GameSharedService::getGameInstance()->cakeType - 1);
}

// Take the target before the reward is paid: 120 coins and a reward of 30 give 150. Taken
// afterwards, it would count the reward twice and might not be reached.
int DecorateReward::targetAfter(int reward) { return purse() + reward; }

bool DecorateReward::purseReached(int target) { return purse() >= target; }

bool DecorateReward::rewardArrived(int target, const CH_CommonTopToolBarLayer* bar) {
    // A missing bar has no count to wait for, so the purse alone decides.
    return purseReached(target) && !(bar && bar->isAwarding());
}

void DecorateReward::keepWithReward(CH_FinishGetCoinsDialog* dialog) {
    if (dialog) dialog->deduceTheMaterialsNum();
}

CH_FinishGetCoinsDialog* DecorateReward::openHiddenDialog(CH_FinishGetCoinsDialogDelegate* delegate) {
    CH_FinishGetCoinsDialog* dialog = CH_FinishGetCoinsDialog::create(delegate);
    if (!dialog) return nullptr;
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(dialog, 50);
    // The panel's opacity goes to 0 on top of any hiding by the dialog itself; revealDialog has to
    // undo both.
    dialog->panelSprite->setOpacity(0);
    return dialog;
}

void DecorateReward::revealDialog(CH_FinishGetCoinsDialog* dialog) {
    if (!dialog) return;
    engine::Sprite* panel = dialog->panelSprite;
    // Opacity and scale are both restored before the action starts, as the panel may be hidden by
    // either.
    panel->setOpacity(255);
    panel->setScale(0.3f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    engine::LayerColor* dim = dialog->colorLayer;
    dim->setColor(engine::Color3B{0, 0, 0});
    // The fade runs from the current opacity, so it is set to 0 first for a full rise to 150.
    dim->setOpacity(0);
    dim->runAction(engine::FadeTo::create(0.3f, 150));
    dialog->scheduleLoadCB();
}
