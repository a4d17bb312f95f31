/*
 * Builds the transform that places a scaled, turned shape, and finds the upright bounds of a
 * transformed rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::placement(const Point& pivot, float degrees, float scaleX,
                                           float scaleY, const Point& position) {
    // Reduce in double first: callers pass arbitrarily large angles.
    double radians = std::fmod(static_cast<double>(degrees), 360.0) * M_PI / 180.0;
    float cs = static_cast<float>(std::cos(radians));
    float sn = static_cast<float>(std::sin(radians));

    // Clockwise rotation R = [[cos, sin], [-sin, cos]] applied to S (p - pivot).
    AffineTransform t;
    // With y up, 90 degrees at scale 1 gives a = 0, b = -1, c = 1, d = 0, so (1, 0) goes to (0,
    // -1): clockwise.
    t.a = cs * scaleX;
    t.b = -sn * scaleX;
    t.c = sn * scaleY;
    t.d = cs * scaleY;
    // The translation cancels where the matrix sends the pivot, so the pivot lands exactly on
    // position.
    t.tx = position.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    Point corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                        apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    // Starting from a real corner, not zero, keeps the origin out of the bounds.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
