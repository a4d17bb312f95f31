// Bounds on decoded pictures and pixel buffers, so a hostile header cannot exhaust memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Longest side of any decoded image or pixel surface.
constexpr int kMaxImageSide = 8192;
// Total pixels of one image (64 MB of RGBA): far above any picture the game ships.
constexpr int64_t kMaxImagePixels = int64_t{16} * 1024 * 1024;
// Largest picture file read into memory for decoding.
constexpr std::size_t kMaxImageFileBytes = std::size_t{64} * 1024 * 1024;

constexpr bool imageSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace engine
