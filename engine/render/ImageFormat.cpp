// Format sniffing by signature; the file name's extension is never trusted for reading.
#include "engine/render/ImageFormat.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

ImageFormat detectImageFormat(const unsigned char* data, std::size_t size) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kJpeg[3] = {0xFF, 0xD8, 0xFF};
    static const unsigned char kTiffLe[4] = {'I', 'I', 0x2A, 0x00};
    static const unsigned char kTiffBe[4] = {'M', 'M', 0x00, 0x2A};
    if (!data) return ImageFormat::Unknown;
    // Each size test guards its memcmp from reading past a short buffer: the three bytes FF D8 FF
    // already count as JPEG, the first two alone are Unknown.
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageFormat::Png;
    if (size >= 3 && std::memcmp(data, kJpeg, 3) == 0) return ImageFormat::Jpeg;
    if (size >= 4 && (std::memcmp(data, kTiffLe, 4) == 0 || std::memcmp(data, kTiffBe, 4) == 0))
        return ImageFormat::Tiff;
    return ImageFormat::Unknown;
}

const char* imageFormatName(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png: return "PNG";
        case ImageFormat::Jpeg: return "JPEG";
        case ImageFormat::Tiff: return "TIFF";
        case ImageFormat::Unknown: break;
    }
    return "unknown";
}

ImageFormat imageFormatForSavePath(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: in "a.b/pic" the dot is at 1 and the
    // slash at 3, so the path has no extension and gets PNG.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return ImageFormat::Png;
    std::string ext = path.substr(dot + 1);
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "jpg" || ext == "jpeg") return ImageFormat::Jpeg;
    return ImageFormat::Png;
}

}  // namespace engine
