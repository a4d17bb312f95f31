// Native methods of the Java class org.cakeshop.game.EngineHost, resolved by name. They
// check every JNI result, never throw, and leave no Java exception pending.
#include "jni/EngineHost.h"

#include <jni.h>

#include <string>
#include <vector>

namespace {

// Reads the three parallel arrays of a touch event; false when any is missing or they
// differ in length.
bool readTouchPoints(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
                     std::vector<engine::RawTouch>& out) {
    if (!ids || !xs || !ys) return false;
    jsize n = env->GetArrayLength(ids);
    // The length of ids sets n, and the other two arrays must match it, so two ids with three xs
    // are refused before anything is copied. An empty event counts as unreadable too.
    if (n <= 0 || env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) return false;
    std::vector<jint> idValues(static_cast<std::size_t>(n));
    std::vector<jfloat> xValues(idValues.size());
    std::vector<jfloat> yValues(idValues.size());
    // The region calls copy into native vectors, so no return path has array elements to release.
    // The equal lengths checked above keep all three copies in bounds.
    env->GetIntArrayRegion(ids, 0, n, idValues.data());
    env->GetFloatArrayRegion(xs, 0, n, xValues.data());
    env->GetFloatArrayRegion(ys, 0, n, yValues.data());
    // An exception left pending would be thrown in Java as soon as the native method returned, so
    // it is cleared and the event is given up.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return false;
    }
    // The output is touched only after every read has succeeded; on false the caller's vector
    // keeps what it held.
    out.resize(idValues.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {idValues[i], xValues[i], yValues[i]};
    return true;
}

// The shared path of the four touch natives, which differ only in the phase they pass. An event
// that cannot be read is dropped whole: the host is not called, not even with the points that were
// readable.
void feedTouches(JNIEnv* env, HostTouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<engine::RawTouch> points;
    if (readTouchPoints(env, ids, xs, ys, points)) EngineHost::instance().touches(phase, points);
}

// False for a null string or when the VM cannot give its characters.
bool readString(JNIEnv* env, jstring text, std::string& out) {
    if (!text) return false;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The VM returns null here when it runs out of memory, usually with an OutOfMemoryError
    // pending that must not reach Java.
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        return false;
    }
    // The characters belong to the VM and are invalid after the release below, so the text is
    // copied first. They are modified UTF-8, in which U+0000 takes two non-zero bytes, so the copy
    // does not stop early at an embedded one.
    out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeSetPaths(JNIEnv* env, jclass, jstring assetRoot,
                                                                        jstring writablePath) {
    std::string assets;
    std::string writable;
    // Both strings are read before the host is told anything, so it is not given one path without
    // the other. An empty string passes here, unlike in nativeSaveFrame.
    if (!readString(env, assetRoot, assets) || !readString(env, writablePath, writable)) return;
    EngineHost::instance().setPaths(assets, writable);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeDrawFrame(JNIEnv*, jclass) {
    EngineHost::instance().drawFrame();
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeShowStartScreen(JNIEnv*, jclass, jint screen) {
    // Only the screens the host names; anything else leaves the start scene running.
    if (screen < 0 || screen > static_cast<jint>(EngineHost::kLastStartScreen)) return;
    // The cast is reached only with 0 to kLastStartScreen, both included. A screen numbered above
    // that constant is refused until the constant is raised.
    EngineHost::instance().showStartScreen(static_cast<EngineHost::StartScreen>(screen));
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeShowMiniGame(JNIEnv*, jclass, jint gameId) {
    EngineHost::instance().showMiniGame(static_cast<int>(gameId));
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeStepFrame(JNIEnv*, jclass, jdouble dt) {
    EngineHost::instance().stepFrame(dt);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeSurfaceChanged(JNIEnv*, jclass, jint width,
                                                                              jint height) {
    EngineHost::instance().surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeTouchesBegan(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    feedTouches(env, HostTouchPhase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeTouchesMoved(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    feedTouches(env, HostTouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeTouchesEnded(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    feedTouches(env, HostTouchPhase::Ended, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeTouchesCancelled(JNIEnv* env, jclass,
                                                                                jintArray ids, jfloatArray xs,
                                                                                jfloatArray ys) {
    // Cancelled stays a phase of its own instead of being folded into Ended:
    // EngineHostTouches::feed forgets the finger in both cases but reports each to a different
    // dispatcher method.
    feedTouches(env, HostTouchPhase::Cancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeKeyBack(JNIEnv*, jclass) {
    EngineHost::instance().keyBack();
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeKeyMenu(JNIEnv*, jclass) {
    EngineHost::instance().keyMenu();
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeAccelerometer(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                             jfloat z, jdouble timestamp) {
    EngineHost::instance().accelerate(x, y, z, timestamp);
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativePause(JNIEnv*, jclass) {
    EngineHost::instance().pause();
}

JNIEXPORT void JNICALL Java_org_cakeshop_game_EngineHost_nativeResume(JNIEnv*, jclass) {
    EngineHost::instance().resume();
}

JNIEXPORT jboolean JNICALL Java_org_cakeshop_game_EngineHost_nativeIsRunning(JNIEnv*, jclass) {
    return EngineHost::instance().isRunning() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_cakeshop_game_EngineHost_nativeReadFrame(JNIEnv* env, jclass, jintArray argb,
                                                                             jint width, jint height) {
    // The signs are checked before the casts below, because a negative jint turned into size_t
    // would become a huge count.
    if (!argb || width <= 0 || height <= 0) return JNI_FALSE;
    // Each side is widened before the multiplication: 50000 by 50000 is 2,500,000,000, which is
    // more than a 32-bit signed jint can hold.
    std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A longer array is accepted and only its first count entries are written; 100 by 50 needs at
    // least 5000. Since count is at most a Java array length, the later cast to jsize cannot
    // overflow.
    if (static_cast<std::size_t>(env->GetArrayLength(argb)) < count) return JNI_FALSE;
    // The host fills a native buffer first, so a failed read returns with the Java array
    // unchanged.
    std::vector<uint32_t> pixels(count);
    if (!EngineHost::instance().readFrame(pixels, width, height)) return JNI_FALSE;
    // jint and uint32_t have one size and alias; Java reads the same 0xAARRGGBB bits.
    env->SetIntArrayRegion(argb, 0, static_cast<jsize>(count), reinterpret_cast<const jint*>(pixels.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_org_cakeshop_game_EngineHost_nativeSaveFrame(JNIEnv* env, jclass, jstring path) {
    std::string file;
    // A null, unreadable or empty path ends here, before the host is asked to save anything.
    if (!readString(env, path, file) || file.empty()) return JNI_FALSE;
    return EngineHost::instance().saveFrame(file) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
