// Texture2D: pixel ownership and the cached pixman views the compositor samples.
#include "engine/render/Texture2D.h"

#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageLimits.h"

namespace engine {

namespace {

// Stops at the first alpha below 255. The result decides the pixel format makeView picks, so it
// must be worked out again whenever texels are replaced.
bool rgbaOpaque(const uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

Texture2D* Texture2D::createWithImage(const Image* image) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

Texture2D* Texture2D::createWithPixels(int width, int height, const uint8_t* rgba) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithPixels(width, height, rgba); });
}

Texture2D* Texture2D::createWithSize(int width, int height) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithSize(width, height); });
}

Texture2D::~Texture2D() = default;

bool Texture2D::initWithImage(const Image* image) {
    if (!image) return false;
    return initWithPixels(image->getWidth(), image->getHeight(), image->getPixels().data());
}

// Checks come before anything is changed, so a refused call leaves the old surface, views and
// opacity in place.
bool Texture2D::initWithPixels(int width, int height, const uint8_t* rgba) {
    if (!rgba || !imageSizeAllowed(width, height)) {
        log("Texture2D: invalid pixels for %d x %d", width, height);
        return false;
    }
    Surface s(width, height);
    s.assignRgba(rgba);
    adoptSurface(std::move(s), rgbaOpaque(rgba, static_cast<std::size_t>(width) * height));
    return true;
}

bool Texture2D::initWithSize(int width, int height) {
    if (!imageSizeAllowed(width, height)) {
        log("Texture2D: invalid size %d x %d", width, height);
        return false;
    }
    // Starts as not opaque, since a new render target is transparent until something is drawn.
    adoptSurface(Surface(width, height), false);
    return true;
}

void Texture2D::setAntiAliasTexParameters() {
    params_.minFilter = params_.magFilter = TextureFilter::Linear;
}

void Texture2D::setAliasTexParameters() {
    params_.minFilter = params_.magFilter = TextureFilter::Nearest;
}

// Call this before drawing rather than writing through an older reference, as this call is what
// clears the opaque flag. Later calls cost nothing: the flag is already false and the views keep
// their alpha format.
Surface& Texture2D::getMutableSurface() {
    if (opaque_) {
        // The views of an opaque texture ignore alpha; drawing may change it.
        opaque_ = false;
        sampler_.reset();
        plain_.reset();
    }
    return surface_;
}

std::vector<uint8_t> Texture2D::readPixels() const { return surface_.toRgba(); }

// The views are rebuilt only when opacity changes, because their format depends on it. Otherwise
// they are kept, which relies on the new texels being written into the same row memory.
bool Texture2D::updatePixels(int width, int height, const uint8_t* rgba) {
    if (!rgba || width != surface_.width() || height != surface_.height()) return false;
    surface_.assignRgba(rgba);
    bool opaque = rgbaOpaque(rgba, static_cast<std::size_t>(width) * height);
    if (opaque != opaque_) {
        opaque_ = opaque;
        sampler_.reset();
        plain_.reset();
    }
    return true;
}

// Tries the in-place update first, which works for an equal size; another size needs a new
// surface. Either way the Texture2D object stays the same, so its holders see the new picture.
bool Texture2D::replaceWithImage(const Image* image) {
    if (!image) return false;
    if (updatePixels(image->getWidth(), image->getHeight(), image->getPixels().data())) return true;
    TexParams params = params_;
    if (!initWithImage(image)) return false;
    params_ = params;
    return true;
}

Image* Texture2D::toImage() const { return surface_.toImage(); }

// The views point into the rows of the old surface, so they are dropped before it is replaced.
void Texture2D::adoptSurface(Surface surface, bool opaque) {
    sampler_.reset();
    plain_.reset();
    surface_ = std::move(surface);
    opaque_ = opaque;
}

// The image borrows the surface's texels without copying them, so it must not outlive that memory.
// The caller takes over the returned reference; the stride is in bytes, four per texel.
pixman_image_t* Texture2D::makeView() const {
    if (surface_.empty()) return nullptr;
    // An opaque texture is sampled as colour only, so pixman can skip blending.
    return pixman_image_create_bits(opaque_ ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, surface_.width(),
                                    surface_.height(), const_cast<uint32_t*>(surface_.row(0)),
                                    surface_.width() * 4);
}

// Kept apart from plainImage because drawing leaves a transform, filter and repeat mode on this
// one. It returns null for an empty surface, and the next call tries again.
pixman_image_t* Texture2D::samplerImage() const {
    if (!sampler_) sampler_.reset(makeView());
    return sampler_.get();
}

ModulatedTexels& Texture2D::modulatedTexels() const {
    if (!modulated_) modulated_ = std::make_unique<ModulatedTexels>();
    return *modulated_;
}

pixman_image_t* Texture2D::plainImage() const {
    if (!plain_) plain_.reset(makeView());
    return plain_.get();
}

}  // namespace engine
