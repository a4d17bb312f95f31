// The language file's parser ("en.txt", "jp.txt"): entries, comments, anything else.
#include "FuzzSupport.h"

#include "foundation/QBLanguages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

// Hands the raw bytes to the language parser as one view with an explicit length, so zero bytes
// pass through, and aborts when a parsed text exceeds kMaxEntryBytes, which the fuzzer records as
// a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    std::map<std::string, std::string> entries;
    QBSupports::QBLanguages::parse(std::string_view(reinterpret_cast<const char*>(data), size), entries);
    for (const auto& [key, text] : entries)
        if (text.size() > QBSupports::QBLanguages::kMaxEntryBytes) std::abort();
    fuzz_support::endOfInput();
    return 0;
}
