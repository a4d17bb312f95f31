// Pixel coverage follows the pixel-centre rule: a pixel belongs to a quad when its centre
// lies inside (left and bottom edges included), so adjacent quads never overlap or gap.
#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

double snap(double v) { return std::nearbyint(v * 256.0) / 256.0; }

// First pixel index whose centre is at or beyond v.
int firstCentreAtOrAfter(double v) {
    double c = std::ceil(v - 0.5);
    if (c < INT_MIN / 2) return INT_MIN / 2;
    if (c > INT_MAX / 2) return INT_MAX / 2;
    return static_cast<int>(c);
}

}  // namespace

DeviceQuad mapQuad(const AffineTransform& t, const Rect& r) {
    DeviceQuad q;
    const double nx[4] = {r.getMinX(), r.getMaxX(), r.getMaxX(), r.getMinX()};
    const double ny[4] = {r.getMinY(), r.getMinY(), r.getMaxY(), r.getMaxY()};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = snap(double{t.a} * nx[i] + double{t.c} * ny[i] + double{t.tx});
        q.y[i] = snap(double{t.b} * nx[i] + double{t.d} * ny[i] + double{t.ty});
        // Geometry gone to infinity or NaN covers no pixel.
        if (!std::isfinite(q.x[i]) || !std::isfinite(q.y[i])) return DeviceQuad{};
    }
    double minX = std::min({q.x[0], q.x[1], q.x[2], q.x[3]});
    double maxX = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
    double minY = std::min({q.y[0], q.y[1], q.y[2], q.y[3]});
    double maxY = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
    // After snapping, an axis-aligned quad has one horizontal and one vertical edge at
    // corner 0 (any multiple of 90 degrees, mirrored or not).
    q.axisAligned = (q.y[0] == q.y[1] && q.x[0] == q.x[3]) || (q.x[0] == q.x[1] && q.y[0] == q.y[3]);
    q.pixels = {firstCentreAtOrAfter(minX), firstCentreAtOrAfter(minY), firstCentreAtOrAfter(maxX),
                firstCentreAtOrAfter(maxY)};
    if (q.pixels.empty()) q.pixels = {};
    return q;
}

bool DeviceQuad::span(int row, int& x0, int& x1) const {
    double yc = row + 0.5;
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) & 3;
        double ya = y[i], yb = y[j];
        if (ya == yb) continue;
        // Half-open in y so a centre on a shared vertex counts once.
        if (yc < std::min(ya, yb) || yc >= std::max(ya, yb)) continue;
        double xc = x[i] + (yc - ya) * (x[j] - x[i]) / (yb - ya);
        if (!any) {
            lo = hi = xc;
            any = true;
        } else {
            lo = std::min(lo, xc);
            hi = std::max(hi, xc);
        }
    }
    if (!any) return false;
    x0 = std::max(firstCentreAtOrAfter(lo), pixels.x0);
    x1 = std::min(firstCentreAtOrAfter(hi), pixels.x1);
    return x1 > x0;
}

}  // namespace engine
