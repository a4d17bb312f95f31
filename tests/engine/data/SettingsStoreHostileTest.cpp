// The settings store in a hostile environment: a file that cannot be read for a while,
// odd file types in the store's or the temporary file's place, an endless or oversized
// file, a folder that cannot be synced. The purse must survive and no file may be lost.
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsFile.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/LogCapture.h"

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <functional>
#include <thread>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreHostileTest : public ::testing::Test {
protected:
    void SetUp() override { useFreshFolder(); }
    void TearDown() override {
        dropFolder();
        SettingsStore::resetForTests();
        FileUtils::resetForTests();
    }

    // Each case of a table starts in an empty folder with a store not yet read.
    void useFreshFolder() {
        dropFolder();
        folder_ = std::make_unique<TempFolder>();
        ASSERT_FALSE(folder_->path().empty());
        FileUtils::resetForTests();
        FileUtils::instance().setWritablePath(folder_->path());
        SettingsStore::resetForTests();
    }
    void dropFolder() {
        // A test may have taken rights away from its folder.
        if (folder_) ::chmod(folder_->path().c_str(), 0700);
        folder_.reset();
    }

    SettingsStore& store() { return SettingsStore::instance(); }
    std::string storePath() const { return folder_->path() + SettingsStore::kFileName; }
    std::string tempPath() const { return SettingsFile::tempPathFor(storePath()); }

    // A flushed purse of 80, then a fresh launch that has not read the file yet.
    void savePurse() {
        store().setIntegerForKey("My_Coins", 80);
        store().setIntegerForKey("material_3", 2);
        ASSERT_TRUE(store().flush());
        SettingsStore::resetForTests();
    }

    // What the file on disk holds for `key` ("" when the file is not an intact store).
    std::string onDisk(const std::string& key) const {
        // Read only a plain file here, so a store that left a pipe in place fails the test
        // instead of blocking it.
        std::error_code ignored;
        if (fs::symlink_status(storePath(), ignored).type() != fs::file_type::regular) return "";
        SettingsFile::Values values;
        if (SettingsFile::load(storePath(), values) != SettingsFile::LoadResult::Ok) return "";
        auto it = values.find(key);
        return it == values.end() ? "(missing)" : it->second;
    }

    // Entries of the folder other than the store itself.
    std::vector<std::string> strayEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_->path())) {
            std::string name = entry.path().filename().string();
            if (name != SettingsStore::kFileName) names.push_back(name);
        }
        return names;
    }

    std::unique_ptr<TempFolder> folder_;
};

// Collects a child's failed checks into its report.
struct Checks {
    std::string failures;
    void expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "; ";
    }
};

// The file type left at `path`, for comparing what was moved aside with what was there.
fs::file_type typeAt(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

bool makeSocketAt(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    path.copy(address.sun_path, path.size());
    bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// A file that is there but cannot be read right now keeps the purse: defaults are served,
// nothing is written over it, and it is read again once it can be.
TEST_F(SettingsStoreHostileTest, AStoreThatCannotBeReadNowIsKeptAndReadLater) {
    enum class Cause { NoDescriptorLeft, PermissionDenied };
    enum class Retry { ByFlush, ByAccessAfterTheInterval };
    struct Case {
        const char* name;
        Cause cause;
        Retry retry;
    } cases[] = {
        {"no descriptor left, read again by a flush", Cause::NoDescriptorLeft, Retry::ByFlush},
        {"no descriptor left, read again after the interval", Cause::NoDescriptorLeft,
         Retry::ByAccessAfterTheInterval},
        {"permission denied, read again by a flush", Cause::PermissionDenied, Retry::ByFlush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshFolder();
        savePurse();
        if (c.cause == Cause::PermissionDenied) {
            uid_t uid;
            gid_t gid;
            if (!child_process::unprivilegedUser(uid, gid)) {
                std::printf("skipped \"%s\": no unprivileged user\n", c.name);
                continue;
            }
            // The folder and the file are the unprivileged user's, so an old store that
            // treated the file as corrupt could move it aside.
            ASSERT_EQ(::chown(folder_->path().c_str(), uid, gid), 0);
            ASSERT_EQ(::chown(storePath().c_str(), uid, gid), 0);
            ASSERT_EQ(::chmod(storePath().c_str(), 0), 0);
        }
        const std::string path = storePath();
        std::string report = child_process::run([&] {
            Checks check;
            LogCapture capture;
            rlimit limits{};
            ::getrlimit(RLIMIT_NOFILE, &limits);
            auto block = [&] {
                if (c.cause == Cause::PermissionDenied) return child_process::dropPrivileges();
                // Every descriptor below the lowest free one is taken: the limit leaves none.
                int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (lowest < 0) return false;
                ::close(lowest);
                rlimit none = limits;
                none.rlim_cur = static_cast<rlim_t>(lowest);
                return ::setrlimit(RLIMIT_NOFILE, &none) == 0;
            };
            auto unblock = [&] {
                if (c.cause == Cause::PermissionDenied) return ::chmod(path.c_str(), 0600) == 0;
                return ::setrlimit(RLIMIT_NOFILE, &limits) == 0;
            };
            if (!block()) return std::string("could not make the file unreadable");

            check.expect(store().getIntegerForKey("My_Coins", -1) == -1, "defaults not served");
            store().setIntegerForKey("My_Coins", 5);
            check.expect(!store().flush(), "a flush over the unreadable file reported success");
            check.expect(capture.contains("cannot be read"), "no log line");
            check.expect(typeAt(path) == fs::file_type::regular, "the file was moved");
            check.expect(typeAt(path + ".corrupt") == fs::file_type::not_found,
                         "the file was taken for corrupt");

            if (!unblock()) return std::string("could not make the file readable again");
            if (c.retry == Retry::ByFlush) {
                check.expect(!store().flush(), "the changes made on defaults were reported saved");
            } else {
                std::this_thread::sleep_for(SettingsStore::kReloadInterval +
                                            std::chrono::milliseconds(100));
            }
            check.expect(store().getIntegerForKey("My_Coins") == 80, "the purse was not read again");
            check.expect(store().getIntegerForKey("material_3") == 2, "the count was not read again");
            store().setIntegerForKey("My_Coins", 81);
            check.expect(store().flush(), "a flush after the file came back failed");
            return check.failures;
        });
        EXPECT_EQ(report, "");
        ::chmod(storePath().c_str(), 0600);
        EXPECT_EQ(onDisk("My_Coins"), "81");
        EXPECT_EQ(onDisk("material_3"), "2");
        EXPECT_EQ(strayEntries(), std::vector<std::string>{});
    }
}

// Something that is not a regular file in the store's place is moved aside, kept as it
// was, and never read: a pipe would block the launch, a device would never end.
TEST_F(SettingsStoreHostileTest, ANonRegularFileInTheStoresPlaceIsMovedAside) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;
        fs::file_type type;
    } cases[] = {
        {"a folder", [](const std::string& p) { return fs::create_directory(p) &&
                                                       fs::create_directory(p + "/inside"); },
         fs::file_type::directory},
        {"a named pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         fs::file_type::fifo},
        {"a link to an endless device",
         [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; },
         fs::file_type::symlink},
        {"a link to itself",
         [](const std::string& p) { return ::symlink(p.c_str(), p.c_str()) == 0; },
         fs::file_type::symlink},
        {"a socket", makeSocketAt, fs::file_type::socket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshFolder();
        ASSERT_TRUE(c.make(storePath()));
        std::string report = child_process::run([&] {
            Checks check;
            LogCapture capture;
            check.expect(store().getIntegerForKey("My_Coins", 7) == 7, "defaults not served");
            check.expect(capture.contains("not a regular file"), "no log line");
            store().setIntegerForKey("My_Coins", 3);
            check.expect(store().flush(), "the flush failed");
            return check.failures;
        }, 3);
        EXPECT_EQ(report, "");
        EXPECT_EQ(typeAt(storePath() + ".corrupt"), c.type);
        EXPECT_EQ(onDisk("My_Coins"), "3");
    }
}

// A store is small: a file over the size cap is not read whole and is moved aside; one
// just under it is an ordinary store. Content that would not fit is not written.
TEST_F(SettingsStoreHostileTest, TheFileSizeIsCapped) {
    const std::size_t cap = SettingsFile::kMaxFileSize;
    {
        SCOPED_TRACE("a valid store just under the cap");
        std::string big = SettingsFile::encode({{"My_Coins", "80"}, {"pad", ""}});
        big = SettingsFile::encode({{"My_Coins", "80"}, {"pad", std::string(cap - big.size() - 8, 'p')}});
        ASSERT_LE(big.size(), cap);
        folder_->write(SettingsStore::kFileName, big);
        EXPECT_EQ(store().getIntegerForKey("My_Coins"), 80);
    }
    {
        SCOPED_TRACE("a file one byte over the cap");
        useFreshFolder();
        folder_->write(SettingsStore::kFileName, "");
        fs::resize_file(storePath(), cap + 1);
        LogCapture capture;
        EXPECT_EQ(store().getIntegerForKey("My_Coins"), 0);
        EXPECT_TRUE(capture.contains("too large"));
        EXPECT_EQ(fs::file_size(storePath() + ".corrupt"), cap + 1);
        fs::remove(storePath() + ".corrupt");
    }
    {
        SCOPED_TRACE("content over the cap is not written");
        useFreshFolder();
        savePurse();
        store().setStringForKey("pad", std::string(cap, 'p'));
        EXPECT_FALSE(store().flush());
        EXPECT_EQ(onDisk("My_Coins"), "80");
        store().setStringForKey("pad", "short");
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(onDisk("pad"), "short");
    }
}

// Whatever is in the temporary file's place can neither redirect the write nor make every
// flush fail: the write goes to a new file of the store's own.
TEST_F(SettingsStoreHostileTest, TheTemporaryFilesPlaceCannotRedirectOrBlockTheWrite) {
    struct Case {
        const char* name;
        // Puts something at the temporary path; `victim` is a file it may lead to.
        std::function<bool(const std::string& temp, const std::string& victim)> make;
        // The folder moved aside, when the case leaves one.
        bool folderAside;
    } cases[] = {
        {"a link to another file",
         [](const std::string& t, const std::string& v) { return ::symlink(v.c_str(), t.c_str()) == 0; },
         false},
        {"a link to a file not yet there",
         [](const std::string& t, const std::string& v) {
             return ::symlink((v + ".new").c_str(), t.c_str()) == 0;
         },
         false},
        {"a second name of another file",
         [](const std::string& t, const std::string& v) { return ::link(v.c_str(), t.c_str()) == 0; },
         false},
        {"a named pipe",
         [](const std::string& t, const std::string&) { return ::mkfifo(t.c_str(), 0600) == 0; },
         false},
        {"a folder with something in it",
         [](const std::string& t, const std::string&) {
             return fs::create_directory(t) && fs::create_directory(t + "/x");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshFolder();
        savePurse();
        const std::string victim = folder_->file("victim.txt");
        folder_->write("victim.txt", "someone else's file");
        ASSERT_TRUE(c.make(tempPath(), victim));
        std::string report = child_process::run([&] {
            Checks check;
            LogCapture capture;
            store().setIntegerForKey("My_Coins", 90);
            check.expect(store().flush(), "the flush failed");
            if (c.folderAside) check.expect(capture.contains(".tmp.corrupt"), "no log line");
            return check.failures;
        }, 3);
        EXPECT_EQ(report, "");
        EXPECT_EQ(folder_->read("victim.txt"), "someone else's file");
        EXPECT_FALSE(folder_->exists("victim.txt.new"));
        EXPECT_EQ(typeAt(storePath()), fs::file_type::regular);
        EXPECT_EQ(typeAt(tempPath()), fs::file_type::not_found);
        EXPECT_EQ(onDisk("My_Coins"), "90");
        EXPECT_EQ(onDisk("material_3"), "2");
        if (c.folderAside) {
            EXPECT_TRUE(fs::is_directory(tempPath() + ".corrupt/x"));
        }
    }
}

// The new file is durable only with its folder entry: a folder that cannot be synced
// makes the flush a failure, and the next flush writes again.
TEST_F(SettingsStoreHostileTest, AFolderThatCannotBeSyncedFailsTheFlush) {
    uid_t uid;
    gid_t gid;
    if (!child_process::unprivilegedUser(uid, gid)) GTEST_SKIP() << "no unprivileged user";
    savePurse();
    ASSERT_EQ(::chown(folder_->path().c_str(), uid, gid), 0);
    ASSERT_EQ(::chown(storePath().c_str(), uid, gid), 0);
    const std::string folder = folder_->path();
    std::string report = child_process::run([&] {
        Checks check;
        if (!child_process::dropPrivileges()) return std::string("could not drop privileges");
        check.expect(store().getIntegerForKey("My_Coins") == 80, "the purse was not read");
        // Files can be made and renamed in the folder, but it cannot be opened to sync it.
        if (::chmod(folder.c_str(), 0300) != 0) return std::string("could not chmod");
        LogCapture capture;
        store().setIntegerForKey("My_Coins", 70);
        check.expect(!store().flush(), "an unsynced folder was reported saved");
        check.expect(capture.contains("could not be synced"), "no log line");
        ::chmod(folder.c_str(), 0700);
        check.expect(store().flush(), "the next flush did not write again");
        return check.failures;
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(onDisk("My_Coins"), "70");
    EXPECT_EQ(strayEntries(), std::vector<std::string>{});
}
