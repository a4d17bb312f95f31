// FrameRecorder: one plain record per operation in a vector kept between frames, so a
// steady frame records without allocating.
#include "engine/render/FrameRecorder.h"

#include "engine/render/Texture2D.h"

#include <cstring>

namespace engine {

namespace {

// Appends one Op to ops_ per drawing call, so that two visits can be compared as raw memory. The
// first add clears the record and stores the kind and current transform, its overload adds tint,
// opacity and blend, and the caller fills in the fields its operation uses. Unused fields stay
// zero, and the order of calls counts in sameAs.
enum Kind : uint8_t { kDraw = 1, kFill, kPushClip, kPopClip, kBeginClip, kEndStencil, kEndClip };

void putRect(float* out, const Rect& r) {
    out[0] = r.origin.x;
    out[1] = r.origin.y;
    out[2] = r.size.width;
    out[3] = r.size.height;
}

}  // namespace

FrameRecorder::Op& FrameRecorder::add(uint8_t kind) {
    // The reference holds until the next add, which may move the vector's storage.
    Op& op = ops_.emplace_back();
    // Clears the padding as well, which memcmp also reads, so it has to precede the field writes.
    std::memset(&op, 0, sizeof op);
    op.kind = kind;
    const AffineTransform& t = transform();
    const float m[6] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
    std::memcpy(op.transform, m, sizeof m);
    return op;
}

FrameRecorder::Op& FrameRecorder::add(uint8_t kind, Color3B color, uint8_t opacity, BlendFunc blend) {
    Op& op = add(kind);
    op.colour[0] = color.r;
    op.colour[1] = color.g;
    op.colour[2] = color.b;
    op.opacity = opacity;
    op.blend[0] = blend.src;
    op.blend[1] = blend.dst;
    return op;
}

void FrameRecorder::drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                                Color3B color, uint8_t opacity, BlendFunc blend) {
    Op& op = add(kDraw, color, opacity, blend);
    // Identifies the texture by content, so changed pixels make the records differ even when the
    // Texture2D is the same object.
    op.stamp = texture.getSurface().stamp();
    putRect(op.rect, texRect);
    op.size[0] = quadSize.width;
    op.size[1] = quadSize.height;
    const TexParams& p = texture.getTexParams();
    op.params[0] = static_cast<uint8_t>(p.minFilter);
    op.params[1] = static_cast<uint8_t>(p.magFilter);
    op.params[2] = static_cast<uint8_t>(p.wrapS);
    op.params[3] = static_cast<uint8_t>(p.wrapT);
}

void FrameRecorder::fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc blend) {
    Op& op = add(kFill, color, opacity, blend);
    putRect(op.rect, rect);
}

void FrameRecorder::pushClipRect(const Rect& r) {
    Op& op = add(kPushClip);
    putRect(op.rect, r);
}

void FrameRecorder::popClipRect() { add(kPopClip); }

void FrameRecorder::beginClip(float alphaThreshold, bool inverted) {
    Op& op = add(kBeginClip);
    op.threshold = alphaThreshold;
    // Reuses the opacity byte as the inverted flag; the kind keeps it from being mistaken for a
    // tint's opacity.
    op.opacity = inverted ? 1 : 0;
}

void FrameRecorder::endStencil() { add(kEndStencil); }
void FrameRecorder::endClip() { add(kEndClip); }

bool FrameRecorder::sameAs(const FrameRecorder& other) const {
    // Equal counts keep memcmp within both buffers, and the empty test avoids passing it null
    // pointers. Floats compare by bits, so 0.0 and -0.0 count as different, which costs a redraw
    // but no wrong pixels.
    return ops_.size() == other.ops_.size() &&
           (ops_.empty() || std::memcmp(ops_.data(), other.ops_.data(), ops_.size() * sizeof(Op)) == 0);
}

}  // namespace engine
