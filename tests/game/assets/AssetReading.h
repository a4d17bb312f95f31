// Readers for the generated asset tree: file bytes, picture headers, XML plists and
// language files, independent of the engine's own readers.
#pragma once

#include <plist/plist.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace asset_checks {

std::string assetRoot();
std::optional<std::string> readFile(const std::string& path);

enum class PictureFormat { Png, Jpeg, Unknown };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

// Decodes the size from a PNG's IHDR or a JPEG's frame header.
std::optional<PictureHeader> readPictureHeader(const std::string& bytes);

// An XML property list, freed when it goes.
class Plist {
public:
    static std::optional<Plist> load(const std::string& path);
    ~Plist();
    Plist(Plist&& other) noexcept : root_(other.root_) { other.root_ = nullptr; }
    Plist(const Plist&) = delete;
    Plist& operator=(const Plist&) = delete;
    Plist& operator=(Plist&&) = delete;
    plist_t root() const { return root_; }

private:
    explicit Plist(plist_t root) : root_(root) {}
    plist_t root_;
};

// Scalar values read as text, the way the game reads them: a string as it is, an integer
// or real as its decimal text, true as "1"; a missing key gives nullopt.
std::optional<std::string> textOf(plist_t dict, const char* key);
std::optional<long long> integerOf(plist_t dict, const char* key);
std::optional<double> realOf(plist_t dict, const char* key);

// Entries of a language file: "key" <separator> "text"; as the game's table loads them.
std::map<std::string, std::string> parseLanguageFile(const std::string& bytes);

}  // namespace asset_checks
