// A picture menu item that carries a lock flag: the cells of the decoration grids, which
// get a lock badge while their toppings are not bought.
#pragma once

#include "engine/ui/MenuItemImage.h"

class QBMenuLockItemImage : public engine::MenuItemImage {
public:
    // The three pictures (`disabled` may be null or empty), calling `selector` on `target`
    // when tapped; null when a picture cannot be loaded.
    static QBMenuLockItemImage* createLockItem(const char* normal, const char* selected,
                                               const char* disabled, engine::Ref* target,
                                               engine::SelMenuHandler selector);

    // Unlocks the cell.
    virtual void initSprite();

    bool isLocked = false;
};
