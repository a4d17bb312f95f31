// The drawing seam of the node tree over a pixel Surface: transforms, the clip stack and
// every quad go to the compositor, clipped to the surface.
#pragma once

#include "engine/render/Compositor.h"
#include "engine/render/IntRect.h"
#include "engine/scene/DrawContext.h"

#include <vector>

namespace engine {

class Surface;

class SurfaceDrawContext : public DrawContext {
public:
    // The surface must outlive the context.
    explicit SurfaceDrawContext(Surface& target);

    void drawTexture(const Texture2D& texture, const Rect& texRect, const Size& quadSize,
                     Color3B color, uint8_t opacity, BlendFunc blend) override;
    void fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc blend) override;

    // Edges are rounded to whole pixels.
    void pushClipRect(const Rect& targetRect) override;
    // An unbalanced pop is ignored.
    void popClipRect() override;

    // Writable access settles a deferred clear first.
    Surface& target() { return compositor_.target(); }
    // See Compositor::deferClear.
    void deferClear(uint32_t argb) { compositor_.deferClear(argb); }
    void settleClear() { compositor_.settleClear(); }
    // See Compositor::beginBatch: a frame drawn between these is shared out in bands.
    void beginBatch() { compositor_.beginBatch(); }
    void endBatch() { compositor_.endBatch(); }
    // The pixels drawing may touch: the surface, narrowed by every pushed clip.
    IntRect currentClip() const;

private:
    Compositor compositor_;
    std::vector<IntRect> clips_;
};

}  // namespace engine
