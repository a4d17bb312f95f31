// The bridge calls on the recording JNI environment: every failure skips silently and
// leaves nothing pending, the class is held once found, local references are deleted.
#include "GameTest.h"

#include "engine/platform/JavaVMHolder.h"
#include "jni/WVJniCalls.h"

#include <functional>

namespace {

// Fixture for the native side of the bridge. The recording environment notes each Java call that
// gets through, so a skipped call shows as a missing entry.
class BridgeTest : public testing_support::GameTest {
protected:
    // A few calls of each kind; returns canShare's answer.
    static bool callEveryKind() {
        loadADJNI();
        showADJNI(true);
        logFlurryEventJNI("Level1");
        setLocalNotificationJNI(1, "", "text", 60);
        cancelLocalNotificationJNI(1);
        // The only call here with an answer; it is false when Java cannot be reached or throws, so
        // a true result shows that the last call got through.
        return canShareJNI();
    }

    // Run at the end of a test, or of each case, because a pending exception or a leaked local
    // reference would come from any of the calls before it.
    void expectCleanJni() {
        EXPECT_FALSE(jni().exceptionPending());
        EXPECT_EQ(jni().liveLocalRefs(), 0);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(jni().violations().empty()) << jni().violations().front();
    }
};

TEST_F(BridgeTest, EveryFailedLookupSkipsTheCallSilently) {
    struct Case {
        const char* name;
        // Applied to the fresh environment of each case, so that one fault does not add to
        // another.
        std::function<void(testing_support::RecordingJni&)> breakIt;
    };
    const Case cases[] = {
        {"no VM", [](auto&) { engine::JavaVMHolder::setJavaVM(nullptr); }},
        {"GetEnv fails", [](auto& j) { j.setGetEnvFails(true); }},
        {"attach fails", [](auto& j) { j.setAttachFails(true); }},
        {"class missing", [](auto& j) { j.setClassMissing(true); }},
        {"methods missing",
         [](auto& j) {
             // These are the six methods callEveryKind() uses, so no call can get through even
             // though the class itself is found.
             for (const char* m : {"loadAD", "showAD", "logFlurryEvent", "setLocalNotification",
                                   "cancelLocalNotification", "canShare"})
                 j.hideMethod(m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the fault is set: a class held from an earlier case would hide a
        // failing class lookup.
        relaunchProcess();
        c.breakIt(jni());
        EXPECT_FALSE(callEveryKind());
        EXPECT_TRUE(jni().calls().empty());
        expectCleanJni();
    }
}

TEST_F(BridgeTest, AMissingMethodLeavesTheFollowingCallsWorking) {
    // A method callEveryKind() does not use, so its failed lookup comes first and the six calls
    // after it must be unaffected.
    jni().hideMethod("showInmobi");
    showInmobiJNI(true);
    EXPECT_TRUE(callEveryKind());
    EXPECT_EQ(jni().methodNames(), (std::vector<std::string>{"loadAD", "showAD", "logFlurryEvent",
                                                             "setLocalNotification",
                                                             "cancelLocalNotification", "canShare"}));
    expectCleanJni();
    // The call is skipped without an error to the caller, but the log names the missing method.
    EXPECT_TRUE(logs().contains("showInmobi"));
}

TEST_F(BridgeTest, AnExceptionRaisedByJavaIsClearedAfterTheCall) {
    jni().throwFrom("logFlurryEvent");
    jni().throwFrom("canShare");
    EXPECT_FALSE(callEveryKind());  // canShare threw
    // The two throwing calls are recorded as well, and the three between them still run, which
    // they could not do properly with the first exception pending.
    EXPECT_EQ(jni().calls().size(), 6u);
    expectCleanJni();
    EXPECT_TRUE(logs().contains("logFlurryEvent raised a Java exception"));
}

TEST_F(BridgeTest, TheClassIsFoundOnceAndHeldUntilFound) {
    jni().setClassMissing(true);
    loadADJNI();
    jni().setClassMissing(false);
    for (int i = 0; i < 3; ++i) callEveryKind();
    // One lookup fails and is not remembered; the next succeeds and serves all later calls, which
    // makes 2.
    EXPECT_EQ(jni().findClassCount(), 2);
    EXPECT_EQ(jni().foundClassNames(), std::vector<std::string>(2, "org/cakeshop/game/WVJni"));
    // Three rounds of six calls; the first loadADJNI() reached no class and is not among them.
    EXPECT_EQ(jni().calls().size(), 18u);
    expectCleanJni();
}

TEST_F(BridgeTest, TextsBecomeJavaStringsThatAreDeletedAfterTheCall) {
    setLocalNotificationJNI(3, "title", "message", 7);
    // A null text must reach Java as an empty string, not as a null reference.
    logFlurryEventJNI(nullptr);
    shareByEmailWithFileJNI("/w/screen.png");
    EXPECT_EQ(jni().described(), (std::vector<std::string>{
                                     "setLocalNotification(3, \"title\", \"message\", 7)",
                                     "logFlurryEvent(\"\")",
                                     "shareByEmailWithFile(\"/w/screen.png\")",
                                 }));
    expectCleanJni();
}

TEST_F(BridgeTest, DeclaredButUnusedMethodsHaveTheirNativeCalls) {
    const std::pair<void (*)(), const char*> cases[] = {
        {&moveAdDownJNI, "moveAdDown()"},
        {&moveAdTopJNI, "moveAdTop()"},
        {&removeADJNI, "removeAD()"},
        {&showTJJNI, "showTJ()"},
        {&loadInmobiJNI, "loadInmobi()"},
        {&showPickPhotoWindowJNI, "showPickPhotoWindow()"},
        {&showExitConfirmDlgJNI, "showExitConfirmDlg()"},
        {&addToScreenJNI, "addToScreen()"},
        {&showADInterstritialJNI, "showADInterstritial()"},
    };
    for (const auto& [call, expected] : cases) {
        // Cleared for each function, so the single recorded call is known to be its own.
        jni().clearCalls();
        call();
        ASSERT_EQ(jni().calls().size(), 1u);
        EXPECT_EQ(jni().calls()[0].describe(), expected);
        // The JNI signature for no arguments and no result; a wrong one would make the method
        // lookup fail on a real VM.
        EXPECT_EQ(jni().calls()[0].signature, "()V");
    }
    expectCleanJni();
}

}  // namespace
