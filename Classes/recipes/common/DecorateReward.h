// The end of a decorate step: the cake's coin reward paid through the tool bar while the
// finish dialog waits invisible over the scene, and the dialog popped in once the purse
// holds the target. The step polls the purse with its own selector.
#pragma once

class CH_FinishGetCoinsDialog;
class CH_FinishGetCoinsDialogDelegate;

class DecorateReward {
public:
    // The coins the cake being made pays (its materials' price).
    static int rewardOfCurrentCake();
    // "My_Coins" now plus `reward`.
    static int targetAfter(int reward);
    static bool purseReached(int target);
    // The finish dialog for `delegate` on the running scene at z 50 with its panel
    // transparent; null when it cannot be made.
    static CH_FinishGetCoinsDialog* openHiddenDialog(CH_FinishGetCoinsDialogDelegate* delegate);
    // The panel pops in from 0.3, the backdrop dims to 150, and the dialog's delayed ad is
    // scheduled.
    static void revealDialog(CH_FinishGetCoinsDialog* dialog);
};
