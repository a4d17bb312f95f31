// FileUtils: paths are plain strings kept under a lock; reads use POSIX calls so a
// failure is a result, never an exception.
#include "engine/data/FileUtils.h"

#include "engine/platform/Log.h"
#include "engine/platform/MessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string withSlash(std::string path) {
    // An empty path stays empty; a slash added to it would turn it into the filesystem root.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string defaultWritablePath() {
    // Only an absolute value counts, since a relative one would move with the working directory.
    // "/data" gives "/data/cakeshop/"; unset, empty or relative values fall through to HOME, then
    // to /tmp.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return withSlash(xdg) + "cakeshop/";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return withSlash(home) + ".local/share/cakeshop/";
    }
    return "/tmp/cakeshop/";
}

// mkdir -p; true when the folder exists afterwards.
bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash. "/a/b/" makes "/a", then "/a/b", and
        // when no slash is left, the whole path once more, which ends the loop.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) continue;
        // EEXIST is also what a plain file in the way reports, so the stat after the loop decides
        // whether the path really is a folder.
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
    resetLocked();
}

void FileUtils::resetForTests() {
    FileUtils& utils = instance();
    std::lock_guard<std::mutex> lock(utils.mutex_);
    utils.resetLocked();
}

// Expects mutex_ to be held already. The constructor may call it without the lock because no other
// thread can reach the object yet.
void FileUtils::resetLocked() {
    assetRoot_ = "assets/";
    writablePath_ = defaultWritablePath();
    popupNotify_ = true;
}

void FileUtils::setAssetRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    assetRoot_ = withSlash(root);
}

std::string FileUtils::assetRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assetRoot_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    // assetRoot() takes the lock itself and the mutex is not recursive, so this must not be called
    // with mutex_ held.
    return assetRoot() + name;
}

bool FileUtils::isFileExist(const std::string& nameOrPath) const {
    if (nameOrPath.empty()) return false;
    struct stat st {};
    // stat follows links, so a link to a regular file counts as existing, while a folder does not.
    return ::stat(fullPathForFilename(nameOrPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<unsigned char> FileUtils::getFileData(const std::string& nameOrPath,
                                                  std::size_t* size) const {
    // Cleared up front so that every failure below leaves 0 behind.
    if (size) *size = 0;
    std::vector<unsigned char> data;
    const std::string path = fullPathForFilename(nameOrPath);
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = false;
    // errno is saved at once, before a later call can overwrite it. An empty path never reaches
    // open and is reported as ENOENT.
    int error = fd < 0 ? (path.empty() ? ENOENT : errno) : 0;
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            // The reported size only reserves space; the loop reads until read returns 0, so a
            // file that changes length meanwhile is still read to its end.
            data.reserve(static_cast<std::size_t>(st.st_size));
            unsigned char chunk[64 * 1024];
            ok = true;
            for (;;) {
                ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    error = errno;
                    ok = false;
                    break;
                }
                if (n == 0) break;
                data.insert(data.end(), chunk, chunk + n);
            }
        } else {
            error = EISDIR;
        }
        ::close(fd);
    }
    if (!ok) {
        // A read that fails midway may have collected some chunks; they are dropped so a caller
        // never gets part of a file.
        data.clear();
        const std::string text = "Get data from file(" + nameOrPath + ") failed: " +
                                 std::strerror(error ? error : ENOENT);
        if (isPopupNotify()) {
            MessageBox::show(text, "Notification");
        } else {
            log("%s", text.c_str());
        }
        return data;
    }
    // An empty file ends here too: the result looks like a failure, but nothing is reported.
    if (size) *size = data.size();
    return data;
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        // The path is copied in its own scope so the lock is released before the folder calls and
        // the logging.
        std::lock_guard<std::mutex> lock(mutex_);
        path = writablePath_;
    }
    // A failure is only logged; the path is returned anyway, so callers must still check their own
    // writes.
    if (!makeFolders(path)) log("FileUtils: cannot create the writable folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The default is worked out anew from the environment on each reset.
    writablePath_ = path.empty() ? defaultWritablePath() : withSlash(path);
}

void FileUtils::setPopupNotify(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    popupNotify_ = on;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return popupNotify_;
}

}  // namespace engine
