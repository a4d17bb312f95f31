// Decoded pixels as codecs hand them over: RGBA8, rows top first, alpha premultiplied.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct RawImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace engine
