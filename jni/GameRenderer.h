// Renderer initialisation, called by the Java renderer when its GL surface is created.

// Java side: class org.cakeshop.game.GameRenderer declares
//     public static native void nativeInit(int width, int height);
#pragma once

#include <jni.h>

// First call: sets the GL view's frame size (pixels), creates the application and runs it.
// Later calls (the GL context was re-created): rebuild the GL state, post
// "event_come_to_foreground" and restore the GL defaults; nothing else is reset.
void gameRendererInit(int width, int height);

extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_GameRenderer_nativeInit(JNIEnv* env,
                                                                               jclass cls,
                                                                               jint width,
                                                                               jint height);
