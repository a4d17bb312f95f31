// The game's persistent key-value settings, kept in the writable folder. Every call is
// locked, so a Java thread may use the store while the GL thread does.
#pragma once

#include "engine/data/SettingsFile.h"

#include <chrono>
#include <mutex>
#include <string>

namespace engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.store";

    static SettingsStore& instance();
    // A relaunch: unflushed changes are lost and the store is read again, on its next use,
    // from the then current writable folder.
    static void resetForTests();

    // A missing key, or a value that is not a number of the asked kind, reads as the default.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);

    // Persists atomically; nothing is written when nothing changed since the last flush.
    // False (and logged) when the file could not be written or its folder synced, and
    // while the file on disk cannot be read (it is never written over then).
    bool flush();

    // The store file's path (loads the store first).
    std::string filePath();

    // A file that cannot be read for now is tried again by the next flush, or by the
    // next use once this long has passed since the last try. Meanwhile defaults are served.
    static constexpr std::chrono::milliseconds kReloadInterval{500};

private:
    using Clock = std::chrono::steady_clock;

    SettingsStore() = default;
    // True when a file that could not be read before has now been read, dropping the
    // changes made on defaults meanwhile.
    bool ensureLoadedLocked(bool retryNow = false);
    void moveAsideLocked(const char* why);
    bool lookupLocked(const std::string& key, std::string& text);
    void setLocked(const std::string& key, std::string text);

    // Serialises flushes (held across the file write); taken before mutex_.
    std::mutex fileMutex_;
    std::mutex mutex_;
    SettingsFile::Values values_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
    // The file is there but could not be read at the last try (at lastTry_).
    bool unreadable_ = false;
    Clock::time_point lastTry_{};
    // Set when a bad file could not be moved aside: it must not be overwritten.
    bool writeBlocked_ = false;
};

}  // namespace engine
