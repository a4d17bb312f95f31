// A drawing context that draws nothing: it writes down every operation of a visit, with
// all that decides its pixels (the texture's content stamp, rectangles, transform, tint,
// opacity, blend, clips), so that two visits can be compared. The frame renderer keeps
// the last frame when a frame's visit records exactly what the last one drew.
#pragma once

#include "engine/scene/DrawContext.h"

#include <cstdint>
#include <vector>

namespace engine {

class FrameRecorder : public DrawContext {
public:
    void drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                     Color3B color, uint8_t opacity, BlendFunc blend) override;
    void fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc blend) override;
    void pushClipRect(const Rect& targetRect) override;
    void popClipRect() override;

    // A clipping node's stencil and children are recorded between these, with what
    // decides which of their pixels pass.
    void beginClip(float alphaThreshold, bool inverted);
    void endStencil();
    void endClip();

    void reset() { ops_.clear(); }
    bool sameAs(const FrameRecorder& other) const;
    void swap(FrameRecorder& other) { ops_.swap(other.ops_); }
    std::size_t size() const { return ops_.size(); }

private:
    // Compared byte for byte; built zeroed so padding never differs.
    struct Op {
        uint64_t stamp;
        float rect[4];
        float size[2];
        float transform[6];
        float threshold;
        uint32_t blend[2];
        uint8_t kind;
        uint8_t colour[3];
        uint8_t opacity;
        uint8_t params[4];
    };
    Op& add(uint8_t kind);
    Op& add(uint8_t kind, Color3B color, uint8_t opacity, BlendFunc blend);

    std::vector<Op> ops_;
};

}  // namespace engine
