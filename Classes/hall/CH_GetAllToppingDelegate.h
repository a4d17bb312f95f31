// The listener of the topping-set dialog, told after the set is bought.
#pragma once

class CH_GetAllToppingDelegate {
public:
    // The set was paid for and its decoration key stored.
    virtual void didGetAllTopping() = 0;

protected:
    // Not deleted through this interface: listeners are never owned.
    ~CH_GetAllToppingDelegate() = default;
};
