/*
 * Builds engine strings and reads them back as numbers, booleans or comparisons. Both formatted
 * factories render their text first and then go through create, the one place where text_ is
 * filled.
 */
#include "engine/base/String.h"

#include "engine/base/Format.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace engine {

String* String::create(const std::string& text) {
    return createWith<String>([&](String& s) {
        s.text_ = text;
        return true;
    });
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    String* s = createWithVFormat(format, args);
    va_end(args);
    return s;
}

String* String::createWithVFormat(const char* format, va_list args) {
    return create(formatv(format, args));
}

int String::intValue() const {
    return std::atoi(text_.c_str());
}

float String::floatValue() const {
    return static_cast<float>(std::atof(text_.c_str()));
}

double String::doubleValue() const {
    return std::atof(text_.c_str());
}

bool String::boolValue() const {
    if (text_.empty()) return false;
    const char* t = text_.c_str();
    // Only the words ignore case: "NO" and "False" are false, while "0.0" and "00" are true
    // because "0" must match exactly.
    return !(std::strcmp(t, "0") == 0 || strcasecmp(t, "false") == 0 || strcasecmp(t, "no") == 0);
}

int String::compare(const char* other) const {
    // Null compares as empty text, so it equals only an empty string.
    return std::strcmp(text_.c_str(), other ? other : "");
}

}  // namespace engine
