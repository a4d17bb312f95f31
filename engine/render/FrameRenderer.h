// Draws the running scene into a frame buffer of the GL view's frame size each rendered
// frame, and keeps that last frame for showing and screenshots.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/FrameRecorder.h"
#include "engine/scene/SceneRenderer.h"

#include <memory>
#include <string>

namespace engine {

class Image;
class Surface;
class SurfaceDrawContext;

// Installed with Director::setSceneRenderer. Each frame is cleared to opaque black and the
// scene is drawn with the design-to-frame scale (no-border, centred) as its root transform;
// a frame whose scene draws exactly what the last drawn frame drew keeps that frame.
class FrameRenderer : public SceneRenderer {
public:
    FrameRenderer();
    ~FrameRenderer() override;

    void renderFrame(Node& scene) override;

    // The last frame, (0, 0) at the bottom-left; empty before the first render.
    const Surface& getFrame() const;
    int getFrameWidth() const;
    int getFrameHeight() const;
    // A pixel of the last frame counted from the bottom-left; transparent outside it.
    Color4B pixelAt(int x, int y) const;
    // The last frame as an auto-released image in file order (top row first); null before
    // the first render.
    Image* newImage() const;
    // Writes the last frame as PNG; false before the first render or when writing fails.
    bool saveToFile(const std::string& path, bool withAlpha = false) const;
    unsigned long getRenderedFrames() const { return renderedFrames_; }
    // Rendered frames whose scene drew exactly what the frame before drew, so the frame
    // before was kept as it was.
    unsigned long getReusedFrames() const { return reusedFrames_; }

private:
    void ensureSize(int width, int height);

    // The context keeps its compositor helpers between frames; both are rebuilt only
    // when the frame size changes.
    std::unique_ptr<Surface> frame_;
    std::unique_ptr<SurfaceDrawContext> context_;
    unsigned long renderedFrames_ = 0;
    unsigned long reusedFrames_ = 0;
    // What this frame's visit draws, and what the frame kept drew (valid once drawn at
    // this size).
    FrameRecorder recording_;
    FrameRecorder lastDrawn_;
    bool lastValid_ = false;
};

}  // namespace engine
