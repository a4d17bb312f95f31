// Device: the injected language code, read under a lock because it is a string.
#include "engine/platform/Device.h"

#include <mutex>

namespace engine {

namespace {

// Holds one process-wide language code behind a mutex and maps it to a Language on request.
constexpr const char* kDefaultLanguage = "en";

struct DeviceState {
    std::mutex mutex;
    std::string languageCode = kDefaultLanguage;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

}  // namespace

std::string Device::currentLanguageCode() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().languageCode;
}

// Replaces the code as given, with no check or change of case.
void Device::setLanguageCode(const std::string& code) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().languageCode = code;
}

Language Device::currentLanguage() {
    // Compares a copy, so the lock covers just the read. The match is exact: "ja-JP" or "JA" gives
    // Other.
    std::string code = currentLanguageCode();
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return Language::Other;
}

void Device::reset() {
    setLanguageCode(kDefaultLanguage);
}

}  // namespace engine
