// The natives of the Java class that reports album saves back to the game.

// Java side: class org.cakeshop.game.PubShareService declares
//     public static native void pictureDidSave(int result);
//     public static native void changeTotalMoney(int amount);
#pragma once

#include <jni.h>

// Forwards the result unchanged to WVSharers::pictureDidSave. Any thread; the store is
// written on the GL thread.
extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_PubShareService_pictureDidSave(
    JNIEnv* env, jclass cls, jint result);
// Has no effect.
extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_PubShareService_changeTotalMoney(
    JNIEnv* env, jclass cls, jint amount);
