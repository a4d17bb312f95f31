// QBUrlEncoding: the transfer library's escaping functions over the whole string (NUL
// bytes included); the library's buffers are freed here.
#include "foundation/QBUrlEncoding.h"

#include <curl/curl.h>

#include <climits>

namespace QBSupports {

std::string QBUrlEncoding::encoding(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return std::string();
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return std::string();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::string QBUrlEncoding::decoding(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return std::string();
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    if (!plain) return std::string();
    std::string result(plain, static_cast<std::size_t>(length));
    curl_free(plain);
    return result;
}

}  // namespace QBSupports
