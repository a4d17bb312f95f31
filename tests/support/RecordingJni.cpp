// RecordingJni: function tables, handles and the call record.
#include "RecordingJni.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace testing_support {

namespace {

// One stub per table slot, so an unexpected call names the slot it came through.
template <int Slot>
void unexpectedEnvFunction() {
    // Slot is the position of the pointer in the table, counted from 0 with the reserved entries
    // included, so it can be matched to a member of JNINativeInterface_. The process stops here
    // because a stub has no meaningful value to hand back to its caller.
    std::fprintf(stderr, "RecordingJni: unexpected JNIEnv function at table slot %d\n", Slot);
    std::abort();
}

// Kept apart from the JNIEnv one because the same slot number means a different function in each
// table.
template <int Slot>
void unexpectedVmFunction() {
    std::fprintf(stderr, "RecordingJni: unexpected JavaVM function at table slot %d\n", Slot);
    std::abort();
}

// A function template cannot be passed as a template template argument, so the stub is wrapped in
// a struct that fillTable can take as Stub.
template <int Slot>
struct EnvStub {
    static void call() { unexpectedEnvFunction<Slot>(); }
};
template <int Slot>
struct VmStub {
    static void call() { unexpectedVmFunction<Slot>(); }
};

// Takes the address of Stub<0>::call, Stub<1>::call and so on, one per pointer of the table, and
// copies them over it as raw bytes. This relies on the table being nothing but pointers laid end
// to end.
template <class Table, template <int> class Stub, std::size_t... Slots>
void fillTable(Table& table, std::index_sequence<Slots...>) {
    // Guards the copy below: a table with padding or a member that is not pointer-sized would not
    // compile.
    static_assert(sizeof(Table) == sizeof(void*) * sizeof...(Slots));
    void* slots[] = {reinterpret_cast<void*>(&Stub<static_cast<int>(Slots)>::call)...};
    std::memcpy(&table, slots, sizeof slots);
}

template <class Table, template <int> class Stub>
void fillTable(Table& table) {
    fillTable<Table, Stub>(table, std::make_index_sequence<sizeof(Table) / sizeof(void*)>());
}

// The parameter types of a method signature, one character each ('L' for any object).
std::string parameterKinds(const std::string& signature) {
    // For "(I[[BLjava/lang/String;J)V" the result is "ILLJ": the array and the string each count
    // as one object, and the return type after ')' is not looked at.
    std::string kinds;
    std::size_t i = 1;  // after '('
    while (i < signature.size() && signature[i] != ')') {
        char c = signature[i];
        if (c == '[') {
            while (i < signature.size() && signature[i] == '[') ++i;
            // An array of objects is skipped up to its ';'. For an array of primitives i already
            // stands on the element letter, and the step at the end of the loop passes it.
            if (i < signature.size() && signature[i] == 'L') i = signature.find(';', i);
            kinds += 'L';
        } else if (c == 'L') {
            i = signature.find(';', i);
            kinds += 'L';
        } else {
            kinds += c;
        }
        // A class name without its ';' leaves i at npos, which ++i would wrap round to 0 and so
        // start the signature over.
        if (i == std::string::npos) break;
        ++i;
    }
    return kinds;
}

}  // namespace

// The arguments are already text when they get here, strings with their quotes, so they are only
// joined. A call without arguments gives "method()".
std::string JniStaticCall::describe() const {
    std::string text = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i];
    }
    return text + ")";
}

// The order matters: the stubs fill both tables first, then the reserved entries and the supported
// functions overwrite their slots. To support another JNI function, assign it after the fillTable
// calls; until then using it aborts.
RecordingJni::RecordingJni() {
    fillTable<JNINativeInterface_, EnvStub>(envTable_);
    fillTable<JNIInvokeInterface_, VmStub>(vmTable_);
    envTable_.reserved0 = envTable_.reserved1 = envTable_.reserved2 = envTable_.reserved3 = nullptr;
    vmTable_.reserved0 = vmTable_.reserved1 = vmTable_.reserved2 = nullptr;

    vmTable_.GetEnv = &getEnv;
    vmTable_.AttachCurrentThread = &attachCurrentThread;

    envTable_.FindClass = &findClass;
    envTable_.NewGlobalRef = &newGlobalRef;
    envTable_.DeleteGlobalRef = &deleteGlobalRef;
    envTable_.DeleteLocalRef = &deleteLocalRef;
    envTable_.GetStaticMethodID = &getStaticMethodID;
    envTable_.NewStringUTF = &newStringUTF;
    envTable_.CallStaticVoidMethod = &callStaticVoidMethod;
    envTable_.CallStaticVoidMethodV = &callStaticVoidMethodV;
    envTable_.CallStaticBooleanMethod = &callStaticBooleanMethod;
    envTable_.CallStaticBooleanMethodV = &callStaticBooleanMethodV;
    envTable_.ExceptionCheck = &exceptionCheck;
    envTable_.ExceptionClear = &exceptionClear;

    // The code under test sees only the env and vm pointers. The owner stored beside each leads
    // the static callbacks back to this object, so it must stay at one address for as long as
    // those pointers are used.
    env_.env.functions = &envTable_;
    env_.owner = this;
    vm_.vm.functions = &vmTable_;
    vm_.owner = this;
}

RecordingJni::~RecordingJni() = default;

// Valid only for a pointer that came from env() of a RecordingJni: env is the first member of
// EnvBox, so both share one address and the cast reaches the owner behind it.
RecordingJni& RecordingJni::of(JNIEnv* env) {
    return *reinterpret_cast<EnvBox*>(env)->owner;
}

RecordingJni& RecordingJni::of(JavaVM* vm) {
    return *reinterpret_cast<VmBox*>(vm)->owner;
}

// --- JavaVM --------------------------------------------------------------------------------

jint JNICALL RecordingJni::getEnv(JavaVM* vm, void** penv, jint version) {
    RecordingJni& self = of(vm);
    std::lock_guard<std::mutex> lock(self.mutex_);
    // The same answer, with a null environment, is given when the failure is switched on and when
    // a version above 1.8 is asked for.
    if (self.getEnvFails_ || version > JNI_VERSION_1_8) {
        *penv = nullptr;
        return JNI_EDETACHED;
    }
    *penv = self.env();
    return JNI_OK;
}

jint JNICALL RecordingJni::attachCurrentThread(JavaVM* vm, void** penv, void*) {
    RecordingJni& self = of(vm);
    std::lock_guard<std::mutex> lock(self.mutex_);
    // On this failure *penv is left as the caller had it; only a successful attach writes it.
    // Success hands out the same environment as getEnv, whatever the calling thread.
    if (self.attachFails_) return JNI_ERR;
    *penv = self.env();
    return JNI_OK;
}

// --- JNIEnv --------------------------------------------------------------------------------

void RecordingJni::checkNoPendingException(const char* function) {
    // Notes the breach and lets the call go on, so one run can gather several. Takes no lock
    // itself: the JNI functions call it with mutex_ already held.
    if (exceptionPending_)
        violations_.push_back(std::string(function) + " called with a Java exception pending");
}

// Handles count up and are not reused, so a deleted one stays recognisably dead. The first is
// 0x10000 + 16 * 1 = 0x10010, the next 0x10020. The caller must hold mutex_.
jobject RecordingJni::newHandle(RefKind kind, std::string text, bool global) {
    // Distinct, aligned, never dereferenced.
    auto handle = reinterpret_cast<jobject>(static_cast<std::uintptr_t>(0x10000 + 16 * nextHandle_++));
    handles_[handle] = Handle{kind, std::move(text), global};
    return handle;
}

jclass JNICALL RecordingJni::findClass(JNIEnv* env, const char* name) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.checkNoPendingException("FindClass");
    // Noted before the outcome is known, so failed lookups count in findClassCount() and
    // foundClassNames() too.
    self.foundClasses_.push_back(name ? name : "");
    if (self.classMissing_ || !name) {
        self.exceptionPending_ = true;  // NoClassDefFoundError
        return nullptr;
    }
    return static_cast<jclass>(self.newHandle(RefKind::Class, name, false));
}

// Gives the same class or string a second handle marked global. The original stays live and still
// needs its own delete, and a null or dead reference yields null.
jobject JNICALL RecordingJni::newGlobalRef(JNIEnv* env, jobject ref) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.checkNoPendingException("NewGlobalRef");
    auto it = self.handles_.find(ref);
    if (it == self.handles_.end()) return nullptr;
    Handle copy = it->second;
    return self.newHandle(copy.kind, copy.text, true);
}

// There is no check for a pending exception here or in deleteLocalRef, since JNI allows references
// to be released while one is pending.
void JNICALL RecordingJni::deleteGlobalRef(JNIEnv* env, jobject ref) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    auto it = self.handles_.find(ref);
    if (it == self.handles_.end() || !it->second.global) {
        self.violations_.push_back("DeleteGlobalRef of a reference that is not a live global");
        return;
    }
    self.handles_.erase(it);
}

// Null is ignored. A global handle, or one deleted before, is noted as a violation and the table
// of handles stays as it was.
void JNICALL RecordingJni::deleteLocalRef(JNIEnv* env, jobject ref) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    if (!ref) return;
    auto it = self.handles_.find(ref);
    if (it == self.handles_.end() || it->second.global) {
        self.violations_.push_back("DeleteLocalRef of a reference that is not a live local");
        return;
    }
    self.handles_.erase(it);
}

jmethodID JNICALL RecordingJni::getStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                                   const char* signature) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.checkNoPendingException("GetStaticMethodID");
    // A class is accepted through its local or its global handle, as both carry the kind Class and
    // the class name.
    auto it = self.handles_.find(cls);
    if (it == self.handles_.end() || it->second.kind != RefKind::Class) {
        self.violations_.push_back("GetStaticMethodID on something that is not a live class");
        return nullptr;
    }
    // Hiding goes by name alone, so all overloads and all classes with a method of that name are
    // affected.
    if (!name || !signature || self.hiddenMethods_.count(name)) {
        self.exceptionPending_ = true;  // NoSuchMethodError
        return nullptr;
    }
    // The id is the position in methods_ plus one, which keeps a valid id from being null: the
    // first lookup returns 1 and is read back as methods_[0]. Entries must not be removed or
    // reordered, or ids already handed out would name other methods. Looking the same method up
    // twice gives two ids, both usable.
    self.methods_.push_back({it->second.text, name, signature});
    return reinterpret_cast<jmethodID>(self.methods_.size());
}

// The text is copied into the handle, so the caller's buffer may go away afterwards. The result
// counts as a live local reference until it is deleted.
jstring JNICALL RecordingJni::newStringUTF(JNIEnv* env, const char* text) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.checkNoPendingException("NewStringUTF");
    if (!text) return nullptr;
    return static_cast<jstring>(self.newHandle(RefKind::String, text, false));
}

// Runs while the call is being recorded, so the text of a string is kept even if the bridge
// deletes the reference right after the call.
std::string RecordingJni::describeArgument(jobject object) const {
    if (!object) return "null";
    auto it = handles_.find(object);
    // Reached when the reference was deleted before it was passed, or did not come from this
    // object.
    if (it == handles_.end()) return "<dead reference>";
    if (it->second.kind == RefKind::String) return "\"" + it->second.text + "\"";
    return "<class " + it->second.text + ">";
}

// Shared by the void and boolean calls, which hold mutex_ around it. The arguments are read by the
// signature given to GetStaticMethodID, so that signature must match what the caller really
// passes: va_arg cannot notice a wrong type.
bool RecordingJni::recordCall(jclass cls, jmethodID id, va_list args) {
    checkNoPendingException("CallStatic...Method");
    auto index = reinterpret_cast<std::uintptr_t>(id);
    if (index == 0 || index > methods_.size()) {
        violations_.push_back("static call with an unknown method id");
        return false;
    }
    const Method& method = methods_[index - 1];
    // Compares class names, not handles, so an id looked up through a local reference also works
    // with the global one. A mismatch is noted, yet the call is still recorded.
    auto owner = handles_.find(cls);
    if (owner == handles_.end() || owner->second.text != method.className)
        violations_.push_back("static call of " + method.name + " on a class that is not its own");

    JniStaticCall call{method.className, method.name, method.signature, {}};
    for (char kind : parameterKinds(method.signature)) {
        switch (kind) {
            case 'Z':
                // A jboolean, like the byte, char and short below, is widened to int when passed
                // through "...", so int is the type to read.
                call.args.push_back(va_arg(args, int) ? "true" : "false");
                break;
            case 'B':
            case 'C':
            case 'S':
            case 'I':
                call.args.push_back(std::to_string(va_arg(args, int)));
                break;
            case 'J':
                call.args.push_back(std::to_string(va_arg(args, long long)));
                break;
            case 'F':
            case 'D':
                // A float arrives as a double for the same reason. to_string writes six decimals,
                // so 0.5 is recorded as "0.500000".
                call.args.push_back(std::to_string(va_arg(args, double)));
                break;
            default:
                call.args.push_back(describeArgument(va_arg(args, jobject)));
                break;
        }
    }
    calls_.push_back(std::move(call));
    // Set after the call has been stored, so a throwing call still shows up in calls(). The
    // exception stays pending until ExceptionClear.
    if (throwingMethods_.count(method.name)) exceptionPending_ = true;
    return true;
}

void JNICALL RecordingJni::callStaticVoidMethodV(JNIEnv* env, jclass cls, jmethodID id,
                                                 va_list args) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.recordCall(cls, id, args);
}

// Must not lock here: the V form takes mutex_, which is not recursive, and locking it twice on one
// thread would hang.
void JNICALL RecordingJni::callStaticVoidMethod(JNIEnv* env, jclass cls, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    callStaticVoidMethodV(env, cls, id, args);
    va_end(args);
}

jboolean JNICALL RecordingJni::callStaticBooleanMethodV(JNIEnv* env, jclass cls, jmethodID id,
                                                        va_list args) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    // The flag is read after the call, so an exception left over from an earlier call makes the
    // answer false as well, even though this call was recorded.
    bool made = self.recordCall(cls, id, args);
    // The recorded Java side answers true unless the call throws.
    return made && !self.exceptionPending_ ? JNI_TRUE : JNI_FALSE;
}

jboolean JNICALL RecordingJni::callStaticBooleanMethod(JNIEnv* env, jclass cls, jmethodID id,
                                                       ...) {
    va_list args;
    va_start(args, id);
    jboolean result = callStaticBooleanMethodV(env, cls, id, args);
    va_end(args);
    return result;
}

jboolean JNICALL RecordingJni::exceptionCheck(JNIEnv* env) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    return self.exceptionPending_ ? JNI_TRUE : JNI_FALSE;
}

// Clears only the flag; violations noted while the exception was pending remain.
void JNICALL RecordingJni::exceptionClear(JNIEnv* env) {
    RecordingJni& self = of(env);
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.exceptionPending_ = false;
}

// --- record ----------------------------------------------------------------------------------

std::vector<JniStaticCall> RecordingJni::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

// Reads calls_ directly, since calls() would try to lock mutex_ a second time.
std::vector<std::string> RecordingJni::described() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& call : calls_) out.push_back(call.describe());
    return out;
}

std::vector<std::string> RecordingJni::methodNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& call : calls_) out.push_back(call.method);
    return out;
}

// Forgets the calls alone. Handles, method ids, class lookups, violations and a pending exception
// stay, so ids and global references the bridge has cached go on working.
void RecordingJni::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

int RecordingJni::findClassCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(foundClasses_.size());
}

std::vector<std::string> RecordingJni::foundClassNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return foundClasses_;
}

// Counts classes from FindClass as well as strings. Comparing the count before and after a bridge
// call shows whether the call left any local reference behind.
int RecordingJni::liveLocalRefs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int live = 0;
    for (const auto& [handle, info] : handles_)
        if (!info.global) ++live;
    return live;
}

bool RecordingJni::exceptionPending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return exceptionPending_;
}

std::vector<std::string> RecordingJni::violations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return violations_;
}

}  // namespace testing_support
