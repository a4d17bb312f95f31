// A texture: premultiplied RGBA8 texels on a Surface (size in pixels = size in points),
// with filter and wrap parameters. Render targets draw into its surface.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/ModulatedTexels.h"
#include "engine/render/PixmanImage.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Image;

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { ClampToEdge, Repeat };

struct TexParams {
    TextureFilter minFilter = TextureFilter::Linear;
    TextureFilter magFilter = TextureFilter::Linear;
    TextureWrap wrapS = TextureWrap::ClampToEdge;
    TextureWrap wrapT = TextureWrap::ClampToEdge;
    constexpr bool operator==(const TexParams&) const = default;
};

class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image* image);
    // Premultiplied RGBA8, top row first, width * height * 4 bytes.
    static Texture2D* createWithPixels(int width, int height, const uint8_t* rgba);
    // Transparent, for render targets.
    static Texture2D* createWithSize(int width, int height);

    Texture2D() = default;
    ~Texture2D() override;
    bool initWithImage(const Image* image);
    bool initWithPixels(int width, int height, const uint8_t* rgba);
    bool initWithSize(int width, int height);

    int getPixelsWide() const { return surface_.width(); }
    int getPixelsHigh() const { return surface_.height(); }
    Size getContentSize() const {
        return {static_cast<float>(surface_.width()), static_cast<float>(surface_.height())};
    }

    const TexParams& getTexParams() const { return params_; }
    void setTexParameters(const TexParams& params) { params_ = params; }
    // Linear filtering, keeping the wrap modes.
    void setAntiAliasTexParameters();
    // Nearest filtering, keeping the wrap modes.
    void setAliasTexParameters();

    // Texels with (0, 0) at the bottom-left, as drawn.
    const Surface& getSurface() const { return surface_; }
    // For drawing into the texture; the texture stops assuming it is opaque.
    Surface& getMutableSurface();
    // Premultiplied RGBA8, top row first.
    std::vector<uint8_t> readPixels() const;
    // Replaces every texel (same size; top row first). False when the size differs.
    bool updatePixels(int width, int height, const uint8_t* rgba);
    // Takes the picture's pixels and size; the parameters stay.
    bool replaceWithImage(const Image* image);
    // An auto-released copy in file order.
    Image* toImage() const;
    // Every texel has alpha 255 (known from the pixels handed in; false once drawn into).
    bool isOpaque() const { return opaque_; }

    // The compositor's sampling views of the texels, made once and reused: `sampler` takes
    // a transform and filter per draw, `plain` is sampled without a transform.
    pixman_image_t* samplerImage() const;
    pixman_image_t* plainImage() const;
    // Tinted, faded or cut-out copies of texels for the compositor, made on first use.
    ModulatedTexels& modulatedTexels() const;

private:
    void adoptSurface(Surface surface, bool opaque);
    pixman_image_t* makeView() const;

    Surface surface_;
    TexParams params_;
    bool opaque_ = false;
    mutable PixmanImagePtr sampler_;
    mutable PixmanImagePtr plain_;
    mutable std::unique_ptr<ModulatedTexels> modulated_;
};

}  // namespace engine
