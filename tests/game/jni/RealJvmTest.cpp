// The bridge in a real JVM: a bridge class without "showInmobi" and with a method that
// throws leaves no Java exception pending, and the following calls still arrive.

// The JVM runs in a child process, so its threads and memory never meet the leak checker.
#include "engine/platform/JavaVMHolder.h"
#include "jni/WVJniBridge.h"
#include "jni/WVJniCalls.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Compiles a small Java bridge class, starts a real JVM in a forked child and compares a text
// report of what Java received. The parent finds a JDK, writes and compiles this source, then
// forks; the child loads the JVM, calls the bridge functions on one thread and writes lines to a
// pipe. The parent reads until end of file or a deadline, reaps the child and checks both its exit
// code and the exact text. The order of the native calls therefore has to match the order in the
// expected string.
constexpr const char* kBridgeSource = R"(package org.cakeshop.game;
public final class WVJni {
    private static final StringBuilder calls = new StringBuilder();
    public static String calls() { return calls.toString(); }
    public static void loadAD() { calls.append("loadAD;"); }
    public static void showAD(boolean show) { calls.append("showAD:" + show + ";"); }
    public static void logFlurryEvent(String name) { calls.append("logFlurryEvent:" + name + ";"); }
    public static void setLocalNotification(int id, String title, String message, int seconds) {
        calls.append("setLocalNotification:" + id + "," + title + "," + message + "," + seconds + ";");
    }
    public static void showMoreApp() { throw new IllegalStateException("thrown on purpose"); }
    public static boolean canShare() { calls.append("canShare;"); return true; }
}
)";

// The JDK of JAVA_HOME, or the one `javac` on the PATH belongs to.
fs::path findJdk() {
    // Both files are needed: libjvm.so is loaded by the child and javac builds the bridge class.
    // The error_code overloads make an unreadable path count as absent instead of throwing.
    auto isJdk = [](const fs::path& home) {
        std::error_code e;
        return fs::exists(home / "lib/server/libjvm.so", e) && fs::exists(home / "bin/javac", e);
    };
    if (const char* home = std::getenv("JAVA_HOME"); home && *home && isJdk(home)) return home;
    // A missing PATH becomes an empty text, because building a string from a null pointer is
    // undefined.
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        std::error_code e;
        // Resolving links matters, as javac on the PATH is often a link. If it leads to
        // /opt/jdk/bin/javac, going up twice gives /opt/jdk.
        fs::path javac = fs::canonical(fs::path(dir) / "javac", e);
        if (!e && isJdk(javac.parent_path().parent_path())) return javac.parent_path().parent_path();
    }
    return {};
}

// Writes straight to the descriptor without a buffer, so finished lines reach the parent even if
// the JVM later hangs or the child ends through _exit.
void report(int fd, const std::string& line) {
    std::string text = line + "\n";
    ssize_t ignored = write(fd, text.data(), text.size());
    (void)ignored;
}

// In the child: create the JVM, drive the bridge, report what Java saw. Returns the exit code.
int driveRealJvm(const fs::path& libjvm, const fs::path& classDir, int out) {
    void* library = dlopen(libjvm.c_str(), RTLD_NOW);
    if (!library) {
        report(out, std::string("dlopen failed: ") + dlerror());
        return 2;
    }
    using CreateVm = jint (*)(JavaVM**, void**, void*);
    auto createVm = reinterpret_cast<CreateVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!createVm) return 3;

    // Written by the runner thread and read only after join(), so it needs no lock. Exit codes 2,
    // 3 and 4 tell apart a failed load, a missing symbol and a JVM that did not start.
    int code = 0;
    // Not on the process's first thread: the JVM prefers a thread of its own stack size.
    std::thread runner([&] {
        // Has to outlive the creation call, since the first option points into this string's own
        // buffer.
        std::string classPath = "-Djava.class.path=" + classDir.string();
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                  {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
        // Zeroing leaves ignoreUnrecognized false, so a JVM that does not know one of the options
        // refuses to start and the child exits with 4.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        // Creation attaches the calling thread, and env is valid on that thread only; this is why
        // the calls below stay inside the same lambda.
        if (createVm(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            code = 4;
            return;
        }
        // Nothing loads the library through Java here, so the load hook is called by hand, before
        // the first bridge call needs the VM.
        report(out, "onLoad=" + std::to_string(JNI_OnLoad(vm, nullptr)));
        forgetBridgeClassForTests();

        // A failed method lookup raises NoSuchMethodError in the JVM. Left pending, it would make
        // most later JNI calls invalid, so the loadAD entry in the report also shows that it was
        // cleared.
        showInmobiJNI(true);  // missing from this bridge class
        report(out, "pendingAfterMissing=" + std::to_string(env->ExceptionCheck()));
        loadADJNI();
        logFlurryEventJNI("");
        showMoreAppJNI();  // throws in Java
        report(out, "pendingAfterThrow=" + std::to_string(env->ExceptionCheck()));
        showADJNI(false);
        setLocalNotificationJNI(2, "", "Get it", 90000);
        report(out, "canShare=" + std::to_string(canShareJNI()));

        jclass bridge = env->FindClass(kBridgeClassName);
        jmethodID callsId = bridge ? env->GetStaticMethodID(bridge, "calls", "()Ljava/lang/String;") : nullptr;
        auto calls = callsId ? static_cast<jstring>(env->CallStaticObjectMethod(bridge, callsId)) : nullptr;
        const char* text = calls ? env->GetStringUTFChars(calls, nullptr) : nullptr;
        report(out, std::string("calls=") + (text ? text : "<none>"));
        if (text) env->ReleaseStringUTFChars(calls, text);
    });
    runner.join();
    return code;
}

TEST(RealJvmTest, MissingAndThrowingMethodsLeaveNoPendingException) {
    fs::path jdk = findJdk();
    if (jdk.empty()) GTEST_SKIP() << "no JDK found (JAVA_HOME or javac on the PATH)";

    // mkdtemp overwrites the six X characters in this buffer, so the string holds the real folder
    // name afterwards.
    std::string pattern = (fs::temp_directory_path() / "cake-jvm-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    fs::path source = dir / "src/WVJni.java";
    fs::create_directories(source.parent_path());
    std::ofstream(source) << kBridgeSource;
    // The quotes keep paths with spaces in one piece, and the compiler's messages go to a log that
    // the assertion prints on failure.
    std::string compile = "'" + (jdk / "bin/javac").string() + "' -d '" + (dir / "classes").string() +
                          "' '" + source.string() + "' > '" + (dir / "javac.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << std::ifstream(dir / "javac.log").rdbuf();

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    std::fflush(nullptr);  // the child must not repeat buffered output
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        // _exit: no test-framework or leak-checker teardown in the child.
        _exit(driveRealJvm(jdk / "lib/server/libjvm.so", dir / "classes", pipeFds[1]));
    }
    // The parent's copy of the write end must go, or read() would never report end of file after
    // the child exits.
    close(pipeFds[1]);

    std::string output;
    // One deadline covers the whole run: the time left is worked out anew before each poll, so a
    // child that keeps writing cannot extend it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    // Zero means the child is still running. End of file can arrive shortly before the child can
    // be reaped, so it gets one more second before being killed; the blocking wait then collects
    // it.
    if (waitpid(child, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the JVM child did not finish; output:\n" << output;
        }
    }
    std::error_code ignored;
    // Done before the final assertion, which would otherwise leave the folder behind when it
    // fails.
    fs::remove_all(dir, ignored);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << output;
    // The throwing method adds no entry, because it throws before appending. Empty strings arrive
    // as empty: the name leaves "logFlurryEvent:;" and the title leaves two commas in a row.
    EXPECT_EQ(output,
              "onLoad=" + std::to_string(JNI_VERSION_1_4) +
                  "\n"
                  "pendingAfterMissing=0\n"
                  "pendingAfterThrow=0\n"
                  "canShare=1\n"
                  "calls=loadAD;logFlurryEvent:;showAD:false;setLocalNotification:2,,Get it,90000;canShare;\n");
}

}  // namespace
