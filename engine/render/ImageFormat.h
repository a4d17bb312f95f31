// Picture formats recognised by their first bytes, and the format a save path asks for.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg, Tiff };

ImageFormat detectImageFormat(const unsigned char* data, std::size_t size);
const char* imageFormatName(ImageFormat format);
// ".jpg"/".jpeg" (any case) ask for JPEG; every other path, extension or not, for PNG.
ImageFormat imageFormatForSavePath(const std::string& path);

}  // namespace engine
