// What a node draws through: the current node-to-target transform and the drawing
// operations a render target offers. The render module implements it over pixel surfaces.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

class DrawContext {
public:
    virtual ~DrawContext() = default;

    // Node space to target pixels (origin bottom-left, y up) for the node being drawn.
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& t) { transform_ = t; }

    // Draws the texture's sub-rectangle `texRect` (in texels, rows counted from the
    // top of the texture) onto the node-space quad (0, 0, quadSize), modulated by
    // colour and opacity (texel x colour/255 x opacity/255), blended with `blend`.
    virtual void drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                             Color3B color, uint8_t opacity, BlendFunc blend) = 0;
    // Fills the node-space rectangle with a colour of the given opacity.
    virtual void fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc blend) = 0;

    // Restricts drawing to a rectangle in target pixels (intersected with any current clip).
    virtual void pushClipRect(const Rect& targetRect) = 0;
    virtual void popClipRect() = 0;

private:
    AffineTransform transform_;
};

}  // namespace engine
