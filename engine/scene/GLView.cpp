#include "engine/scene/GLView.h"

#include <algorithm>

namespace engine {

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (hasDesignResolution()) setDesignResolutionSize(designSize_.width, designSize_.height);
}

void GLView::setDesignResolutionSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    if (frameSize_.width > 0 && frameSize_.height > 0) {
        scale_ = std::max(frameSize_.width / width, frameSize_.height / height);
    } else {
        scale_ = 1.0f;
    }
}

Point GLView::framePixelToViewPoint(const Point& pixel) const {
    if (!hasDesignResolution()) return pixel;
    // The design is centred on the frame; with the ratio-derived design height the
    // offsets are zero, but a mismatched frame still maps consistently.
    float offsetX = (frameSize_.width - designSize_.width * scale_) / 2;
    float offsetY = (frameSize_.height - designSize_.height * scale_) / 2;
    return Point((pixel.x - offsetX) / scale_, (pixel.y - offsetY) / scale_);
}

}  // namespace engine
