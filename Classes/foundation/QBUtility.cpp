// QBSupports::QBUtility.
#include "foundation/QBUtility.h"

#include "engine/render/Sprite.h"
#include "foundation/QBLanguages.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>

namespace QBSupports {

namespace {

// Parts are clamped so that the difference of two always fits in an int.
constexpr long long kPartLimit = 1000000000LL;

// The leading decimal number of [begin, end) as atoi would read it; 0 when there is none.
int readPart(const char* begin, const char* end) {
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    bool negative = false;
    // Takes one sign at most: in "+-5" the "-" is left over, no digit follows the sign, and the
    // part reads as 0.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    long long value = 0;
    // Stops at the first non-digit, so "2b" reads as 2. Clamping at every step keeps the product
    // far below the long long limit however many digits follow.
    for (; begin != end && *begin >= '0' && *begin <= '9'; ++begin)
        value = std::min(value * 10 + (*begin - '0'), kPartLimit);
    return static_cast<int>(negative ? -value : value);
}

// Up to three parts of the first 99 characters of `version`.
void readVersion(const char* version, int (&parts)[3]) {
    parts[0] = parts[1] = parts[2] = 0;
    if (!version) return;
    const char* end = version + strnlen(version, 99);
    const char* begin = version;
    // A trailing dot leaves begin equal to end, an empty part that reads as 0. A fourth part is
    // never read.
    for (int i = 0; i < 3 && begin <= end; ++i) {
        const char* dot = std::find(begin, end, '.');
        parts[i] = readPart(begin, dot);
        // No dot is left, so the remaining parts keep their 0: "1.2" becomes 1, 2, 0.
        if (dot == end) break;
        begin = dot + 1;
    }
}

}  // namespace

engine::Color3B QBUtility::intToccc3(unsigned int rgb) {
    // 0xFF8000 gives 255, 128, 0; bits 24 to 31 are dropped.
    return engine::Color3B{static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                           static_cast<uint8_t>(rgb & 0xFF)};
}

unsigned int QBUtility::ccc3ToInt(const engine::Color3B& colour) {
    // Bits 24 to 31 of the result are 0, and intToccc3 turns it back into the same colour.
    return static_cast<unsigned int>(colour.r) << 16 | static_cast<unsigned int>(colour.g) << 8 | colour.b;
}

float QBUtility::scaleFit(const engine::Size& source, const engine::Size& target) {
    const float a = target.width / source.width;
    const float b = target.height / source.height;
    // When shrinking, only one axis is sure to fit: 200 x 100 into 100 x 80 gives 0.5 and 0.8, so
    // 0.8 and a width of 160.
    if (a < 1 && b < 1) return std::max(a, b);
    return std::min(a, b);
}

int QBUtility::compareVerstionString(const char* a, const char* b) {
    int left[3];
    int right[3];
    readVersion(a, left);
    readVersion(b, right);
    // Parts compare as numbers, so "1.10" against "1.9" gives 1. Callers should use the sign,
    // since the size varies.
    for (int i = 0; i < 3; ++i)
        if (left[i] != right[i]) return left[i] - right[i];
    return 0;
}

const char* QBUtility::localizedString(const char* key) {
    return QBLanguages::curLanguages()->valueForString(key);
}

engine::Sprite* QBUtility::mergeSprites(const char* base, ...) {
    engine::Sprite* merged = base ? engine::Sprite::create(base) : nullptr;
    if (!merged) return nullptr;
    const engine::Size size = merged->getContentSize();
    va_list pictures;
    va_start(pictures, base);
    // The closing null must be passed as a pointer; without it the loop reads beyond the
    // arguments.
    while (const char* picture = va_arg(pictures, const char*)) {
        if (engine::Sprite* layer = engine::Sprite::create(picture)) {
            layer->setPosition(size.width / 2, size.height / 2);
            merged->addChild(layer);
        }
    }
    va_end(pictures);
    return merged;
}

std::string QBUtility::fileExtention(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    // Cutting off the folders first keeps their dots out: "a.b/file" has no extension.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return "";
    std::string extension = name.substr(dot);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace QBSupports
