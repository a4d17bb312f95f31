// Engine string: an immutable, reference-counted text as plists and path builders
// hand it out. Numeric reads follow C's atoi/atof rules ("1x" is 1, "" is 0).
#pragma once

#include "engine/base/Ref.h"

#include <cstdarg>
#include <string>

namespace engine {

class String : public Ref {
public:
    static String* create(const std::string& text);
    // printf-style; the result is auto-released.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithVFormat(const char* format, va_list args);

    const char* getCString() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::size_t length() const { return text_.size(); }

    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "0", "false", "no" and "" are false; anything else is true.
    bool boolValue() const;

    int compare(const char* other) const;
    bool isEqual(const String* other) const { return other && other->text_ == text_; }

    String* copy() const { return create(text_); }

    String() = default;

private:
    std::string text_;
};

}  // namespace engine
