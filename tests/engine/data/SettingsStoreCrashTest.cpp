// Crash consistency of the settings store: a child process updates several keys and
// flushes in a loop and is killed with SIGKILL at random instants. Every reopened store
// must hold one whole update (the last one reported flushed, or the one in flight).
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsFile.h"
#include "engine/data/SettingsStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// One update sets every key from its round number, so a mix of two rounds shows.
void setRound(SettingsStore& store, int round) {
    store.setIntegerForKey("round", round);
    store.setIntegerForKey("My_Coins", round * 3);
    store.setIntegerForKey("material_3", round % 7);
    // A payload of changing length, so writes differ in size and span several blocks.
    store.setStringForKey("pad", std::string(static_cast<std::size_t>(round * 37 % 9000), 'p'));
}

bool isWholeRound(const SettingsFile::Values& values, int& round) {
    auto get = [&](const char* key) -> const std::string* {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    const std::string* r = get("round");
    const std::string* coins = get("My_Coins");
    const std::string* count = get("material_3");
    const std::string* pad = get("pad");
    if (!r || !coins || !count || !pad) return false;
    round = std::stoi(*r);
    return *coins == std::to_string(round * 3) && *count == std::to_string(round % 7) &&
           pad->size() == static_cast<std::size_t>(round * 37 % 9000);
}

// In the child: continues from the stored round, reporting each flushed round on `out`.
[[noreturn]] void writeForever(const std::string& folder, int out) {
    FileUtils::resetForTests();
    FileUtils::instance().setWritablePath(folder);
    SettingsStore::resetForTests();
    SettingsStore& store = SettingsStore::instance();
    std::int32_t round = store.getIntegerForKey("round", -1);
    if (round < 0) ::_exit(2);  // defaults: the parent sees it as a failure
    for (;;) {
        ++round;
        setRound(store, round);
        if (!store.flush()) ::_exit(3);
        // At most PIPE_BUF bytes: written whole or not at all.
        if (::write(out, &round, sizeof round) != sizeof round) ::_exit(4);
    }
}

}  // namespace

TEST(SettingsStoreCrashTest, AKilledWriterLeavesOneWholeUpdate) {
    constexpr int kKills = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = folder.path() + SettingsStore::kFileName;
    {
        FileUtils::resetForTests();
        FileUtils::instance().setWritablePath(folder.path());
        SettingsStore::resetForTests();
        setRound(SettingsStore::instance(), 0);
        ASSERT_TRUE(SettingsStore::instance().flush());
        SettingsStore::resetForTests();
        FileUtils::resetForTests();
    }

    std::mt19937 random(20261229);
    // Mostly within a flush or two, sometimes longer, sometimes before the first one.
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    int round = 0;
    int kills = 0;
    int advanced = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            writeForever(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        // A loaded machine can take longer to start the writer than any delay below, so
        // most kills wait for its first saved round; one in eight may still come before it.
        int reported = round;
        if (kills % 8 != 0) {
            std::int32_t first = 0;
            if (::read(fds[0], &first, sizeof first) == sizeof first) reported = first;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, code "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        std::int32_t value = 0;
        while (::read(fds[0], &value, sizeof value) == sizeof value) reported = value;
        ::close(fds[0]);

        SCOPED_TRACE("kill " + std::to_string(kills) + ", last reported round " +
                     std::to_string(reported));
        SettingsFile::Values values;
        ASSERT_EQ(SettingsFile::load(path, values), SettingsFile::LoadResult::Ok);
        int stored = -1;
        ASSERT_TRUE(isWholeRound(values, stored)) << "a mix of two updates";
        ASSERT_TRUE(stored == reported || stored == reported + 1) << "stored round " << stored;
        if (stored > round) ++advanced;
        round = stored;
    }
    // Only the store and at most a temporary file cut short are in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == SettingsStore::kFileName ||
                    name == SettingsFile::tempPathFor(SettingsStore::kFileName))
            << name;
    }
    std::printf("%d kills, %d of them after a round was saved, %d rounds\n", kills, advanced, round);
    EXPECT_GT(advanced, kills / 4) << "the kills came too early to test anything";
}
