// JPEG decoding (always opaque RGBA8) and encoding (colour only), in memory.
#pragma once

#include "engine/render/RawImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False with a reason for corrupt or truncated data and for sizes beyond the image limits.
bool decodeJpeg(const unsigned char* data, std::size_t size, RawImage& out, std::string& error);
// Writes the premultiplied colour (the picture over black) at the given quality (1..100).
bool encodeJpeg(const RawImage& image, int quality, std::vector<uint8_t>& out, std::string& error);

}  // namespace engine
