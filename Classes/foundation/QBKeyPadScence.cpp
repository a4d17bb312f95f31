// QBKeyPadScence: keypad switch and the two key handlers.
#include "foundation/QBKeyPadScence.h"

#include "engine/platform/Log.h"
#include "jni/WVJniCalls.h"

bool QBKeyPadScence::init() {
    if (!Layer::init()) return false;
    engine::log("~~~~~~~~~~~~~~~1");
    setKeypadEnabled(true);
    return true;
}

void QBKeyPadScence::keyBackClicked() {
    engine::log("~~~~~~~~~~~~~~~2");
    showExitConfirmDlgJNI();
}

void QBKeyPadScence::keyMenuClicked() {}
