// The settings file's reader. Each input is tried as it is and, sealed with the header
// and a correct end line, as the body of a file, so that the checksum does not stop the
// fuzzer before the line parser. Whatever is accepted must write back to the same values.
#include "FuzzSupport.h"

#include "engine/data/SettingsFile.h"

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The file's checksum: 64-bit FNV-1a over everything before the end line.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::string sealed(std::string body) {
    if (!body.empty() && body.back() != '\n') body += '\n';
    std::string text = "CAKESETTINGS 1\n" + body;
    char end[64];
    std::snprintf(end, sizeof end, "END %zu %016" PRIx64 "\n",
                  static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n')), fnv1a(text));
    return text + end;
}

void check(const std::string& text) {
    engine::SettingsFile::Values values;
    if (!engine::SettingsFile::decode(text, values)) return;
    engine::SettingsFile::Values again;
    if (!engine::SettingsFile::decode(engine::SettingsFile::encode(values), again) || again != values)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text);
    check(sealed(text));
    fuzz_support::endOfInput();
    return 0;
}
