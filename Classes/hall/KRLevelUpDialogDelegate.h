// The listener of the level-up dialog, told once when the dialog has closed.
#pragma once

class KRLevelUpDialogDelegate {
public:
    // A level was bought and the celebration has ended.
    virtual void upLevelSuccess() = 0;
    // Kept for listeners; no button of the dialog reports it.
    virtual void upLevelFailureToBuyCoins() = 0;
    // Closed without buying.
    virtual void closeUpLevelDialog() = 0;

protected:
    // Not deleted through this interface: listeners are never owned.
    ~KRLevelUpDialogDelegate() = default;
};
