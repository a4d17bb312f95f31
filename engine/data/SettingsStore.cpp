// SettingsStore: values are kept as text (numbers in locale-independent shortest form) in
// memory and written whole on flush. The file write happens outside the value lock so a
// reader on another thread never waits for the disk.
#include "engine/data/SettingsStore.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <sys/stat.h>

namespace engine {

namespace {

template <class T>
std::string numberText(T value) {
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
    if (begin != end && *begin == '+') ++begin;
    return std::from_chars(begin, end, value).ec == std::errc();
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::resetForTests() {
    SettingsStore& store = instance();
    std::lock_guard<std::mutex> file(store.fileMutex_);
    std::lock_guard<std::mutex> lock(store.mutex_);
    store.values_.clear();
    store.path_.clear();
    store.loaded_ = false;
    store.dirty_ = false;
    store.writeBlocked_ = false;
}

void SettingsStore::ensureLoadedLocked() {
    if (loaded_) return;
    loaded_ = true;
    path_ = FileUtils::instance().getWritablePath() + kFileName;
    values_.clear();
    switch (SettingsFile::load(path_, values_)) {
        case SettingsFile::LoadResult::Ok:
        case SettingsFile::LoadResult::Missing:
            break;
        case SettingsFile::LoadResult::Corrupt:
            moveAsideLocked("corrupt or incomplete");
            break;
        case SettingsFile::LoadResult::Unreadable:
            moveAsideLocked("unreadable");
            break;
    }
}

void SettingsStore::moveAsideLocked(const char* why) {
    values_.clear();
    std::string aside = path_ + ".corrupt";
    for (int n = 1; exists(aside) && n < 1000; ++n) aside = path_ + ".corrupt." + std::to_string(n);
    if (!exists(aside) && std::rename(path_.c_str(), aside.c_str()) == 0) {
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
    auto [it, inserted] = values_.try_emplace(key, text);
    if (!inserted) {
        if (it->second == text) return;
        it->second = std::move(text);
    }
    dirty_ = true;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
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
        ensureLoadedLocked();
        if (!dirty_) return true;
        if (writeBlocked_) return false;
        snapshot = values_;
        path = path_;
        dirty_ = false;
    }
    // Later sets mark the store dirty again; the next flush writes them. Flushes are
    // serialised by fileMutex_, so an older snapshot never lands after a newer one.
    if (SettingsFile::save(path, snapshot)) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (path == path_) dirty_ = true;
    }
    log("SettingsStore: could not write %s", path.c_str());
    return false;
}

std::string SettingsStore::filePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoadedLocked();
    return path_;
}

}  // namespace engine
