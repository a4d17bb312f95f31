// BrownieLine: the line's Next look and picture folders.
#include "recipes/brownie/BrownieLine.h"

#include "foundation/QBUtilities.h"

// At (320, 0) with anchor (0.95, 0.05), its menu at the layer's origin.
const NextButtonLook BrownieLine::kNext = {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr,
                                           {1.0f, 0}, {0, 0}, {0.95f, 0.05f}};

const char* BrownieLine::brownie(const char* file) { return QBUtilities::getBrowniePath(file); }
const char* BrownieLine::uicommon(const char* file) { return QBUtilities::getUICommonPath(file); }
