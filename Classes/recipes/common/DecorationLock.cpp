// DecorationLock: the decoration key read, the lock badge put on.
#include "recipes/common/DecorationLock.h"

#include "engine/data/SettingsStore.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBUtilities.h"

// Ties a picker's locked cells to one stored flag, the cake's decoration key. lockFrom asks
// setBought for each cell in the closed range; an unknown cake counts as not bought, so its later
// cells stay locked.
bool DecorationLock::setBought(int cakeType) {
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(cakeType - 1);
    return cake && engine::SettingsStore::instance().getBoolForKey(cake->getDecorationKeyName().c_str(), false);
}

void DecorationLock::lockFrom(QBMenuLockItemImage* cell, int cakeType, int index, int first) {
    // With `first` at 4, cells 0 to 3 stay open and cells from 4 on are locked.
    if (!cell || index < first || setBought(cakeType)) return;
    QBUtilities::addLockOnNode(cell, kBadgeTag);
    cell->isLocked = true;
}
