// A JavaVM and JNIEnv of our own for bridge tests, recording every static call with its
// decoded arguments.

// Only the functions the bridge uses are filled (any other aborts naming its table slot).
// Failures (environment, attach, class, method, a throwing call) can be switched on, and
// JNI discipline is checked: local references deleted, nothing called while an exception
// is pending.
#pragma once

#include <jni.h>

#include <cstdarg>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

struct JniStaticCall {
    std::string className;
    std::string method;
    std::string signature;
    // Ints in decimal, booleans as true/false, strings quoted, a null object as null.
    std::vector<std::string> args;

    // "method(arg, arg)", e.g. setLocalNotification(1, "", "text", 3600).
    std::string describe() const;
};

class RecordingJni {
public:
    RecordingJni();
    ~RecordingJni();
    RecordingJni(const RecordingJni&) = delete;
    RecordingJni& operator=(const RecordingJni&) = delete;

    JavaVM* vm() { return &vm_.vm; }
    JNIEnv* env() { return &env_.env; }

    // --- failures -----------------------------------------------------------------------
    void setGetEnvFails(bool fails) { getEnvFails_ = fails; }
    void setAttachFails(bool fails) { attachFails_ = fails; }
    // FindClass of every class fails with NoClassDefFoundError pending.
    void setClassMissing(bool missing) { classMissing_ = missing; }
    // GetStaticMethodID of this name fails with NoSuchMethodError pending.
    void hideMethod(const std::string& name) { hiddenMethods_.insert(name); }
    // Every call of this method leaves a Java exception pending (the call is recorded).
    void throwFrom(const std::string& name) { throwingMethods_.insert(name); }

    // --- what happened ------------------------------------------------------------------
    std::vector<JniStaticCall> calls() const;
    // describe() of every call, in order.
    std::vector<std::string> described() const;
    std::vector<std::string> methodNames() const;
    void clearCalls();

    int findClassCount() const;
    std::vector<std::string> foundClassNames() const;
    // Local references made and not yet deleted.
    int liveLocalRefs() const;
    bool exceptionPending() const;
    // Breaches of JNI rules seen so far (a call with an exception pending, deleting a
    // reference that is not live, an unknown method id). Empty when the bridge behaved.
    std::vector<std::string> violations() const;

private:
    struct EnvBox {
        JNIEnv env;
        RecordingJni* owner;
    };
    struct VmBox {
        JavaVM vm;
        RecordingJni* owner;
    };
    enum class RefKind { Class, String };
    struct Handle {
        RefKind kind;
        std::string text;  // class name or string contents
        bool global;
    };
    struct Method {
        std::string className;
        std::string name;
        std::string signature;
    };

    static RecordingJni& of(JNIEnv* env);
    static RecordingJni& of(JavaVM* vm);

    // The JNI functions the bridge uses.
    static jint JNICALL getEnv(JavaVM* vm, void** penv, jint version);
    static jint JNICALL attachCurrentThread(JavaVM* vm, void** penv, void* args);
    static jclass JNICALL findClass(JNIEnv* env, const char* name);
    static jobject JNICALL newGlobalRef(JNIEnv* env, jobject ref);
    static void JNICALL deleteGlobalRef(JNIEnv* env, jobject ref);
    static void JNICALL deleteLocalRef(JNIEnv* env, jobject ref);
    static jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                               const char* signature);
    static jstring JNICALL newStringUTF(JNIEnv* env, const char* text);
    static void JNICALL callStaticVoidMethod(JNIEnv* env, jclass cls, jmethodID id, ...);
    static void JNICALL callStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id,
                                              va_list args);
    static jboolean JNICALL callStaticBooleanMethod(JNIEnv* env, jclass cls, jmethodID id, ...);
    static jboolean JNICALL callStaticBooleanMethodV(JNIEnv* env, jclass cls, jmethodID id,
                                                     va_list args);
    static jboolean JNICALL exceptionCheck(JNIEnv* env);
    static void JNICALL exceptionClear(JNIEnv* env);

    // Records a static call; returns false when it could not be made.
    bool recordCall(jclass cls, jmethodID id, va_list args);
    void checkNoPendingException(const char* function);
    jobject newHandle(RefKind kind, std::string text, bool global);
    std::string describeArgument(jobject object) const;

    JNINativeInterface_ envTable_;
    JNIInvokeInterface_ vmTable_;
    EnvBox env_;
    VmBox vm_;

    mutable std::mutex mutex_;
    bool getEnvFails_ = false;
    bool attachFails_ = false;
    bool classMissing_ = false;
    std::set<std::string> hiddenMethods_;
    std::set<std::string> throwingMethods_;

    std::vector<JniStaticCall> calls_;
    std::vector<std::string> foundClasses_;
    std::vector<std::string> violations_;
    std::map<jobject, Handle> handles_;
    std::vector<Method> methods_;
    std::size_t nextHandle_ = 1;
    bool exceptionPending_ = false;
};

}  // namespace testing_support
