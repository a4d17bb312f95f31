// The settings store's file: a line-based text format with a version header and a
// checksummed end line, written atomically (temporary file, fsync, rename, fsync folder).
#pragma once

#include <map>
#include <string>

namespace engine {

class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    enum class LoadResult { Ok, Missing, Corrupt, Unreadable };

    // Fills `values` only on Ok.
    static LoadResult load(const std::string& path, Values& values);
    // Crash-safe: afterwards `path` holds either the old or the new content.
    static bool save(const std::string& path, const Values& values);

    static std::string encode(const Values& values);
    // False for anything but a complete, intact file of a known version.
    static bool decode(const std::string& text, Values& values);

    static std::string tempPathFor(const std::string& path) { return path + ".tmp"; }
};

}  // namespace engine
