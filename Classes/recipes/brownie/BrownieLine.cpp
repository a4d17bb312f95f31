// BrownieLine: the line's Next look and picture folders.
#include "recipes/brownie/BrownieLine.h"

#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"

// At (320, 0) with anchor (0.95, 0.05), its menu at the layer's origin.
const NextButtonLook BrownieLine::kNext = {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr,
                                           {1.0f, 0}, {0, 0}, {0.95f, 0.05f}};

const char* BrownieLine::brownie(const char* file) { return QBUtilities::getBrowniePath(file); }
const char* BrownieLine::uicommon(const char* file) { return QBUtilities::getUICommonPath(file); }

KRPourOutAccelerateSprite* BrownieLine::pourContainer(const char* picture, KRPourOutAccelerateSpriteDelegate* delegate,
                                                      float pourAngle) {
    KRPourOutAccelerateSprite* container = KRPourOutAccelerateSprite::spriteWithFileName(picture);
    if (!container) return nullptr;
    container->setDelegate(delegate);
    container->setPourOutAngleRange(0, pourAngle, 0);
    // Off before it enters the scene, so that it never takes the one tilt listener from an
    // armed container.
    container->setTouchEnabled(false);
    container->setAccelerometerEnabled(false);
    return container;
}
