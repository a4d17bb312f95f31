// Tests of the settings store: values across relaunches, crash safety of the file,
// corrupt files moved aside, cheap flushes and writers on two threads.
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsFile.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/LogCapture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <thread>

using namespace engine;

namespace {

// Checks a store of keys and values against a real file in a temporary folder. The tests set and
// read values through one global instance, call flush to write them out, then drop the instance so
// that the next access has to load the file again. Set-up points the file utilities at the folder
// before the store is first used, because the store finds its file through them. Damage tests put
// bad bytes or a folder in the file's place, then look at both the values returned and what is
// left on disk.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetForTests();
        FileUtils::instance().setWritablePath(folder_.path());
        SettingsStore::resetForTests();
    }
    void TearDown() override {
        // The fixture destroys folder_ only after TearDown, so both singletons are reset while the
        // folder object still exists.
        SettingsStore::resetForTests();
        FileUtils::resetForTests();
    }

    SettingsStore& store() { return SettingsStore::instance(); }
    // Drops the instance without a flush. The next store() call builds a new one from the file, so
    // only flushed values come back.
    void relaunch() { SettingsStore::resetForTests(); }
    std::string storeText() const { return folder_.read(SettingsStore::kFileName); }
    // The parts are joined as they are, so the separator must already be in one of them.
    std::string storePath() const { return folder_.path() + SettingsStore::kFileName; }

    // A small store with a value of every kind, flushed; returns the file's bytes.
    std::string writeSample() {
        store().setIntegerForKey("My_Coins", 80);
        store().setBoolForKey("Tip_Level_1", true);
        store().setDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME", 1767225600.0);
        store().setStringForKey("name", "a\tb");
        // A fatal ASSERT returns without a value, so it would not compile in a function that
        // returns a string.
        EXPECT_TRUE(store().flush());
        return storeText();
    }

    TempFolder folder_;
};

}  // namespace

TEST_F(SettingsStoreTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 0);
    EXPECT_EQ(store().getIntegerForKey("My_Level", 1), 1);
    EXPECT_FALSE(store().getBoolForKey("Tip_Level_1"));
    EXPECT_TRUE(store().getBoolForKey("Tip_Level_1", true));
    EXPECT_EQ(store().getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), 0.0);
    EXPECT_EQ(store().getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store().getStringForKey("s"), "");
    EXPECT_EQ(store().getStringForKey("s", "dflt"), "dflt");
    // Reading a missing key must not store its default, or this flush would have something to
    // write and would create the file.
    EXPECT_TRUE(store().flush());
    EXPECT_FALSE(folder_.exists(SettingsStore::kFileName));  // nothing to write yet
}

TEST_F(SettingsStoreTest, EveryKindSurvivesARelaunch) {
    const std::string awkward = "tab\there\nnew line\\back\rslash = \"quoted\" \xE3\x81\x82";
    struct IntCase { const char* key; int value; } ints[] = {
        {"My_Coins", 80}, {"zero", 0}, {"neg", -250}, {"max", INT_MAX}, {"min", INT_MIN}};
    // Values are kept as text, so these probe the conversion: 0.1 has no exact binary form and
    // needs enough digits, 5e-324 is the smallest positive double and DBL_MAX the largest.
    struct DoubleCase { const char* key; double value; } doubles[] = {
        {"time", 1767225600.0}, {"frac", 0.1}, {"tiny", 5e-324}, {"big", DBL_MAX}, {"negz", -0.0}};
    for (auto& c : ints) store().setIntegerForKey(c.key, c.value);
    for (auto& c : doubles) store().setDoubleForKey(c.key, c.value);
    store().setBoolForKey("yes", true);
    store().setBoolForKey("no", false);
    store().setFloatForKey("float", 0.3f);
    store().setStringForKey("text", awkward);
    store().setStringForKey("", "empty key");
    store().setStringForKey("key\twith\ntabs", "v");
    store().setStringForKey("emptyvalue", "");
    ASSERT_TRUE(store().flush());

    relaunch();
    // The default 7 equals none of the stored values, so a lost key cannot pass as a correct one.
    for (auto& c : ints) EXPECT_EQ(store().getIntegerForKey(c.key, 7), c.value) << c.key;
    for (auto& c : doubles) {
        double got = store().getDoubleForKey(c.key, 7);
        EXPECT_EQ(got, c.value) << c.key;
        // -0.0 == 0.0 is true, so the comparison above would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.key;
    }
    EXPECT_TRUE(store().getBoolForKey("yes"));
    // The default is the opposite of the stored value, which proves that false was read and not
    // merely assumed.
    EXPECT_FALSE(store().getBoolForKey("no", true));
    EXPECT_EQ(store().getFloatForKey("float"), 0.3f);
    EXPECT_EQ(store().getStringForKey("text"), awkward);
    EXPECT_EQ(store().getStringForKey(""), "empty key");
    EXPECT_EQ(store().getStringForKey("key\twith\ntabs"), "v");
    // A key stored with an empty value counts as present, so the default is not used.
    EXPECT_EQ(store().getStringForKey("emptyvalue", "x"), "");
}

TEST_F(SettingsStoreTest, UnflushedChangesAreLostOnRelaunch) {
    store().setIntegerForKey("My_Coins", 80);
    ASSERT_TRUE(store().flush());
    // The change shows at once in memory while the file still holds 80, and the relaunch goes back
    // to that.
    store().setIntegerForKey("My_Coins", 95);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 95);
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 80);
}

TEST_F(SettingsStoreTest, ValuesReadAcrossKinds) {
    store().setStringForKey("digits", "12abc");
    store().setStringForKey("word", "abc");
    store().setIntegerForKey("int", 5);
    store().setBoolForKey("bool", true);
    store().setDoubleForKey("real", 2.75);
    // Leading digits are enough: "12abc" gives 12. Text with no leading number, such as "abc",
    // falls back to the caller's default.
    EXPECT_EQ(store().getIntegerForKey("digits"), 12);
    EXPECT_EQ(store().getIntegerForKey("word", -1), -1);
    EXPECT_TRUE(store().getBoolForKey("int"));
    EXPECT_EQ(store().getStringForKey("bool"), "true");
    // The fraction is cut off, not rounded: 2.75 gives 2.
    EXPECT_EQ(store().getIntegerForKey("real"), 2);
    EXPECT_EQ(store().getDoubleForKey("int"), 5.0);
    EXPECT_EQ(store().getStringForKey("real"), "2.75");
}

TEST_F(SettingsStoreTest, FlushWithoutChangesWritesNothingButSucceeds) {
    store().setIntegerForKey("My_Coins", 80);
    ASSERT_TRUE(store().flush());
    // Deleting the file makes a write visible: if either of the next two flushes wrote anything,
    // the file would be back.
    std::filesystem::remove(storePath());
    // Nothing changed: no write (the deleted file stays deleted), still a success.
    EXPECT_TRUE(store().flush());
    store().setIntegerForKey("My_Coins", 80);  // same value: not a change
    EXPECT_TRUE(store().flush());
    EXPECT_FALSE(folder_.exists(SettingsStore::kFileName));
    store().setIntegerForKey("My_Coins", 81);
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(folder_.exists(SettingsStore::kFileName));
    EXPECT_FALSE(folder_.exists(SettingsFile::tempPathFor(SettingsStore::kFileName)));
}

TEST_F(SettingsStoreTest, AFileCutAnywhereIsNeverReadAsValid) {
    const std::string full = writeSample();
    ASSERT_GT(full.size(), 40u);
    SettingsFile::Values check;
    // Without this check, a decoder that rejected everything would pass both loops below.
    ASSERT_TRUE(SettingsFile::decode(full, check));
    // Cut 0 is the empty text and the last cut lacks a single byte; both must be refused.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SettingsFile::Values values;
        ASSERT_FALSE(SettingsFile::decode(full.substr(0, cut), values)) << "cut at " << cut;
    }
    // A changed byte anywhere is caught too.
    for (std::size_t at = 0; at < full.size(); ++at) {
        std::string damaged = full;
        // Flipping one bit always gives a different byte: 'M' becomes 'm', and a tab (0x09)
        // becomes ')' (0x29).
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        SettingsFile::Values values;
        ASSERT_FALSE(SettingsFile::decode(damaged, values)) << "byte " << at;
    }
}

TEST_F(SettingsStoreTest, TruncatedStoreGivesDefaultsAndIsMovedAside) {
    const std::string full = writeSample();
    // Cut 0 leaves an empty file, which counts as corrupt and not as a fresh start.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, full.size() / 2, full.size() - 20,
                            full.size() - 1}) {
        SCOPED_TRACE(cut);
        // If the copy from the previous round stayed, the new one would get another name and the
        // comparison below would read old bytes.
        std::filesystem::remove(storePath() + ".corrupt");
        folder_.write(SettingsStore::kFileName, full.substr(0, cut));
        relaunch();
        // The file is loaded on the first access after the relaunch, so the capture has to start
        // before it.
        LogCapture capture;
        // A damaged file is refused as a whole: even entries that lie before the cut are not used.
        EXPECT_EQ(store().getIntegerForKey("My_Coins"), 0);
        EXPECT_FALSE(store().getBoolForKey("Tip_Level_1"));
        EXPECT_TRUE(capture.contains(".corrupt"));
        EXPECT_FALSE(folder_.exists(SettingsStore::kFileName));
        EXPECT_EQ(folder_.read(std::string(SettingsStore::kFileName) + ".corrupt"), full.substr(0, cut));
    }
    // The store keeps working afterwards.
    store().setIntegerForKey("My_Coins", 3);
    ASSERT_TRUE(store().flush());
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 3);
}

TEST_F(SettingsStoreTest, AnEarlierCorruptCopyIsNeverOverwritten) {
    const std::string name = SettingsStore::kFileName;
    folder_.write(name + ".corrupt", "first bad file");
    folder_.write(name, "second bad file");
    LogCapture capture;
    EXPECT_EQ(store().getIntegerForKey("My_Coins", 4), 4);
    EXPECT_EQ(folder_.read(name + ".corrupt"), "first bad file");
    // With ".corrupt" taken, the next copy gets a numbered suffix, so both bad files are kept.
    EXPECT_EQ(folder_.read(name + ".corrupt.1"), "second bad file");
    EXPECT_TRUE(capture.contains(".corrupt.1"));
}

TEST_F(SettingsStoreTest, AFolderInTheStoresPlaceIsMovedAsideToo) {
    // A folder where the file should be cannot be read as a store.
    std::filesystem::create_directory(storePath());
    LogCapture capture;
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 0);
    EXPECT_TRUE(capture.contains("not a regular file"));
    EXPECT_TRUE(std::filesystem::is_directory(storePath() + ".corrupt"));
    store().setIntegerForKey("My_Coins", 1);
    // Moving the folder aside freed the name, so an ordinary file can be written there.
    EXPECT_TRUE(store().flush());
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileIsIgnored) {
    writeSample();
    const std::string temp = SettingsFile::tempPathFor(SettingsStore::kFileName);
    // A crash mid-write leaves a partial temporary file beside the intact store.
    std::string next = SettingsFile::encode({{"My_Coins", "999"}});
    // The partial file carries 999 while the intact one holds 80, so reading the wrong file would
    // show in the value.
    folder_.write(temp, next.substr(0, next.size() / 2));
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 80);
    EXPECT_TRUE(folder_.exists(SettingsStore::kFileName));
    // The next flush replaces it cleanly.
    store().setIntegerForKey("My_Coins", 81);
    ASSERT_TRUE(store().flush());
    EXPECT_FALSE(folder_.exists(temp));
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 81);
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndRetriedLater) {
    store().setIntegerForKey("My_Coins", 5);
    // With the writable folder gone, nothing can be written.
    std::filesystem::remove_all(folder_.path());
    LogCapture capture;
    // A failed flush must keep the changes marked as unsaved; otherwise the later one would find
    // nothing to do and the value would be lost.
    EXPECT_FALSE(store().flush());
    EXPECT_TRUE(capture.contains("could not write"));
    std::filesystem::create_directory(folder_.path());
    EXPECT_TRUE(store().flush());  // still dirty, so written now
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 5);
}

TEST_F(SettingsStoreTest, TwoThreadsWritingAndFlushingLoseNothing) {
    constexpr int kRounds = 200;
    // One thread counts pictures, as an album callback from a Java thread would.
    std::thread java([&] {
        for (int i = 0; i < kRounds; ++i) {
            // Reading and then setting is not one atomic step. The count is still exact because no
            // other thread writes this key.
            store().setIntegerForKey("picture", store().getIntegerForKey("picture") + 1);
            store().flush();
        }
    });
    std::thread gl([&] {
        for (int i = 0; i < kRounds; ++i) {
            store().setIntegerForKey("My_Coins", store().getIntegerForKey("My_Coins") + 2);
            // A new key each round makes the store grow while the other thread reads, writes and
            // flushes.
            store().setIntegerForKey("key_" + std::to_string(i), i);
            store().flush();
        }
    });
    java.join();
    gl.join();
    EXPECT_EQ(store().getIntegerForKey("picture"), kRounds);
    ASSERT_TRUE(store().flush());
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("picture"), kRounds);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 2 * kRounds);
    // The default -1 tells a missing key apart from key_0, whose value is 0.
    for (int i = 0; i < kRounds; ++i) ASSERT_EQ(store().getIntegerForKey("key_" + std::to_string(i), -1), i);
}

TEST_F(SettingsStoreTest, FollowsTheWritableFolderAfterAReset) {
    store().setIntegerForKey("My_Coins", 80);
    ASSERT_TRUE(store().flush());
    TempFolder other;
    FileUtils::instance().setWritablePath(other.path());
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 0);
    EXPECT_EQ(store().filePath(), other.path() + SettingsStore::kFileName);
    FileUtils::instance().setWritablePath(folder_.path());
    // Going back to the first folder shows that its file was not touched while the other one was
    // in use.
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 80);
}
