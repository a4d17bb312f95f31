/*
 * Builds sprites from a file, a texture, a frame or a frame name, and draws the chosen texture
 * rectangle. The init methods all funnel into initWithTexture, which stores the texture first and
 * then sets the rect, and setting the rect also sets the content size. Drawing reads the current
 * state each time, so changes to the rect, colour, blend or flips show at the next draw.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawContext.h"

namespace engine {

Sprite* Sprite::create() {
    return createObject<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::instance().addImage(filename);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    // A missing name gives a null frame, which createWithSpriteFrame turns into a null sprite.
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

Sprite::Sprite() {
    anchorPoint_ = Point(0.5f, 0.5f);
}

Sprite::~Sprite() = default;

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    texture_ = texture;
    // Goes through the virtual setter, so an override sees the new texture already in place.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::instance().addImage(filename);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setTextureWithFullRect(Texture2D* texture) {
    setTexture(texture);
    // A null texture keeps the old rect and content size: the node draws nothing but still takes
    // up its space.
    if (texture) setTextureRect(Rect(Point(), texture->getContentSize()));
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compared by texture and rect, so two separate frame objects cut from the same place both
    // count as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_;
}

SpriteFrame* Sprite::displayFrame() const {
    // A new frame on each call, with a zero offset and the rect's size as its original size.
    return texture_ ? SpriteFrame::create(texture_.get(), textureRect_) : nullptr;
}

AffineTransform Sprite::flipped(const AffineTransform& toTarget) const {
    if (!flipX_ && !flipY_) return toTarget;
    const Size& size = getContentSize();
    AffineTransform flip;
    flip.a = flipX_ ? -1.0f : 1.0f;
    flip.d = flipY_ ? -1.0f : 1.0f;
    // Mirrors in node space as x' = width - x: with a width of 40, x = 10 lands on 30. Without the
    // shift the picture would land on the other side of the node's origin.
    flip.tx = flipX_ ? size.width : 0.0f;
    flip.ty = flipY_ ? size.height : 0.0f;
    return flip.concat(toTarget);
}

void Sprite::draw(DrawContext& ctx) {
    if (!texture_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) return;
    const Size& size = getContentSize();
    if (flipX_ || flipY_) {
        // The mirrored transform holds for this one quad; it is put back so that later drawing
        // through the same context is not flipped.
        AffineTransform saved = ctx.transform();
        ctx.setTransform(flipped(saved));
        ctx.drawTexture(*texture_, textureRect_, size, color_, opacity_, blendFunc_);
        ctx.setTransform(saved);
        return;
    }
    ctx.drawTexture(*texture_, textureRect_, size, color_, opacity_, blendFunc_);
}

}  // namespace engine
