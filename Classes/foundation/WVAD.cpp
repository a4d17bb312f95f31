// WVAD: forwards to the bridge calls.
#include "foundation/WVAD.h"

#include "jni/WVJniCalls.h"

// Hands each ad or analytics request to one bridge call and keeps no state; the exceptions are
// cacheInterstritial, which does nothing, and showInmobi, which takes no argument and passes a
// fixed true.
void WVAD::loadAD() { loadADJNI(); }
void WVAD::showAD(bool show) { showADJNI(show); }
void WVAD::showInterstritial() { showADInterstritialJNI(); }
void WVAD::cacheInterstritial() {}
void WVAD::showInmobi() { showInmobiJNI(true); }
void WVAD::logFlurryEvent(const char* name) { logFlurryEventJNI(name); }
void WVAD::logFlurryTimedEvent(const char* name) { logFlurryTimedEventJNI(name); }
void WVAD::endFlurryTimedEvent(const char* name) { endFlurryTimedEventJNI(name); }
void WVAD::moveAdToBottom() { moveAdDownJNI(); }
void WVAD::moveAdToTop() { moveAdTopJNI(); }
void WVAD::removeAD() { removeADJNI(); }
