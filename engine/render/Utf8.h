// UTF-8 to code points for text layout; malformed input never stops decoding.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Each malformed, overlong or surrogate sequence becomes one U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
