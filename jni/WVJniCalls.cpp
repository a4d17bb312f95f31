// The bridge calls: find the method, convert the arguments, call, clear what the call left
// pending, delete the local references.
#include "jni/WVJniCalls.h"

#include "jni/WVJniBridge.h"

namespace {

// A Java string made for one call, deleted after it.
class LocalString {
public:
    // A failed creation leaves value_ null with no exception pending, so callers must test get()
    // before passing the string on.
    LocalString(JNIEnv* env, const char* text) : env_(env) {
        value_ = env_->NewStringUTF(text ? text : "");
        if (!value_ && env_->ExceptionCheck()) env_->ExceptionClear();
    }
    // Deleting at once matters on a thread attached from native code, where local references are
    // otherwise kept until it detaches.
    ~LocalString() {
        if (value_) env_->DeleteLocalRef(value_);
    }
    // A copy would delete the same local reference a second time.
    LocalString(const LocalString&) = delete;
    LocalString& operator=(const LocalString&) = delete;

    jstring get() const { return value_; }

private:
    // A JNIEnv belongs to one thread, so the object must be created and destroyed on the same one.
    JNIEnv* env_;
    jstring value_ = nullptr;
};

// The arguments go through a C variadic call that JNI decodes by the signature, and the compiler
// does not check the two against each other. Callers therefore pass exact JNI types: "(Z)V" goes
// with a jboolean from toJava, "(I)V" with a jint.
template <class... Args>
void callVoid(const char* name, const char* signature, Args... args) {
    BridgeMethod m = findBridgeMethod(name, signature);
    // An empty result may carry a null env, so nothing may be called through it.
    if (!m) return;
    m.env->CallStaticVoidMethod(m.classRef, m.methodID, args...);
    clearBridgeException(m.env, name);
}

// Not built on callVoid, because the Java string can only be made once the lookup has supplied an
// env.
void callWithText(const char* name, const char* text) {
    BridgeMethod m = findBridgeMethod(name, "(Ljava/lang/String;)V");
    if (!m) return;
    LocalString value(m.env, text);
    // Without a string the call is skipped, so Java does not receive null in place of the text.
    if (!value.get()) return;
    m.env->CallStaticVoidMethod(m.classRef, m.methodID, value.get());
    clearBridgeException(m.env, name);
}

jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

// The names and signatures here must match the Java class exactly. A mismatch still compiles; at
// run time findBridgeMethod logs it and the call is skipped.
void loadADJNI() { callVoid("loadAD", "()V"); }
void showADInterstritialJNI() { callVoid("showADInterstritial", "()V"); }
void addToScreenJNI() { callVoid("addToScreen", "()V"); }
void openZolqUrlJNI() { callVoid("openZolqUrl", "()V"); }
void loadChartBoostJNI() { callVoid("loadChartBoost", "()V"); }
void showMoreAppJNI() { callVoid("showMoreApp", "()V"); }
void showLoadingIndicatorJNI() { callVoid("showLoadingIndicator", "()V"); }
void hideLoadingIndicatorJNI() { callVoid("hideLoadingIndicator", "()V"); }
void showExitConfirmDlgJNI() { callVoid("showExitConfirmDlg", "()V"); }
void moveAdDownJNI() { callVoid("moveAdDown", "()V"); }
void moveAdTopJNI() { callVoid("moveAdTop", "()V"); }
void removeADJNI() { callVoid("removeAD", "()V"); }
void showTJJNI() { callVoid("showTJ", "()V"); }
void loadInmobiJNI() { callVoid("loadInmobi", "()V"); }
void showPickPhotoWindowJNI() { callVoid("showPickPhotoWindow", "()V"); }

void showADJNI(bool show) { callVoid("showAD", "(Z)V", toJava(show)); }
void showInmobiJNI(bool show) { callVoid("showInmobi", "(Z)V", toJava(show)); }

void logFlurryEventJNI(const char* name) { callWithText("logFlurryEvent", name); }
void logFlurryTimedEventJNI(const char* name) { callWithText("logFlurryTimedEvent", name); }
void endFlurryTimedEventJNI(const char* name) { callWithText("endFlurryTimedEvent", name); }
void shareByEmailWithFileJNI(const char* path) { callWithText("shareByEmailWithFile", path); }
void saveToAlbumWithFileJNI(const char* path) { callWithText("saveToAlbumWithFile", path); }

void setLocalNotificationJNI(int id, const char* title, const char* message, int seconds) {
    const char* name = "setLocalNotification";
    BridgeMethod m = findBridgeMethod(name, "(ILjava/lang/String;Ljava/lang/String;I)V");
    if (!m) return;
    LocalString javaTitle(m.env, title);
    LocalString javaMessage(m.env, message);
    // Both strings are made before either is tested. That works because the constructor clears its
    // own failure, so the second creation does not start with an exception pending.
    if (!javaTitle.get() || !javaMessage.get()) return;
    m.env->CallStaticVoidMethod(m.classRef, m.methodID, static_cast<jint>(id), javaTitle.get(),
                                javaMessage.get(), static_cast<jint>(seconds));
    clearBridgeException(m.env, name);
}

void cancelLocalNotificationJNI(int id) {
    callVoid("cancelLocalNotification", "(I)V", static_cast<jint>(id));
}

bool canShareJNI() {
    const char* name = "canShare";
    BridgeMethod m = findBridgeMethod(name, "()Z");
    if (!m) return false;
    jboolean result = m.env->CallStaticBooleanMethod(m.classRef, m.methodID);
    // After an exception the returned value means nothing, so the answer is false whatever result
    // holds.
    if (clearBridgeException(m.env, name)) return false;
    return result != JNI_FALSE;
}
