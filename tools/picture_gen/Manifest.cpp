// Parsing of the picture manifest's whitespace-separated rows.
#include "Manifest.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace picture_gen {

namespace {

// Reads exactly two characters from `at`; the caller must make sure that both exist.
bool parseHexByte(const std::string& s, std::size_t at, std::uint8_t& out) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(s.data() + at, s.data() + at + 2, value, 16);
    // Parsing stops at the first character that is not a hex digit, so "4g" yields 4 but ends one
    // character short and is refused.
    if (ec != std::errc() || p != s.data() + at + 2) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

std::optional<Rgba> parseColour(const std::string& s) {
    // The fixed length keeps the four offsets below in range. "FF8000C0" gives 255, 128, 0 and
    // alpha 192.
    if (s.size() != 8) return std::nullopt;
    Rgba c;
    if (!parseHexByte(s, 0, c.r) || !parseHexByte(s, 2, c.g) || !parseHexByte(s, 4, c.b) ||
        !parseHexByte(s, 6, c.a))
        return std::nullopt;
    return c;
}

std::optional<int> parseSize(const std::string& s) {
    int value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole field must be a number from 1 to 4096: "12px", "0", "-5" and "4097" all fail, as
    // does a number too large for int.
    if (ec != std::errc() || p != s.data() + s.size() || value <= 0 || value > 4096)
        return std::nullopt;
    return value;
}

bool hasPictureExtension(const std::string& path) {
    auto ends = [&](const char* ext) {
        std::string e(ext);
        // The strict comparison refuses a bare ".png" with no name before it. Case matters, so
        // ".PNG" is refused too.
        return path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".png") || ends(".jpg");
}

}  // namespace

// Names match exactly and in lower case; parseManifest turns an empty result into an error for the
// row.
std::optional<Shape> shapeFromName(const std::string& name) {
    if (name == "rect") return Shape::Rect;
    if (name == "roundrect") return Shape::RoundRect;
    if (name == "circle") return Shape::Circle;
    if (name == "ring") return Shape::Ring;
    if (name == "digit") return Shape::Digit;
    if (name == "label") return Shape::Label;
    if (name == "disc") return Shape::Disc;
    if (name == "fill") return Shape::Fill;
    if (name == "sheet") return Shape::Sheet;
    return std::nullopt;
}

// A bad row adds one error, for the first check it fails, and parsing goes on, so a single run
// reports all bad rows. The result can hold rows and errors together; main stops before drawing if
// there is an error.
ManifestResult parseManifest(const std::string& text) {
    ManifestResult result;
    // Path -> the row's fields as first given. Streams that need the same picture may each
    // list it; the same row twice is one picture, a second different row an error.
    std::map<std::string, std::vector<std::string>> seen;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++number;
        // The cut is made before splitting into fields, so '#' cannot be part of a path or text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        if (f.empty()) continue;
        auto fail = [&](const std::string& why) {
            result.errors.push_back("line " + std::to_string(number) + ": " + why);
        };
        if (f.size() < 5 || f.size() > 6) {
            fail("expected: path width height RRGGBBAA shape [text]");
            continue;
        }
        PictureRow row;
        row.line = number;
        row.path = f[0];
        auto w = parseSize(f[1]);
        auto h = parseSize(f[2]);
        auto colour = parseColour(f[3]);
        auto shape = shapeFromName(f[4]);
        // The path is joined to the asset root later, so absolute paths are refused, and so is
        // ".." anywhere, even inside a name such as "a..b.png".
        if (!hasPictureExtension(row.path) || row.path.front() == '/' ||
            row.path.find("..") != std::string::npos) {
            fail("bad picture path " + row.path);
            continue;
        }
        if (!w || !h) { fail("bad size"); continue; }
        if (!colour) { fail("bad colour " + f[3]); continue; }
        if (!shape) { fail("unknown shape " + f[4]); continue; }
        // Only rows that passed the checks above are remembered. The fields are compared as
        // written, so "ff0000ff" and "FF0000FF" count as different colours, and a differing text
        // column also makes a conflict.
        if (auto [first, added] = seen.emplace(row.path, f); !added) {
            if (first->second != f) fail("duplicate " + row.path + " with a different size, colour or shape");
            continue;
        }
        row.width = *w;
        row.height = *h;
        row.colour = *colour;
        row.shape = *shape;
        if (f.size() == 6) row.text = f[5];
        result.rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace picture_gen
