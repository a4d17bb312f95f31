// The picture families of a scene this game does not have, kept in two lists. Part of the
// support kit; no screen of the game uses it.
#pragma once

#include "foundation/QBItems.h"

#include <vector>

class QBResources {
public:
    // Created, with its lists filled, on the first call.
    static QBResources* shareResouces();
    // Destroys the one instance; the next shareResouces makes a new one.
    static void clearResources();

    const std::vector<QBItems>& getFirstItems() const { return firstItems; }
    const std::vector<QBItems>& getSecondItems() const { return secondItems; }

private:
    QBResources();

    std::vector<QBItems> firstItems;
    std::vector<QBItems> secondItems;
};
