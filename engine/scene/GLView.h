// The drawing surface as the platform gives it (frame size in pixels) and the design
// resolution the game lays out in (no-border policy: the design fills the frame).
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class GLView {
public:
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(float width, float height);

    // No-border policy: one scale for both axes, the larger of the two ratios.
    void setDesignResolutionSize(float width, float height);
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }
    // The design size once set, the frame size before.
    Size getWindowSize() const { return hasDesignResolution() ? designSize_ : frameSize_; }
    float getScale() const { return scale_; }

    // Frame pixels (y down) to design points (y down).
    Point framePixelToViewPoint(const Point& pixel) const;

private:
    Size frameSize_;
    Size designSize_;
    float scale_ = 1.0f;
};

}  // namespace engine
