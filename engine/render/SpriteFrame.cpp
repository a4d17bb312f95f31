/*
 * Makes sprite frames: the short form passes a zero offset and the rect's own size as original
 * size to the full form, which returns null for a null texture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const Point& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    return createWith<SpriteFrame>([&](SpriteFrame& f) {
        f.texture_ = texture;
        f.rect_ = rect;
        f.offset_ = offset;
        f.originalSize_ = originalSize;
        return true;
    });
}

}  // namespace engine
