// SettingsFile. Layout:
//   CAKESETTINGS 1
//   <key> TAB <value>          (one line per entry, backslash escapes for \ TAB CR LF)
//   END <entries> <16 hex digits: FNV-1a 64 of every byte before this line>
// A file cut anywhere loses or breaks the end line, so truncation is always detected.
// The temporary file is "<path>.tmp", created afresh for each save.
#include "engine/data/SettingsFile.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kHeader = "CAKESETTINGS 1\n";
constexpr const char* kEndTag = "END ";

std::uint64_t fnv1a(const char* data, std::size_t size) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

bool unescape(const std::string& text, std::size_t begin, std::size_t end, std::string& out) {
    out.clear();
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == end) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// "END <count> <16 hex digits>", nothing more.
bool parseEndLine(std::string_view line, std::size_t& count, std::uint64_t& sum) {
    const std::string_view tag = kEndTag;
    if (line.substr(0, tag.size()) != tag) return false;
    const char* p = line.data() + tag.size();
    const char* end = line.data() + line.size();
    auto counted = std::from_chars(p, end, count);
    if (counted.ec != std::errc() || counted.ptr == end || *counted.ptr != ' ') return false;
    p = counted.ptr + 1;
    if (end - p != 16) return false;
    for (const char* c = p; c != end; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
    }
    auto summed = std::from_chars(p, end, sum, 16);
    return summed.ec == std::errc() && summed.ptr == end;
}

}  // namespace

std::string SettingsFile::encode(const Values& values) {
    std::string out = kHeader;
    for (const auto& [key, value] : values) {
        appendEscaped(out, key);
        out += '\t';
        appendEscaped(out, value);
        out += '\n';
    }
    char end[64];
    std::snprintf(end, sizeof end, "%s%zu %016" PRIx64 "\n", kEndTag, values.size(),
                  fnv1a(out.data(), out.size()));
    return out + end;
}

bool SettingsFile::decode(const std::string& text, Values& values) {
    const std::size_t headerSize = std::strlen(kHeader);
    if (text.size() <= headerSize || text.compare(0, headerSize, kHeader) != 0 ||
        text.back() != '\n') {
        return false;
    }
    // The end line is the last line; everything before it is checksummed.
    std::size_t endLine = text.rfind('\n', text.size() - 2);
    if (endLine == std::string::npos || endLine + 1 < headerSize) return false;
    ++endLine;
    std::size_t count = 0;
    std::uint64_t sum = 0;
    if (!parseEndLine(std::string_view(text).substr(endLine, text.size() - endLine - 1), count,
                      sum) ||
        fnv1a(text.data(), endLine) != sum) {
        return false;
    }

    Values parsed;
    std::size_t pos = headerSize;
    while (pos < endLine) {
        std::size_t eol = text.find('\n', pos);
        std::size_t tab = text.find('\t', pos);
        if (tab == std::string::npos || tab > eol) return false;
        std::string key, value;
        if (!unescape(text, pos, tab, key) || !unescape(text, tab + 1, eol, value)) return false;
        parsed[std::move(key)] = std::move(value);
        pos = eol + 1;
    }
    if (parsed.size() != count) return false;
    values = std::move(parsed);
    return true;
}

SettingsFile::LoadResult SettingsFile::load(const std::string& path, Values& values) {
    // Look before opening: a pipe would block the open and a device would never end.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return LoadResult::Missing;  // a dangling link included
        return errno == ELOOP ? LoadResult::NotRegular : LoadResult::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) return LoadResult::NotRegular;
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize) return LoadResult::TooLarge;

    // Non-blocking in case the file was swapped for a pipe since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return LoadResult::Missing;
        return (errno == ELOOP || errno == ENXIO) ? LoadResult::NotRegular : LoadResult::Unreadable;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return LoadResult::NotRegular;
    }
    std::string text;
    char chunk[16 * 1024];
    LoadResult result = LoadResult::Ok;
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = LoadResult::Unreadable;
            break;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        // A file that grew past the cap while being read.
        if (text.size() > kMaxFileSize) {
            result = LoadResult::TooLarge;
            break;
        }
    }
    ::close(fd);
    if (result != LoadResult::Ok) return result;
    return decode(text, values) ? LoadResult::Ok : LoadResult::Corrupt;
}

std::string SettingsFile::moveAside(const std::string& path) {
    std::string aside = path + ".corrupt";
    for (int n = 1; exists(aside) && n < 1000; ++n) aside = path + ".corrupt." + std::to_string(n);
    if (exists(aside) || ::rename(path.c_str(), aside.c_str()) != 0) return "";
    return aside;
}

SettingsFile::SaveResult SettingsFile::save(const std::string& path, const Values& values) {
    const std::string data = encode(values);
    if (data.size() > kMaxFileSize) return SaveResult::TooLarge;

    // Whatever is in the temporary file's place (a leftover of a crash, a link, another
    // file's second name, a pipe) is removed by name, never followed; a folder, which
    // cannot be, is moved aside so it does not fail every flush.
    const std::string temp = tempPathFor(path);
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        std::string aside = moveAside(temp);
        if (aside.empty()) return SaveResult::NotWritten;
        log("SettingsFile: %s was in the way and is kept as %s", temp.c_str(), aside.c_str());
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return SaveResult::NotWritten;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return SaveResult::NotWritten;
    }
    // The rename is durable only once the folder entry is on disk.
    return syncFolder(path) ? SaveResult::Saved : SaveResult::NotSynced;
}

}  // namespace engine
