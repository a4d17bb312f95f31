// Half-open integer rectangle of pixels: [x0, x1) x [y0, y1).
#pragma once

#include <algorithm>

namespace engine {

struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr IntRect intersect(const IntRect& o) const {
        IntRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        // Rectangles that are apart or only touch collapse to all zeros, so empty results compare
        // equal: x ranges [0, 4) and [4, 8) give x0 = x1 = 4, hence {}.
        if (r.empty()) return {};
        return r;
    }
    constexpr bool operator==(const IntRect& o) const {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
};

}  // namespace engine
