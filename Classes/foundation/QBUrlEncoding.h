// Percent-encoding of URL text: every byte outside the unreserved set (letters, digits,
// "-", ".", "_", "~") becomes %XX, and back.
#pragma once

#include <string>

namespace QBSupports {

class QBUrlEncoding {
public:
    static std::string encoding(const std::string& text);
    // The inverse; a "%" not followed by two hexadecimal digits stays as it is.
    static std::string decoding(const std::string& text);
};

}  // namespace QBSupports
