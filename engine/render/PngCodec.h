// PNG decoding (every colour type, to premultiplied RGBA8) and encoding, in memory.
#pragma once

#include "engine/render/RawImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False with a reason for corrupt or truncated data and for sizes beyond the image limits.
bool decodePng(const unsigned char* data, std::size_t size, RawImage& out, std::string& error);
// `image` is premultiplied; with alpha it is written straight RGBA, without alpha as RGB
// of the premultiplied values (the picture composited over black).
bool encodePng(const RawImage& image, bool withAlpha, std::vector<uint8_t>& out, std::string& error);

}  // namespace engine
