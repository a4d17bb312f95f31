// A premultiplied RGBA8 pixel buffer that drawing targets and textures share. Row 0 is
// the bottom row, so drawing coordinates (y up) address memory directly.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/IntRect.h"
#include "engine/render/PixmanImage.h"

#include <cstdint>
#include <vector>

namespace engine {

class Image;

class Surface {
public:
    Surface();
    // Transparent black. Sizes that are negative or beyond the image limits give an empty
    // surface (with a log line).
    Surface(int width, int height);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    IntRect bounds() const { return {0, 0, width_, height_}; }

    // Premultiplied, (0, 0) at the bottom-left; transparent black outside the surface.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B premultiplied);
    void clear(Color4B premultiplied = {});

    // Native-endian 0xAARRGGBB pixels of row y (y up), `width()` of them. Mutable access
    // counts as a change.
    uint32_t* row(int y) {
        markChanged();
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // Premultiplied RGBA8 in file order (top row first), and back; the buffer must hold
    // width * height * 4 bytes.
    std::vector<uint8_t> toRgba() const;
    void assignRgba(const uint8_t* rgbaTopFirst);
    // An auto-released image in file order, or null for an empty surface.
    Image* toImage() const;

    // The compositor's view of the pixels as a drawing destination (null when empty).
    // Whoever writes through it calls markChanged().
    pixman_image_t* targetImage() const;

    // A stamp unique among all surfaces and all their contents so far: it changes with
    // every change of the pixels, so derived data keyed by it is never stale.
    uint64_t stamp() const { return stamp_; }
    void markChanged();

private:
    int width_ = 0;
    int height_ = 0;
    uint64_t stamp_ = 0;
    std::vector<uint32_t> pixels_;
    mutable PixmanImagePtr target_;
};

}  // namespace engine
