// The settings store's file: a line-based text format with a version header and a
// checksummed end line, written atomically (temporary file, fsync, rename, fsync folder).
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    // A store is small; anything larger is not a store and is never read whole.
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    enum class LoadResult {
        Ok,
        Missing,
        // Read whole, but not an intact file of a known version.
        Corrupt,
        TooLarge,
        // A folder, pipe, device, socket or link loop in the file's place.
        NotRegular,
        // There, but not readable now (no descriptor, no permission, an I/O error).
        Unreadable,
    };
    enum class SaveResult { Saved, TooLarge, NotWritten, NotSynced };

    // Fills `values` only on Ok. Never blocks on a pipe and never opens a device.
    static LoadResult load(const std::string& path, Values& values);
    // Crash-safe: afterwards `path` holds either the old or the new content. The new
    // content goes to a freshly created temporary file that cannot be a link or another
    // file's second name. NotSynced: the new content is in place but the folder entry may
    // not be on disk yet.
    static SaveResult save(const std::string& path, const Values& values);

    static std::string encode(const Values& values);
    // False for anything but a complete, intact file of a known version.
    static bool decode(const std::string& text, Values& values);

    static std::string tempPathFor(const std::string& path) { return path + ".tmp"; }
    // Renames whatever is at `path` to the first free name of "<path>.corrupt",
    // "<path>.corrupt.1", ...; returns that name, or "" when it could not be moved.
    static std::string moveAside(const std::string& path);
};

}  // namespace engine
