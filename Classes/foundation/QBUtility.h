// Static helpers of the support kit that no screen of the game calls: colour packing,
// scale fitting, version comparison, localisation, sprite merging and file extensions.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Sprite;
}

namespace QBSupports {

class QBUtility {
public:
    // Names of time units, largest first; nothing reads them.
    static constexpr const char* kTimeUnitNames[6] = {"Years", "Months", "Weeks", "Days", "Hours", "Mins"};

    // Red, green and blue from bits 16-23, 8-15 and 0-7.
    static engine::Color3B intToccc3(unsigned int rgb);
    static unsigned int ccc3ToInt(const engine::Color3B& colour);

    // With a = target width / source width and b = target height / source height: the
    // larger of a and b when both are below 1, the smaller otherwise.
    static float scaleFit(const engine::Size& source, const engine::Size& target);

    // Compares up to three "."-separated decimal parts of each version (the first 99
    // characters of each; a part that is not a number, or is missing, is 0): the first
    // non-zero difference a - b, or 0. A null version reads as "".
    static int compareVerstionString(const char* a, const char* b);

    // The text of `key` in the current language table (the key itself when it has none).
    static const char* localizedString(const char* key);

    // A sprite of `base` with a sprite of each further picture centred on it as a child,
    // in list order; the list ends with a null. Null when `base` cannot be loaded; a
    // further picture that cannot be loaded is left out.
    static engine::Sprite* mergeSprites(const char* base, ...);

    // The file name's extension from its last ".", dot included, in lower case; "" when
    // the name (the part after the last "/") has no dot.
    static std::string fileExtention(const std::string& path);
};

}  // namespace QBSupports
