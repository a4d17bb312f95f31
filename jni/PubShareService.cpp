// PubShareService natives.
#include "jni/PubShareService.h"

#include "foundation/WVSharers.h"

extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_PubShareService_pictureDidSave(
    JNIEnv*, jclass, jint result) {
    WVSharers::pictureDidSave(result);
}

// The empty body keeps the symbol Java resolves by name; without it a call would raise
// UnsatisfiedLinkError.
extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_PubShareService_changeTotalMoney(
    JNIEnv*, jclass, jint) {}
