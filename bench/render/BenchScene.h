// The compositor workloads the render benchmark times: one game frame (background and
// forty sprites, scaled from the 320-point design) and a brush stroke.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PixmanImage.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/render/Texture2D.h"

#include <vector>

namespace engine {
class Node;
}

namespace bench {

struct BenchSprite {
    engine::Texture2D* texture = nullptr;
    engine::Point position;  // design points, centre of the sprite
    float rotation = 0;      // degrees, counter-clockwise
    engine::Color3B colour = engine::kWhite;
    uint8_t opacity = 255;
};

class BenchScene {
public:
    // Textures and a fixed layout; the same for every frame size.
    BenchScene();

    // Draws one frame through a context kept from frame to frame (as the frame renderer
    // keeps its own), scaling every quad by the frame's width / 320. `shift` moves every
    // sprite by that many design points, and the background to the shift's fraction of a
    // point (a little wider, so it still covers the frame).
    void drawFrame(engine::SurfaceDrawContext& frame, float shift = 0) const;
    // The same frame as drawFrame, drawn by a plain loop of pixman composites (one per
    // quad, bilinear, tints applied to texel copies beforehand): the reference the
    // compositor's cost is compared against.
    void drawFramePlain(engine::Surface& frame, float shift = 0) const;
    // The same layout as nodes under `parent` (design points), for the frame renderer.
    void addNodes(engine::Node& parent) const;
    // Stamps `dabs` brush dabs along a curve into a 320 x 480 canvas.
    void drawStroke(engine::SurfaceDrawContext& canvas, int dabs) const;

    static constexpr float kDesignWidth = 320;
    static constexpr float kDesignHeight = 533;

private:
    engine::RefPtr<engine::Texture2D> background_;
    std::vector<engine::RefPtr<engine::Texture2D>> pictures_;
    engine::RefPtr<engine::Texture2D> brush_;
    std::vector<BenchSprite> sprites_;
    // Per sprite: its texels (tinted when it is) as a pixman source, and their pixels.
    std::vector<std::vector<uint32_t>> plainPixels_;
    std::vector<engine::PixmanImagePtr> plainImages_;
    engine::PixmanImagePtr plainBackground_;
    engine::PixmanImagePtr plainOpacity_;
    mutable uint32_t plainOpacityBits_ = 0;
};

}  // namespace bench
