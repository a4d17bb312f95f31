// The listener of the cake-finished dialog: the decorate scene, told after OK to open the
// line's display scene.
#pragma once

class CH_FinishGetCoinsDialogDelegate {
public:
    // OK was pressed: the materials are used up, the cake is marked made, the dialog is gone.
    virtual void transitionNextScene() = 0;

protected:
    // Not deleted through this interface: listeners are never owned.
    ~CH_FinishGetCoinsDialogDelegate() = default;
};
