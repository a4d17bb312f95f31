// FrameRenderer: frame buffer sizing, the root transform, reuse of an unchanged frame and
// the last frame's export.
#include "engine/render/FrameRenderer.h"

#include "engine/render/ClipScratch.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Surface.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

FrameRenderer::FrameRenderer() : frame_(std::make_unique<Surface>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::ensureSize(int width, int height) {
    if (context_ && frame_->width() == width && frame_->height() == height) return;
    context_.reset();
    frame_ = std::make_unique<Surface>(width, height);
    if (!frame_->empty()) context_ = std::make_unique<SurfaceDrawContext>(*frame_);
    FootprintCache::instance().fitToFrame(width, height);
    lastValid_ = false;
}

void FrameRenderer::renderFrame(Node& scene) {
    GLView& view = Director::getInstance()->getGLView();
    const Size& frameSize = view.getFrameSize();
    ensureSize(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    if (!context_) return;

    // No-border: one scale, the design centred on the frame (offsets are zero when the
    // design height follows the frame's ratio).
    float scale = view.getScale();
    Size design = view.getWindowSize();
    AffineTransform root;
    root.a = root.d = scale;
    root.tx = (frameSize.width - design.width * scale) / 2;
    root.ty = (frameSize.height - design.height * scale) / 2;

    // A visit that records only is cheap; when it records what the last frame drew, the
    // last frame's pixels are this frame's too.
    recording_.reset();
    recording_.setTransform(root);
    scene.visit(recording_);
    ++renderedFrames_;
    if (lastValid_ && recording_.sameAs(lastDrawn_)) {
        ++reusedFrames_;
        return;
    }
    lastDrawn_.swap(recording_);
    lastValid_ = true;

    FootprintCache::instance().beginFrame();
    // Opaque black, unless the first thing drawn covers the whole frame opaquely.
    context_->deferClear(packArgb(0, 0, 0, 255));
    context_->setTransform(root);
    context_->beginBatch();
    scene.visit(*context_);
    context_->settleClear();
    context_->endBatch();
    ClipScratch::instance().endFrame();
}

const Surface& FrameRenderer::getFrame() const { return *frame_; }
int FrameRenderer::getFrameWidth() const { return frame_->width(); }
int FrameRenderer::getFrameHeight() const { return frame_->height(); }

Color4B FrameRenderer::pixelAt(int x, int y) const { return frame_->pixel(x, y); }

Image* FrameRenderer::newImage() const { return frame_->toImage(); }

bool FrameRenderer::saveToFile(const std::string& path, bool withAlpha) const {
    Image* image = newImage();
    return image && image->saveToFile(path, withAlpha);
}

}  // namespace engine
