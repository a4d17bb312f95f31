// Generated pictures (soft-edged discs and an opaque gradient background) and a fixed
// pseudo-random layout, so every run draws the same pixels.
#include "BenchScene.h"

#include "engine/render/PixelMath.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/render/TexelMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bench {

namespace {

// Builds one fixed layout of textured sprites over a background and draws it by two routes that
// must agree: the engine's draw context and a plain loop of pixman composites. The constructor
// makes the pictures first, then the sprites that point at them, then a tinted pixman copy for
// each sprite, in the sprites' order. Both routes take their geometry from backgroundPlace and
// spriteTransform, so a change there moves them together. The same layout can also be handed over
// as scene nodes, while the brush stroke uses only its own small disc.
engine::Texture2D* makeDisc(int size, engine::Color3B colour) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Cover falls from 1 to 0 over the last pixel inside the radius: at size 64 (r = 32),
            // a pixel centre 31.25 from the middle gets 0.75, so alpha 191.
            float cover = std::fmin(1.0f, std::fmax(0.0f, r - d));
            auto a = static_cast<uint8_t>(cover * 255);
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = engine::premultiply(colour.r, a);
            // Channels are stored already multiplied by alpha, as the premultiplied blend used for
            // drawing expects.
            p[1] = engine::premultiply(static_cast<uint8_t>(colour.g ^ (x & 31)), a);
            p[2] = engine::premultiply(colour.b, a);
            p[3] = a;
        }
    return engine::Texture2D::createWithPixels(size, size, rgba.data());
}

engine::Texture2D* makeBackground(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / w);
            p[1] = static_cast<uint8_t>(y * 255 / h);
            p[2] = static_cast<uint8_t>((x + y) & 255);
            // Opaque, so the colour channels need no multiplying by alpha.
            p[3] = 255;
        }
    return engine::Texture2D::createWithPixels(w, h, rgba.data());
}

// Where the background lies for a shift: still at none; otherwise one design point wider
// and moved left by the shift's fraction of a point, so it still covers the frame but lands
// on a new sub-pixel phase every frame, as a scrolling background would.
struct BackgroundPlace {
    float x = 0;
    engine::Size size{BenchScene::kDesignWidth, BenchScene::kDesignHeight};
};

// A shift of 2.25 gives x = -0.25 and width 321, which spans -0.25 to 320.75 and so still covers 0
// to 320. Because floor rounds down, a negative shift also moves the picture left: -0.25 gives x =
// -0.75.
BackgroundPlace backgroundPlace(float shift) {
    BackgroundPlace place;
    if (shift == 0) return place;
    place.x = -(shift - std::floor(shift));
    place.size.width += 1;
    return place;
}

// Node to frame: rotate about the sprite's centre, place it, then the design scale.
engine::AffineTransform spriteTransform(const BenchSprite& s, float w, float h, float scale) {
    double rad = s.rotation * M_PI / 180.0;
    float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    engine::AffineTransform t;
    t.a = cs * scale;
    t.b = sn * scale;
    t.c = -sn * scale;
    t.d = cs * scale;
    // Subtracting the rotated half-size puts the centre, not the corner, on the position.
    // Unrotated, a 64 x 64 sprite at x = 100 and scale 1.5 gets tx = (100 - 32) * 1.5 = 102, and
    // its centre lands at 102 + 48 = 150, which is 100 * 1.5.
    t.tx = (s.position.x - (cs * w / 2 - sn * h / 2)) * scale;
    t.ty = (s.position.y - (sn * w / 2 + cs * h / 2)) * scale;
    return t;
}

// A pixman source over a copy of `texels`, each channel times `colour` (white: as it is).
engine::PixmanImagePtr plainSource(const engine::Surface& texels, engine::Color3B colour,
                                   std::vector<uint32_t>& pixels) {
    int w = texels.width(), h = texels.height();
    pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = texels.row(y)[x];
            uint8_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Alpha stays as it was; the tint can only lower the colour channels, so the texel
            // remains validly premultiplied.
            pixels[static_cast<std::size_t>(y) * w + x] =
                engine::packArgb(engine::mulDiv255(r, colour.r), engine::mulDiv255(g, colour.g),
                                 engine::mulDiv255(b, colour.b), a);
        }
    // Pixman keeps the pointer and copies nothing, so `pixels` must outlive the image and must not
    // be resized again.
    engine::PixmanImagePtr image(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * 4));
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return image;
}

// One quad the plain way: the inverse mapping on the source, composited over the quad's
// bounding box.
void compositePlain(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask,
                    engine::Surface& frame, const engine::AffineTransform& t, engine::Size size,
                    int texWidth, int texHeight) {
    double xs[4], ys[4];
    const double nx[4] = {0, size.width, size.width, 0}, ny[4] = {0, 0, size.height, size.height};
    for (int i = 0; i < 4; ++i) {
        xs[i] = t.a * nx[i] + t.c * ny[i] + t.tx;
        ys[i] = t.b * nx[i] + t.d * ny[i] + t.ty;
    }
    // Rounded outwards so partly covered edge pixels are included: a quad from 10.2 to 74.2 gives
    // 10 to 75.
    engine::IntRect box{static_cast<int>(std::floor(*std::min_element(xs, xs + 4))),
                        static_cast<int>(std::floor(*std::min_element(ys, ys + 4))),
                        static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))),
                        static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)))};
    // Clipped to the frame; a quad wholly outside leaves an empty box and draws nothing.
    box = box.intersect(frame.bounds());
    engine::TexelMapping m;
    if (box.empty() || !engine::mapTargetToTexels(t, engine::Rect(engine::Point(), size), size, texWidth,
                                                  texHeight, false, false, box, m))
        return;
    pixman_transform_t pt = m.toPixman();
    // The transform stays on the shared source image until the next draw replaces it, so it has to
    // be set before every composite.
    pixman_image_set_transform(src, &pt);
    // The source origin equals the target corner, so the matrix receives frame coordinates, not
    // ones counted from the box.
    pixman_image_composite32(op, src, mask, frame.targetImage(), box.x0, box.y0, 0, 0, box.x0,
                             box.y0, box.width(), box.height());
}

}  // namespace

BenchScene::BenchScene() {
    background_ = makeBackground(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    const int sizes[] = {64, 80, 96, 112, 128};
    const engine::Color3B colours[] = {{240, 120, 160}, {250, 220, 120}, {140, 90, 60}, {255, 255, 255}, {120, 200, 240}};
    for (int i = 0; i < 5; ++i) pictures_.emplace_back(makeDisc(sizes[i], colours[i]));
    brush_ = makeDisc(24, {255, 255, 255});

    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        // Unsigned arithmetic wraps by definition, and the result comes from the upper 16 bits
        // because the low bits of such a generator repeat quickly. Each call advances the one
        // sequence, so adding or removing a call changes everything drawn from it later.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < 40; ++i) {
        BenchSprite s;
        // A bare pointer: pictures_ holds the reference that keeps the texture alive.
        s.texture = pictures_[static_cast<std::size_t>(i % 5)].get();
        // Whole design points, as laid-out game sprites mostly are.
        s.position = engine::Point(static_cast<float>(20 + next(280)), static_cast<float>(20 + next(493)));
        // The three remainders overlap on purpose-free arithmetic alone: sprite 17 is rotated,
        // tinted and translucent at once, while sprite 0 is none of these.
        if (i % 4 == 1) s.rotation = static_cast<float>(next(360));
        if (i % 5 == 2) s.colour = {255, static_cast<uint8_t>(100 + next(100)), 80};
        if (i % 7 == 3) s.opacity = static_cast<uint8_t>(96 + next(128));
        sprites_.push_back(s);
    }

    // plainPixels_ may reallocate as it grows, but moving the inner vectors keeps their buffers,
    // so the pointers held by earlier images stay valid.
    plainBackground_ = plainSource(background_->getSurface(), engine::kWhite, plainPixels_.emplace_back());
    // Edge texels are extended outwards, so bilinear sampling at the border does not mix in
    // transparency.
    pixman_image_set_repeat(plainBackground_.get(), PIXMAN_REPEAT_PAD);
    for (const BenchSprite& s : sprites_)
        plainImages_.push_back(plainSource(s.texture->getSurface(), s.colour, plainPixels_.emplace_back()));
    // The mask reads the member directly, so writing plainOpacityBits_ changes the opacity without
    // a new image, and the member's address must not change afterwards.
    plainOpacity_.reset(pixman_image_create_bits(PIXMAN_a8, 1, 1, &plainOpacityBits_, 4));
    pixman_image_set_repeat(plainOpacity_.get(), PIXMAN_REPEAT_NORMAL);
}

void BenchScene::drawFrame(engine::SurfaceDrawContext& ctx, float shift) const {
    float scale = ctx.target().width() / kDesignWidth;
    engine::Size bg = background_->getContentSize();
    const BackgroundPlace place = backgroundPlace(shift);
    ctx.setTransform(engine::AffineTransform{scale, 0, 0, scale, place.x * scale, 0});
    ctx.drawTexture(*background_, engine::Rect(engine::Point(), bg), place.size, engine::kWhite, 255,
                    engine::kBlendPremultipliedOver);
    // Copied by value, so the shift applies to this frame only and does not build up in the stored
    // layout.
    for (BenchSprite s : sprites_) {
        engine::Size size = s.texture->getContentSize();
        s.position.x += shift;
        ctx.setTransform(spriteTransform(s, size.width, size.height, scale));
        ctx.drawTexture(*s.texture, engine::Rect(engine::Point(), size), size, s.colour, s.opacity,
                        engine::kBlendPremultipliedOver);
    }
}

void BenchScene::drawFramePlain(engine::Surface& frame, float shift) const {
    float scale = frame.width() / kDesignWidth;
    const BackgroundPlace place = backgroundPlace(shift);
    // SRC overwrites what the previous frame left, which works because the background is opaque.
    compositePlain(PIXMAN_OP_SRC, plainBackground_.get(), nullptr, frame,
                   engine::AffineTransform{scale, 0, 0, scale, place.x * scale, 0}, place.size,
                   background_->getPixelsWide(), background_->getPixelsHigh());
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        BenchSprite s = sprites_[i];
        engine::Size size = s.texture->getContentSize();
        s.position.x += shift;
        pixman_image_t* mask = nullptr;
        // At full opacity no mask is passed, which spares pixman a multiplication per pixel.
        if (s.opacity < 255) {
            plainOpacityBits_ = s.opacity;
            mask = plainOpacity_.get();
        }
        // plainImages_[i] belongs to sprites_[i] and already carries its tint, so only opacity is
        // left to apply.
        compositePlain(PIXMAN_OP_OVER, plainImages_[i].get(), mask, frame,
                       spriteTransform(s, size.width, size.height, scale), size,
                       s.texture->getPixelsWide(), s.texture->getPixelsHigh());
    }
    frame.markChanged();
}

void BenchScene::addNodes(engine::Node& parent) const {
    engine::Sprite* background = engine::Sprite::createWithTexture(background_.get());
    // Anchored at its corner, so the background starts at the parent's origin; sprite positions
    // are centres.
    background->setAnchorPoint(engine::Point(0, 0));
    parent.addChild(background);
    for (const BenchSprite& s : sprites_) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(s.texture);
        sprite->setPosition(s.position);
        sprite->setRotation(-s.rotation);  // nodes turn clockwise
        sprite->setColor(s.colour);
        sprite->setOpacity(s.opacity);
        parent.addChild(sprite);
    }
}

// Dabs run from x = 30 towards 290 along one sine wave, y staying within 120 to 360. With 200 dabs
// the step is 1.3 and the last falls at 288.7, since t never reaches 1. Zero dabs draw nothing and
// never reach the division.
void BenchScene::drawStroke(engine::SurfaceDrawContext& ctx, int dabs) const {
    engine::Size size = brush_->getContentSize();
    for (int i = 0; i < dabs; ++i) {
        float t = static_cast<float>(i) / dabs;
        float x = 30 + 260 * t;
        float y = 240 + 120 * std::sin(t * 6.2831853f);
        // No design scale here: the curve is in canvas pixels, and half the brush size is taken
        // off to centre each dab on it.
        ctx.setTransform(engine::AffineTransform::translation(x - size.width / 2, y - size.height / 2));
        ctx.drawTexture(*brush_, engine::Rect(engine::Point(), size), size, {200, 40, 90}, 255,
                        engine::kBlendPremultipliedOver);
    }
}

}  // namespace bench
