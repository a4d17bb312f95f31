// MiniGameBaseLayer: the keypad switch and the two key handlers.
#include "minigames/MiniGameBaseLayer.h"

#include "jni/WVJniCalls.h"

bool MiniGameBaseLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void MiniGameBaseLayer::keyBackClicked() { showExitConfirmDlgJNI(); }

void MiniGameBaseLayer::keyMenuClicked() {}
