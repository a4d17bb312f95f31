// SettingsStore: values are kept as text (numbers in locale-independent shortest form) in
// memory and written whole on flush. The file write happens outside the value lock so a
// reader on another thread never waits for the disk.
#include "engine/data/SettingsStore.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"

#include <charconv>
#include <climits>
#include <cstdio>

namespace engine {

namespace {

// Typed getters and setters turn values into text and back, and meet in lookupLocked and
// setLocked, which load the file on first use through ensureLoadedLocked. After that, dirty_ marks
// changes that flush still has to write, unreadable_ means that a file exists which must not be
// overwritten, and writeBlocked_ keeps flush from writing until the store is reset. Methods ending
// in Locked expect the caller to hold mutex_. Where both mutexes are needed, fileMutex_ is taken
// first.
template <class T>
std::string numberText(T value) {
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room here. It writes no terminator, hence the length taken from result.ptr.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The leading number of `text` (as atoi/atof would take it, locale aside).
template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t')) ++begin;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand: "
    // +5" reads as 5.
    if (begin != end && *begin == '+') ++begin;
    // Text after the number is ignored, so "12abc" gives 12 and "3.7" read as an integer gives 3.
    // No digits at all, or a number out of range for T, counts as a failure.
    return std::from_chars(begin, end, value).ec == std::errc();
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::resetForTests() {
    SettingsStore& store = instance();
    // Waits for a flush in progress to finish, so that a failed write of the old values cannot
    // mark the fresh store dirty.
    std::lock_guard<std::mutex> file(store.fileMutex_);
    std::lock_guard<std::mutex> lock(store.mutex_);
    store.values_.clear();
    store.path_.clear();
    store.loaded_ = false;
    store.dirty_ = false;
    store.unreadable_ = false;
    store.lastTry_ = {};
    store.writeBlocked_ = false;
}

// Settles into doing nothing once the file has been read, found missing or found bad; only an
// unreadable file brings later calls past the first check.
bool SettingsStore::ensureLoadedLocked(bool retryNow) {
    if (loaded_ && !unreadable_) return false;
    const Clock::time_point now = Clock::now();
    // With the last try at 1000 ms, a getter at 1300 ms uses what is in memory and one at 1500 ms
    // reads the file again. flush passes retryNow and does not wait.
    if (unreadable_ && !retryNow && now - lastTry_ < kReloadInterval) return false;
    // Must be taken before loaded_ is set below. If loaded_ is already true here, an earlier try
    // found the file unreadable.
    const bool retry = loaded_;
    // Path and values are set up by the first try only, so a retry stays with the same file and
    // keeps the changes made in the meantime.
    if (!loaded_) {
        path_ = FileUtils::instance().getWritablePath() + kFileName;
        values_.clear();
        loaded_ = true;
    }
    lastTry_ = now;
    // Read into a separate map, so that a failed load leaves values_ as it was.
    SettingsFile::Values read;
    const SettingsFile::LoadResult result = SettingsFile::load(path_, read);
    unreadable_ = result == SettingsFile::LoadResult::Unreadable;
    switch (result) {
        case SettingsFile::LoadResult::Ok: {
            // What was changed on defaults meanwhile cannot be set against the real values.
            const bool dropped = retry && dirty_;
            if (retry) {
                log("SettingsStore: %s can be read again%s", path_.c_str(),
                    dropped ? "; the changes made meanwhile are dropped" : "");
            }
            values_ = std::move(read);
            dirty_ = false;
            return dropped;
        }
        // On a first load the store simply stays empty. On a retry the changes made on defaults
        // survive with dirty_ still set, and the next flush writes them to a new file.
        case SettingsFile::LoadResult::Missing:
            break;
        case SettingsFile::LoadResult::Corrupt:
            moveAsideLocked("corrupt or incomplete");
            break;
        case SettingsFile::LoadResult::TooLarge:
            moveAsideLocked("too large");
            break;
        case SettingsFile::LoadResult::NotRegular:
            moveAsideLocked("not a regular file");
            break;
        case SettingsFile::LoadResult::Unreadable:
            // Logged for the first try only; otherwise regular use would repeat the message at
            // every retry.
            if (!retry) {
                log("SettingsStore: %s cannot be read now; serving defaults and writing nothing "
                    "over it until it can be read", path_.c_str());
            }
            break;
    }
    return false;
}

void SettingsStore::moveAsideLocked(const char* why) {
    // An empty result means that the move failed. values_ is not touched either way, so changes
    // made before a retry are kept.
    const std::string aside = SettingsFile::moveAside(path_);
    if (!aside.empty()) {
        log("SettingsStore: %s is %s; starting from defaults, the file is kept as %s",
            path_.c_str(), why, aside.c_str());
        return;
    }
    writeBlocked_ = true;
    log("SettingsStore: %s is %s and could not be moved aside; starting from defaults, "
        "changes will not be saved", path_.c_str(), why);
}

bool SettingsStore::lookupLocked(const std::string& key, std::string& text) {
    ensureLoadedLocked();
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    text = it->second;
    return true;
}

void SettingsStore::setLocked(const std::string& key, std::string text) {
    ensureLoadedLocked();
    // try_emplace leaves an existing entry alone, and text is passed as a copy, so it is still
    // intact for the comparison below.
    auto [it, inserted] = values_.try_emplace(key, text);
    if (!inserted) {
        // Setting the same value again does not mark the store dirty and so causes no file write.
        if (it->second == text) return;
        it->second = std::move(text);
    }
    dirty_ = true;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    // Parsed wider than int so that large values clamp: "3000000000" gives 2147483647. A number
    // too large even for long long fails to parse and gives the default.
    long long value = 0;
    if (!lookupLocked(key, text) || !parseNumber(text, value)) return defaultValue;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, numberText(value));
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    if (!lookupLocked(key, text)) return defaultValue;
    if (text == "true") return true;
    if (text == "false") return false;
    // Other text counts as a number: "2" is true, "0" is false, and "yes" gives the default.
    long long value = 0;
    return parseNumber(text, value) ? value != 0 : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, value ? "true" : "false");
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    float value = 0;
    // A stored double beyond the range of float, such as "1e300", fails to parse and gives the
    // default.
    if (!lookupLocked(key, text) || !parseNumber(text, value)) return defaultValue;
    return value;
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, numberText(value));
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    double value = 0;
    if (!lookupLocked(key, text) || !parseNumber(text, value)) return defaultValue;
    return value;
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, numberText(value));
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    return lookupLocked(key, text) ? text : defaultValue;
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, value);
}

bool SettingsStore::flush() {
    std::lock_guard<std::mutex> file(fileMutex_);
    SettingsFile::Values snapshot;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // True means that the changes this flush was meant to save have just been dropped in
        // favour of the file's values, so the caller must not be told they were saved.
        if (ensureLoadedLocked(true)) return false;
        if (unreadable_) {
            log("SettingsStore: %s cannot be read; changes are not saved", path_.c_str());
            return false;
        }
        // Tested before writeBlocked_, so a flush with nothing to save succeeds even when writing
        // is blocked.
        if (!dirty_) return true;
        if (writeBlocked_) return false;
        snapshot = values_;
        path = path_;
        dirty_ = false;
    }
    // Later sets mark the store dirty again; the next flush writes them. Flushes are
    // serialised by fileMutex_, so an older snapshot never lands after a newer one.
    const SettingsFile::SaveResult result = SettingsFile::save(path, snapshot);
    if (result == SettingsFile::SaveResult::Saved) return true;
    {
        // Written again by the next flush.
        std::lock_guard<std::mutex> lock(mutex_);
        // This covers NotSynced too: the file is in place then, but the next flush still writes it
        // whole again.
        if (path == path_) dirty_ = true;
    }
    switch (result) {
        case SettingsFile::SaveResult::TooLarge:
            log("SettingsStore: could not write %s: the content is too large", path.c_str());
            break;
        case SettingsFile::SaveResult::NotSynced:
            log("SettingsStore: %s was written but its folder could not be synced", path.c_str());
            break;
        default:
            log("SettingsStore: could not write %s", path.c_str());
            break;
    }
    return false;
}

std::string SettingsStore::filePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoadedLocked();
    return path_;
}

}  // namespace engine
