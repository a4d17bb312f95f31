// Listener of a BeverageContainerSprite: told when a fill, a second fill or a drink ends.
#pragma once

class BeverageContainerSpriteDelegate {
public:
    virtual void didAllBeverageFillInComplete() = 0;
    virtual void endToFirstBeverageFillIn() = 0;
    virtual void endToSecendBeverageFillIn() = 0;
    virtual void endToDrinkBeverage() = 0;
    virtual void pauseToHalfCoffee() {}

protected:
    // Never deleted through the interface: the scene that implements it owns itself.
    ~BeverageContainerSpriteDelegate() = default;
};
