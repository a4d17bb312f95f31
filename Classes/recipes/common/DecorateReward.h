// The end of a decorate step: the cake's coin reward paid through the tool bar while the
// finish dialog waits invisible over the scene, and the dialog popped in once the purse
// holds the target. The step polls rewardArrived with its own selector, and answers the
// bar's onToolBarAwardPaid with keepWithReward, so that the reward, the used materials and
// the make key reach the disk in one flush.
#pragma once

class CH_CommonTopToolBarLayer;
class CH_FinishGetCoinsDialog;
class CH_FinishGetCoinsDialogDelegate;

class DecorateReward {
public:
    // The coins the cake being made pays (its materials' price).
    static int rewardOfCurrentCake();
    // "My_Coins" now plus `reward`.
    static int targetAfter(int reward);
    // At or past the target: coins won in the hub during the count count too.
    static bool purseReached(int target);
    // The purse reached the target and the bar (when there is one) has ended its count, so
    // that OK never cuts the reward short.
    static bool rewardArrived(int target, const CH_CommonTopToolBarLayer* bar);
    // The bar has just put the whole reward in the purse: the dialog uses up the cake's
    // materials and marks it made in the same flush (OK then finds it done).
    static void keepWithReward(CH_FinishGetCoinsDialog* dialog);
    // The finish dialog for `delegate` on the running scene at z 50 with its panel
    // transparent; null when it cannot be made.
    static CH_FinishGetCoinsDialog* openHiddenDialog(CH_FinishGetCoinsDialogDelegate* delegate);
    // The panel pops in from 0.3, the backdrop dims to 150, and the dialog's delayed ad is
    // scheduled.
    static void revealDialog(CH_FinishGetCoinsDialog* dialog);
};
