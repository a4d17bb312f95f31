// ChocolateLine: the line's Next look and picture folders.
#include "recipes/chocolate/ChocolateLine.h"

#include "foundation/QBUtilities.h"

#include <cstdio>

// At (320, 0) with anchor (0.95, 0.05), its menu at the layer's origin.
const NextButtonLook ChocolateLine::kNext = {
    "Chocolate/ui_next.png", "Chocolate/ui_next1.png", nullptr, {1.0f, 0}, {0, 0}, {0.95f, 0.05f}};

const char* ChocolateLine::chocolate(const char* file) { return QBUtilities::getChocolatePath(file); }
const char* ChocolateLine::uicommon(const char* file) { return QBUtilities::getUICommonPath(file); }

const char* ChocolateLine::chocolateNumbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return chocolate(name);
}
