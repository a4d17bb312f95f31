// Surface: pixel access, file-order conversion and the lazily made pixman view.
#include "engine/render/Surface.h"

#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/PixelMath.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {

uint64_t nextStamp() {
    static std::atomic<uint64_t> counter{0};
    // One counter serves all surfaces, and the atomic increment keeps two threads from drawing the
    // same stamp. The first stamp is 1.
    return ++counter;
}

}  // namespace

Surface::Surface() : stamp_(nextStamp()) {}

// The pixman view points into the pixel buffer. Moving the vector hands over that buffer at the
// same address, so the view stays valid and can move along. Both surfaces get new stamps because
// the contents of both have changed.
Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stamp_(nextStamp()),
      pixels_(std::move(other.pixels_)),
      target_(std::move(other.target_)) {
    other.pixels_.clear();
    other.markChanged();
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        // The old view goes first, since the next assignments release the pixels it points to.
        target_.reset();
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
        target_ = std::move(other.target_);
        other.pixels_.clear();
        other.markChanged();
        markChanged();
    }
    return *this;
}

void Surface::markChanged() { stamp_ = nextStamp(); }

Surface::Surface(int width, int height) : stamp_(nextStamp()) {
    if (width == 0 || height == 0) return;
    if (!imageSizeAllowed(width, height)) {
        log("Surface: refusing a %d x %d surface", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // Widened before multiplying, so the product is not computed in int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

Color4B Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    uint32_t p = row(y)[x];
    // Each cast keeps the low eight bits: 0x80402010 gives r 0x40, g 0x20, b 0x10 and a 0x80.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

void Surface::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = packArgb(c.r, c.g, c.b, c.a);  // row() marks the change
}

void Surface::clear(Color4B c) {
    std::fill(pixels_.begin(), pixels_.end(), packArgb(c.r, c.g, c.b, c.a));
    // The fill bypasses row(), so the change has to be marked here.
    markChanged();
}

std::vector<uint8_t> Surface::toRgba() const {
    std::vector<uint8_t> out(pixels_.size() * 4u);
    uint8_t* dst = out.data();
    // Memory starts at the bottom row and file order at the top, so a height of 3 is read as rows
    // 2, 1, 0.
    for (int y = height_ - 1; y >= 0; --y) {
        const uint32_t* src = row(y);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = src[x];
            *dst++ = static_cast<uint8_t>(p >> 16);
            *dst++ = static_cast<uint8_t>(p >> 8);
            *dst++ = static_cast<uint8_t>(p);
            *dst++ = static_cast<uint8_t>(p >> 24);
        }
    }
    return out;
}

void Surface::assignRgba(const uint8_t* src) {
    markChanged();
    for (int y = height_ - 1; y >= 0; --y) {
        // Addresses the pixels directly because the mutable row() would take a new stamp for each
        // row; the one above covers the whole copy.
        uint32_t* dst = pixels_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x, src += 4) dst[x] = packArgb(src[0], src[1], src[2], src[3]);
    }
}

Image* Surface::toImage() const {
    if (empty()) return nullptr;
    return Image::createWithPixels(width_, height_, toRgba());
}

pixman_image_t* Surface::targetImage() const {
    // Made on first use and then reused. It shares the pixels instead of copying them, with a
    // stride of width * 4 bytes and no padding. If pixman cannot create it, the result is null and
    // the next call tries again.
    if (!target_ && !empty()) {
        target_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_,
                                               const_cast<uint32_t*>(pixels_.data()),
                                               width_ * 4));
    }
    return target_.get();
}

}  // namespace engine
