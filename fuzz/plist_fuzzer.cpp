// The property-list reader on any bytes: XML or binary, as every catalogue, particle
// description and frame list is read.
#include "FuzzSupport.h"

#include "engine/data/PlistReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    engine::PlistReader::readMemory(reinterpret_cast<const char*>(data), size);
    fuzz_support::endOfInput();
    return 0;
}
