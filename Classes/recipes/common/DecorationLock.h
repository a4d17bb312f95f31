// The rule that keeps a picker's later cells closed until the cake's topping set (its
// decoration key in the settings store) has been bought.
#pragma once

class QBMenuLockItemImage;

class DecorationLock {
public:
    static constexpr int kBadgeTag = 4000;

    // Whether the topping set of cake type `cakeType` (1-based) has been bought.
    static bool setBought(int cakeType);
    // The lock badge on `cell`, and the cell marked locked, when the set is not bought and
    // `index` (0-based) is `first` or later.
    static void lockFrom(QBMenuLockItemImage* cell, int cakeType, int index, int first);
};
