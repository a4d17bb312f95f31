// Tests of the log (capture, whole lines across threads), message boxes and device queries.
#include "engine/platform/Device.h"
#include "engine/platform/JavaVMHolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace engine;

// Exercises logging, message boxes, the device language and the Java VM holder, all through
// process-wide state. LogCapture replaces the log's sink for as long as it lives, and the log and
// message box tests read back what it gathered. The remaining tests set a value, read it and put
// the default back.
TEST(Log, CaptureReceivesFormattedLinesAndRestoresThePreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        log("coins %d of %s", 80, "purse");
        log("trailing newline\n");
        log("%s", "");
        // The trailing newline is dropped, and an empty message still counts as a line.
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"coins 80 of purse", "trailing newline", ""}));
        EXPECT_TRUE(inner.contains("of purse"));
        EXPECT_FALSE(inner.contains("absent"));
        inner.clear();
        EXPECT_TRUE(inner.lines().empty());
    }
    log("after");
    // inner took the earlier lines, so outer holds just this one.
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"after"});
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
    LogCapture capture;
    constexpr int kThreads = 8, kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) log("thread %d line %d %s", t, i, std::string(40, 'x').c_str());
        });
    }
    for (auto& th : threads) th.join();
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    // next[t] is the line number expected from thread t, so a lost, repeated or reordered line
    // fails the last check in the loop.
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        int t = -1, i = -1;
        // The width 63 in the format leaves room for the terminator.
        char tail[64] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d %63s", &t, &i, tail), 3) << line;
        ASSERT_EQ(std::string(tail), std::string(40, 'x')) << line;
        // Each thread's lines keep their order.
        ASSERT_EQ(i, next[t]++);
    }
}

TEST(MessageBox, RecordsAndLogsEachMessage) {
    // The record of shown messages is shared by the whole process, so earlier ones are dropped
    // first.
    MessageBox::clear();
    LogCapture capture;
    messageBox("cake.plist is missing", "Assert error");
    // Null text and title are recorded as empty strings.
    messageBox(nullptr, nullptr);
    auto shown = MessageBox::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "cake.plist is missing");
    EXPECT_EQ(shown[0].title, "Assert error");
    EXPECT_EQ(shown[1].text, "");
    EXPECT_EQ(shown[1].title, "");
    EXPECT_TRUE(capture.contains("Assert error"));
    EXPECT_TRUE(capture.contains("cake.plist is missing"));
    MessageBox::clear();
    EXPECT_TRUE(MessageBox::shown().empty());
}

TEST(Device, LanguageCodeIsInjectableAndJaMeansJapanese) {
    Device::reset();
    EXPECT_EQ(Device::currentLanguageCode(), "en");
    struct Case {
        const char* code;
        Language language;
    } cases[] = {{"en", Language::English}, {"ja", Language::Japanese},
                 {"fr", Language::Other}, {"", Language::Other}, {"JA", Language::Other}};
    // Matching is exact and case-sensitive: "JA" and "" give Other, while the stored code is
    // returned unchanged.
    for (const auto& c : cases) {
        Device::setLanguageCode(c.code);
        EXPECT_EQ(Device::currentLanguageCode(), c.code);
        EXPECT_EQ(Device::currentLanguage(), c.language) << c.code;
    }
    Device::reset();
    EXPECT_EQ(Device::currentLanguage(), Language::English);
    EXPECT_EQ(Device::targetPlatform(), TargetPlatform::Android);
}

TEST(JavaVMHolder, KeepsTheVM) {
    EXPECT_EQ(JavaVMHolder::getJavaVM(), nullptr);
    // A made-up address that is compared and not dereferenced here.
    JavaVM* fake = reinterpret_cast<JavaVM*>(0x1000);
    JavaVMHolder::setJavaVM(fake);
    EXPECT_EQ(JavaVMHolder::getJavaVM(), fake);
    // The first expectation needs a null pointer, so a repeated run in the same process depends on
    // this line.
    JavaVMHolder::setJavaVM(nullptr);
}
