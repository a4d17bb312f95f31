// What the game asks about the device: its language and the platform it targets.
#pragma once

#include <string>

namespace engine {

enum class Language : int { English = 0, Japanese = 1, Other = 2 };

enum class TargetPlatform : int { Android = 0, Other = 1 };

class Device {
public:
    // ISO 639-1 code of the device language, "en" unless set.
    static std::string currentLanguageCode();
    static void setLanguageCode(const std::string& code);
    // "ja" is Japanese, "en" English, anything else Other.
    static Language currentLanguage();

    // The game is built for Android: every platform test in it takes that branch.
    static TargetPlatform targetPlatform() { return TargetPlatform::Android; }

    // Back to "en".
    static void reset();
};

}  // namespace engine
