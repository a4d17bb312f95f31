// Readers for the generated asset tree, kept apart from the engine's so that the checks do
// not depend on the code they serve.
#include "AssetReading.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace asset_checks {

namespace {

// The bytes are combined most significant first, so 00 00 01 2C gives 300. Each char goes through
// uint8_t before widening, because where char is signed a byte of 0x80 or more would otherwise
// sign-extend and overwrite the higher bits. The caller must make sure that at + 3 is inside the
// string.
std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

unsigned bigEndian16(const std::string& b, std::size_t at) {
    return (unsigned(std::uint8_t(b[at])) << 8) | unsigned(std::uint8_t(b[at + 1]));
}

std::optional<PictureHeader> pngHeader(const std::string& b) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. Passing this test keeps all the fixed offsets read below within range.
    if (b.size() < 33 || b.compare(0, 8, signature, 8) != 0 || b.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    PictureHeader h;
    h.format = PictureFormat::Png;
    h.width = static_cast<int>(bigEndian32(b, 16));
    h.height = static_cast<int>(bigEndian32(b, 20));
    const unsigned colourType = std::uint8_t(b[25]);
    // Colour types 4 and 6 are grey and true colour with an alpha channel. Transparency given to a
    // palette picture by a separate chunk does not count here.
    h.hasAlpha = colourType == 4 || colourType == 6;
    return h;
}

std::optional<PictureHeader> jpegHeader(const std::string& b) {
    if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // Walks the segments from just after the two-byte start marker, needing four bytes for each
    // marker and length. Data that ends before a frame header gives nullopt.
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = std::uint8_t(b[at + 1]);
        const unsigned length = bigEndian16(b, at + 2);
        // Start-of-frame markers, leaving out DHT, JPG and DAC which share the range.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // Counted from the marker: marker 2, length 2, sample precision 1, height 2, width 2,
            // which makes 9 bytes. Height comes before width, the reverse of the PNG order.
            if (at + 9 > b.size()) return std::nullopt;
            PictureHeader h;
            h.format = PictureFormat::Jpeg;
            h.height = static_cast<int>(bigEndian16(b, at + 5));
            h.width = static_cast<int>(bigEndian16(b, at + 7));
            return h;
        }
        // The stored length includes its own two bytes but not the marker. A segment at 2 with
        // length 16 therefore puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::string assetRoot() { return CAKE_ASSET_DIR; }

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<PictureHeader> readPictureHeader(const std::string& bytes) {
    if (auto png = pngHeader(bytes)) return png;
    return jpegHeader(bytes);
}

std::optional<Plist> Plist::load(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    plist_t root = nullptr;
    // Success is judged by root being set, not by a return code. From here the tree belongs to the
    // Plist that is returned.
    plist_from_xml(bytes->data(), static_cast<std::uint32_t>(bytes->size()), &root);
    if (!root) return std::nullopt;
    return Plist(root);
}

Plist::~Plist() {
    // A moved-from Plist holds null, so each tree is freed once. Nodes obtained through root()
    // belong to the tree and must not be used after this.
    if (root_) plist_free(root_);
}

std::optional<std::string> textOf(plist_t dict, const char* key) {
    plist_t node = dict ? plist_dict_get_item(dict, key) : nullptr;
    if (!node) return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        std::string text = s ? s : "";
        // The node stays with its dictionary, but libplist hands out the string as a separate
        // allocation, which has to be freed here once copied.
        std::free(s);
        return text;
    }
    case PLIST_UINT: {
        std::uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // libplist keeps negative integers as their two's-complement bits.
        return std::to_string(static_cast<std::int64_t>(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        // Default stream formatting keeps six significant digits, so 0.1234567 becomes "0.123457",
        // and realOf sees that rounded value too.
        std::ostringstream out;
        out << v;
        return out.str();
    }
    case PLIST_BOOLEAN: {
        std::uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return std::string(v ? "1" : "0");
    }
    // Arrays, dictionaries and other non-scalar nodes look the same to the caller as a missing
    // key.
    default: return std::nullopt;
    }
}

std::optional<long long> integerOf(plist_t dict, const char* key) {
    auto text = textOf(dict, key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    long long v = std::strtoll(text->c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, while "12.5" and "12 " give nullopt. Because
    // it goes through textOf, a numeric string is as good as an integer node.
    if (*end != '\0') return std::nullopt;
    return v;
}

std::optional<double> realOf(plist_t dict, const char* key) {
    auto text = textOf(dict, key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    // strtod also accepts "inf" and "nan", so a caller that needs a finite value has to test for
    // it.
    double v = std::strtod(text->c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return v;
}

std::map<std::string, std::string> parseLanguageFile(const std::string& bytes) {
    std::map<std::string, std::string> table;
    const std::size_t n = bytes.size();
    std::size_t p = 0;
    while (p < n) {
        std::size_t quote = bytes.find('"', p);
        if (quote == std::string::npos) break;
        p = quote + 1;
        // A quote directly before a semicolon opens no entry. It turns up when a text contains a
        // semicolon: "a" = "x;y"; is stored as x, and the leftover y"; is skipped here.
        if (p >= n || bytes[p] == ';') {
            ++p;
            continue;
        }
        std::size_t semicolon = bytes.find(';', p);
        std::size_t end = semicolon == std::string::npos ? n : semicolon;
        const std::string entry = bytes.substr(p, end - p);
        p = end + 1;
        std::vector<std::string> pieces;
        std::size_t from = 0;
        while (from <= entry.size()) {
            std::size_t cut = entry.find('"', from);
            if (cut == std::string::npos) cut = entry.size();
            // Cutting a" = "b" at its quotes gives a, the separator and b, hence key at 0 and text
            // at 2. Empty pieces are dropped, so an entry with an empty text has only two and is
            // not stored. A repeated key takes the later text.
            if (cut > from) pieces.push_back(entry.substr(from, cut - from));
            from = cut + 1;
        }
        if (pieces.size() >= 3) table[pieces[0]] = pieces[2];
    }
    return table;
}

}  // namespace asset_checks
