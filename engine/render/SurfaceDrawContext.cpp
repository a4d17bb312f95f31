// SurfaceDrawContext: the clip stack, then straight through to the compositor.
#include "engine/render/SurfaceDrawContext.h"

#include "engine/render/Surface.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

int roundEdge(float v) {
    double r = std::nearbyint(double{v});
    // Limiting edges to half the int range lets the difference of two edges still fit an int.
    // Infinities end at these limits too; NaN has to be sorted out by the caller.
    if (r < INT_MIN / 2) return INT_MIN / 2;
    if (r > INT_MAX / 2) return INT_MAX / 2;
    return static_cast<int>(r);
}

}  // namespace

SurfaceDrawContext::SurfaceDrawContext(Surface& target) : compositor_(target) {
    clips_.reserve(8);
}

void SurfaceDrawContext::drawTexture(const Texture2D& texture, const Rect& texRect,
                                     const Size& quadSize, Color3B color, uint8_t opacity,
                                     BlendFunc blend) {
    compositor_.drawTexture(texture, texRect, quadSize, transform(), color, opacity, blend,
                            currentClip());
}

void SurfaceDrawContext::fillRect(const Rect& rect, Color3B color, uint8_t opacity, BlendFunc blend) {
    compositor_.fillRect(rect, transform(), color, opacity, blend, currentClip());
}

void SurfaceDrawContext::pushClipRect(const Rect& r) {
    // Sorts the edges, so a rect with a negative size still gives a proper clip.
    float x0 = std::min(r.getMinX(), r.getMaxX()), x1 = std::max(r.getMinX(), r.getMaxX());
    float y0 = std::min(r.getMinY(), r.getMaxY()), y1 = std::max(r.getMinY(), r.getMaxY());
    if (std::isnan(x0) || std::isnan(x1) || std::isnan(y0) || std::isnan(y1)) {
        // Pushed rather than skipped, so that the matching pop removes this entry and not an outer
        // clip.
        clips_.push_back(IntRect{});  // a clip of nowhere: nothing inside it is drawn
        return;
    }
    IntRect clip{roundEdge(x0), roundEdge(y0), roundEdge(x1), roundEdge(y1)};
    // Narrowed by the clip in force, so the top entry alone describes the whole stack: 50 to 150
    // inside 0 to 100 is stored as 50 to 100, and a pop brings back 0 to 100.
    clips_.push_back(clip.intersect(currentClip()));
}

void SurfaceDrawContext::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
}

IntRect SurfaceDrawContext::currentClip() const {
    IntRect surface = compositor_.target().bounds();
    return clips_.empty() ? surface : clips_.back().intersect(surface);
}

}  // namespace engine
