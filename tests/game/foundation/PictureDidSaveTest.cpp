// The album-save callback: the picture counter, from any thread.
#include "GameTest.h"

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
    // Meanwhile the game thread keeps writing other keys.
    for (int i = 0; i < kReports; ++i) {
        store().setIntegerForKey("My_Coins", i);
        store().flush();
    }
    for (auto& thread : threads) thread.join();
    engine::SettingsStore::resetForTests();
    EXPECT_EQ(store().getIntegerForKey("picture"), kThreads * kReports);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), kReports - 1);
}

}  // namespace
