// Scale9Sprite: the picture whole at its original size, otherwise nine quads.
#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Draws a texture region so that it can be resized while its corners keep their size. The
// factories all lead to initWithTexture, which records the region and its original size and sets
// default insets of a third per side. On each draw, the node's content size decides the path: at
// the original size one quad is enough, otherwise the insets cut the region into a 3x3 grid whose
// middle row and column absorb the change in size.
Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
    Texture2D* texture = TextureCache::instance().addImage(filename);
    if (!texture) return nullptr;
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) {
        return s.initWithTexture(texture, Rect(Point(), texture->getContentSize()));
    });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithTexture(frame->getTexture(), frame->getRect()); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    // If the lookup yields null, the null check in createWithSpriteFrame passes it on to the
    // caller.
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

Scale9Sprite::Scale9Sprite() {
    anchorPoint_ = Point(0.5f, 0.5f);
}

Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !Node::init()) return false;
    texture_ = texture;
    rect_ = rect;
    originalSize_ = rect.size;
    // Whole points, so slice edges fall on texel edges.
    float w = std::floor(rect.size.width / 3), h = std::floor(rect.size.height / 3);
    // originalSize_ must be set by now, because setInsets clamps against it. A width of 32 gives
    // borders of 10 and a middle of 12.
    setInsets(Insets{w, h, w, h});
    setContentSize(originalSize_);
    return true;
}

void Scale9Sprite::setInsets(const Insets& in) {
    auto clampPair = [](float& a, float& b, float total) {
        // The first inset of a pair wins and the second gets what is left: 20 and 20 over a total
        // of 30 become 20 and 10, so the source slices never overlap.
        a = std::clamp(a, 0.0f, total);
        b = std::clamp(b, 0.0f, total - a);
    };
    insets_ = in;
    clampPair(insets_.left, insets_.right, originalSize_.width);
    clampPair(insets_.top, insets_.bottom, originalSize_.height);
}

void Scale9Sprite::draw(DrawContext& ctx) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    if (size == originalSize_) {
        ctx.drawTexture(*texture_, rect_, size, color_, opacity_, blendFunc_);
        return;
    }

    // Borders shrink together when the size is smaller than both of them.
    auto fit = [](float a, float b, float total, float& da, float& db) {
        float sum = a + b;
        // Insets of 10 and 10 in a width of 15 give k = 0.75, so both borders become 7.5 and the
        // middle column has no width left.
        float k = sum > total && sum > 0 ? total / sum : 1.0f;
        da = a * k;
        db = b * k;
    };
    float dl, dr, dt, db;
    fit(insets_.left, insets_.right, size.width, dl, dr);
    fit(insets_.top, insets_.bottom, size.height, dt, db);

    const float srcX[4] = {0, insets_.left, rect_.size.width - insets_.right, rect_.size.width};
    const float srcY[4] = {0, insets_.top, rect_.size.height - insets_.bottom, rect_.size.height};  // from the top
    const float dstX[4] = {0, dl, size.width - dr, size.width};
    const float dstY[4] = {size.height, size.height - dt, db, 0};  // y up, matching srcY

    const AffineTransform saved = ctx.transform();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float sw = srcX[col + 1] - srcX[col], sh = srcY[row + 1] - srcY[row];
            float w = dstX[col + 1] - dstX[col], h = dstY[row] - dstY[row + 1];
            // Zero insets or fully shrunk middles leave empty cells, which are skipped.
            if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) continue;
            Rect src(rect_.origin.x + srcX[col], rect_.origin.y + srcY[row], sw, sh);
            // Each cell starts from the saved transform, so offsets don't add up; dstY[row + 1] is
            // the cell's bottom edge.
            ctx.setTransform(AffineTransform::translation(dstX[col], dstY[row + 1]).concat(saved));
            ctx.drawTexture(*texture_, src, Size(w, h), color_, opacity_, blendFunc_);
        }
    }
    ctx.setTransform(saved);
}

}  // namespace engine
