// The album-save callback: the picture counter, from any thread, advanced on the GL thread.
#include "GameTest.h"

#include "engine/data/SettingsFile.h"
#include "engine/platform/GLThreadQueue.h"
#include "foundation/WVSharers.h"

#include <thread>
#include <vector>

namespace {

class PictureDidSaveTest : public testing_support::GameTest {};

TEST_F(PictureDidSaveTest, FailureChangesNothing) {
    WVSharers::pictureDidSave(0);
    EXPECT_EQ(store().getIntegerForKey("picture", -1), -1);
    EXPECT_TRUE(logs().contains(">>>>>>lalalalalalalalal>>>>>>>>>"));
    EXPECT_FALSE(logs().contains(">>>>>>pictureDidSave"));
}

TEST_F(PictureDidSaveTest, EachSuccessAdvancesTheCounterAndFlushes) {
    WVSharers::pictureDidSave(1);
    WVSharers::pictureDidSave(1);
    WVSharers::pictureDidSave(-3);  // any non-zero value is a success
    step();
    engine::SettingsStore::resetForTests();  // only flushed values survive
    EXPECT_EQ(store().getIntegerForKey("picture"), 3);
    EXPECT_TRUE(logs().contains(">>>>>>pictureDidSave"));
}

TEST_F(PictureDidSaveTest, ReportsFromSeveralThreadsAllCount) {
    constexpr int kThreads = 3;
    constexpr int kReports = 15;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kReports; ++i) WVSharers::pictureDidSave(1);
        });
    // Meanwhile the game thread keeps writing other keys, frame after frame.
    for (int i = 0; i < kReports; ++i) {
        store().setIntegerForKey("My_Coins", i);
        store().flush();
        step();
    }
    for (auto& thread : threads) thread.join();
    step();
    EXPECT_EQ(engine::GLThreadQueue::instance().pendingCount(), 0u);
    engine::SettingsStore::resetForTests();
    EXPECT_EQ(store().getIntegerForKey("picture"), kThreads * kReports);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), kReports - 1);
}

TEST_F(PictureDidSaveTest, AReportNeverSavesTheGameThreadsHalfDoneUpdate) {
    store().setIntegerForKey("My_Coins", 100);
    store().setIntegerForKey("material_3", 0);
    ASSERT_TRUE(store().flush());
    // The GL thread has paid for a material and not yet counted it...
    store().setIntegerForKey("My_Coins", 90);
    // ...when the Java side reports an album save from a thread of its own.
    std::thread java([] { WVSharers::pictureDidSave(1); });
    java.join();
    // A process killed now finds the purse and the count as they were before the purchase.
    engine::SettingsFile::Values onDisk;
    ASSERT_EQ(engine::SettingsFile::load(store().filePath(), onDisk),
              engine::SettingsFile::LoadResult::Ok);
    EXPECT_EQ(onDisk["My_Coins"], "100");
    EXPECT_EQ(onDisk["material_3"], "0");
    EXPECT_EQ(onDisk.count("picture"), 0u);
    // The purchase completes and flushes; the report's increment follows between frames.
    store().setIntegerForKey("material_3", 1);
    ASSERT_TRUE(store().flush());
    step();
    engine::SettingsStore::resetForTests();
    EXPECT_EQ(store().getIntegerForKey("picture"), 1);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 90);
    EXPECT_EQ(store().getIntegerForKey("material_3"), 1);
}

}  // namespace
