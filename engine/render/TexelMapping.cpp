// TexelMapping: inverse transform in double precision, then range normalisation.
#include "engine/render/TexelMapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kFixedLimit = 32000.0;  // pixman_fixed_t holds +-32768

bool nearly(double v, double target, double eps) { return std::fabs(v - target) <= eps; }

// Texel coordinate along one axis at the four corners of the region.
void axisRange(double k1, double k2, double k0, const IntRect& r, double& lo, double& hi) {
    const double xs[2] = {double(r.x0), double(r.x1)};
    const double ys[2] = {double(r.y0), double(r.y1)};
    // The coordinate is linear in x and y, so its extremes over the region lie at the corners and
    // four values are enough.
    lo = hi = k1 * xs[0] + k2 * ys[0] + k0;
    for (double x : xs)
        for (double y : ys) {
            double v = k1 * x + k2 * y + k0;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
}

// Moves the offset of one axis into range without changing any sampled texel.
bool normaliseAxis(double k1, double k2, double& k0, int size, bool repeat, const IntRect& r) {
    if (repeat) {
        // Removes whole periods, leaving an offset from 0 up to size: with size 64, -70 becomes
        // -70 + 128 = 58.
        k0 -= std::floor(k0 / size) * size;
    } else {
        double lo, hi;
        axisRange(k1, k2, k0, r, lo, hi);
        // Only a range wholly outside the texture is moved, and it stays outside: with size 64, a
        // range starting at 100 is shifted by 35 to start at 65. A range that touches the texture
        // is left alone.
        if (hi < -1.0) k0 += -1.0 - hi;
        else if (lo > size + 1.0) k0 -= lo - (size + 1.0);
    }
    double lo, hi;
    // Measured again because the offset may have moved. The coefficients, the offset and the
    // coordinates reached in the region must all fit pixman's fixed point.
    axisRange(k1, k2, k0, r, lo, hi);
    return std::fabs(k1) < kFixedLimit && std::fabs(k2) < kFixedLimit && std::fabs(k0) < kFixedLimit &&
           lo > -kFixedLimit && hi < kFixedLimit;
}

}  // namespace

bool TexelMapping::integerTranslation(int& dx, int& dy) const {
    // The scale tolerance is tighter because its error grows with distance: 1e-6 over 10000 pixels
    // is already 0.01 texel. An offset of 12.0004 counts as 12, while 12.3 is refused.
    constexpr double kEps = 1e-6, kOffsetEps = 1e-3;
    if (!nearly(a, 1, kEps) || !nearly(d, 1, kEps) || !nearly(b, 0, kEps) || !nearly(c, 0, kEps))
        return false;
    double rx = std::nearbyint(tx), ry = std::nearbyint(ty);
    if (!nearly(tx, rx, kOffsetEps) || !nearly(ty, ry, kOffsetEps)) return false;
    dx = static_cast<int>(rx);
    dy = static_cast<int>(ry);
    return true;
}

// Texels covered by one target pixel: two texels per pixel on both axes give 4. The absolute value
// makes mirrored mappings count alike.
double TexelMapping::areaScale() const { return std::fabs(a * d - b * c); }

pixman_transform_t TexelMapping::toPixman() const {
    pixman_transform_t t;
    t.matrix[0][0] = pixman_double_to_fixed(a);
    // Rows are u = a * x + c * y + tx and v = b * x + d * y + ty, so c belongs in the first row
    // and b in the second.
    t.matrix[0][1] = pixman_double_to_fixed(c);
    t.matrix[0][2] = pixman_double_to_fixed(tx);
    t.matrix[1][0] = pixman_double_to_fixed(b);
    t.matrix[1][1] = pixman_double_to_fixed(d);
    t.matrix[1][2] = pixman_double_to_fixed(ty);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    return t;
}

bool mapTargetToTexels(const AffineTransform& m, const Rect& texRect, const Size& quadSize,
                       int texWidth, int texHeight, bool repeatS, bool repeatT,
                       const IntRect& region, TexelMapping& out) {
    // Sizes are divisors further down, and a transform with a determinant near zero has no usable
    // inverse.
    if (quadSize.width == 0 || quadSize.height == 0 || texWidth <= 0 || texHeight <= 0) return false;
    double det = double{m.a} * m.d - double{m.b} * m.c;
    if (std::fabs(det) < 1e-12) return false;
    // Inverse of the node-to-target transform.
    double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    double itx = (double{m.c} * m.ty - double{m.d} * m.tx) / det;
    double ity = (double{m.b} * m.tx - double{m.a} * m.ty) / det;
    // Node to texels: the rect's rows count from the top, the surface's from the bottom.
    double su = texRect.size.width / double{quadSize.width};
    double sv = texRect.size.height / double{quadSize.height};
    double u0 = texRect.origin.x;
    // The rect's lower edge counted from the bottom: with a texture height of 64, y = 10 and
    // height 20, this gives 64 - 10 - 20 = 34.
    double v0 = texHeight - double{texRect.origin.y} - texRect.size.height;
    // Chains the two steps, target to node and node to texels: the inverse is scaled by texels per
    // node unit, then the rect's origin is added.
    out.a = ia * su;
    out.c = ic * su;
    out.tx = itx * su + u0;
    out.b = ib * sv;
    out.d = id * sv;
    out.ty = ity * sv + v0;
    // The output is already written at this point, so it is meaningful only when the result is
    // true.
    return normaliseAxis(out.a, out.c, out.tx, texWidth, repeatS, region) &&
           normaliseAxis(out.b, out.d, out.ty, texHeight, repeatT, region);
}

}  // namespace engine
