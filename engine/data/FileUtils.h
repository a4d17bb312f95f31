// Where the game's files are: the read-only asset root and the writable folder, plus
// whole-file reads. Safe from any thread (the settings store asks from a Java thread).
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();
    // Asset root "assets/", the default writable folder, pop-ups on.
    static void resetForTests();

    // A trailing '/' is added when missing.
    void setAssetRoot(const std::string& root);
    std::string assetRoot() const;
    // Root + name; an absolute path (or an empty name) is returned unchanged.
    std::string fullPathForFilename(const std::string& name) const;

    // Names and full paths alike (a name goes through fullPathForFilename).
    bool isFileExist(const std::string& nameOrPath) const;
    // The whole file; empty and *size = 0 when it cannot be read, which is reported
    // (a message box when pop-ups are on, otherwise a log line).
    std::vector<unsigned char> getFileData(const std::string& nameOrPath,
                                           std::size_t* size = nullptr) const;

    // Ends with '/'; the folder is created when missing.
    std::string getWritablePath() const;
    // A trailing '/' is added when missing; "" restores the default folder.
    void setWritablePath(const std::string& path);

    // The engine's own pop-up messages about missing files.
    void setPopupNotify(bool on);
    bool isPopupNotify() const;

private:
    FileUtils();
    void resetLocked();

    mutable std::mutex mutex_;
    std::string assetRoot_;
    std::string writablePath_;
    bool popupNotify_ = true;
};

}  // namespace engine
