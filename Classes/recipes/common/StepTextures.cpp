// StepTextures: design-size render textures, drawing into them, and the eraser brush.
#include "recipes/common/StepTextures.h"

#include "engine/base/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <cmath>

// Makes render textures, draws nodes into them between begin and end, and erases through a blend
// mode. A single erase goes through drawInto, while stampAlong opens the texture once for a whole
// row of stamps.
engine::RenderTexture* StepTextures::designTexture(const engine::Size& size) {
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture) texture->setPosition(size.width / 2, size.height / 2);
    return texture;
}

void StepTextures::drawInto(engine::RenderTexture* texture, engine::Node* node) {
    if (!texture || !node) return;
    texture->begin();
    engine::RenderTexture::visitNode(node);
    texture->end();
}

void StepTextures::clear(engine::RenderTexture* texture) {
    if (texture) texture->clear(0, 0, 0, 0);
}

engine::Sprite* StepTextures::eraser(const char* picture) {
    engine::Sprite* brush = engine::Sprite::create(picture);
    // The brush adds nothing of its own and scales what is there by one minus its alpha: an opaque
    // texel leaves 0, one with alpha 0.25 keeps three quarters.
    if (brush) brush->setBlendFunc(engine::BlendFunc{engine::kBlendZero, engine::kBlendOneMinusSrcAlpha});
    return brush;
}

void StepTextures::eraseAt(engine::RenderTexture* texture, engine::Sprite* eraser, engine::Point at) {
    if (!texture || !eraser) return;
    eraser->setPosition(at);
    drawInto(texture, eraser);
}

void StepTextures::stampAlong(engine::RenderTexture* texture, engine::Sprite* brush, engine::Point from,
                              engine::Point to) {
    if (!texture || !brush) return;
    const float d = from.distance(to);
    const int stamps = static_cast<int>(std::floor(d));
    // A distance of 3.6 gives 3 stamps, at 0, 1 and 2 points from the start. Below 1 nothing is
    // drawn, which also keeps a zero distance out of the division.
    if (stamps <= 0) return;
    texture->begin();
    for (int i = 0; i < stamps; ++i) {
        brush->setPosition(from + (to - from) * (static_cast<float>(i) / d));
        engine::RenderTexture::visitNode(brush);
    }
    texture->end();
}
