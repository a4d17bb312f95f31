// Shape fills by signed distance, so edges are anti-aliased without supersampling.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace picture_gen {

namespace {

// Distance from p to a rounded box centred at the origin (negative inside).
float roundBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // Taking absolute values folds the four quadrants into one. qx and qy then measure how far the
    // point lies beyond the inner box that is left when each side moves in by the radius.
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // Beyond the inner box the root gives the straight distance to it; within it the root is zero
    // and the larger, least negative, of qx and qy gives the nearest side. Subtracting the radius
    // moves the edge back out and rounds the corners. With halfW and halfH 10, radius 0 and the
    // point (9.5, 0), qx is -0.5 and qy is -10, so the result is -0.5.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Approximate distance to an axis-aligned ellipse; exact for circles.
float ellipseDistance(float px, float py, float rx, float ry) {
    float nx = px / rx, ny = py / ry;
    float len = std::sqrt(nx * nx + ny * ny);
    // The centre has no gradient direction and would divide by zero below, so the shorter radius
    // stands in as the depth.
    if (len == 0.0f) return -std::min(rx, ry);
    // Scale by the gradient length so the edge stays one pixel soft on flat ellipses.
    float gx = nx / (rx * len), gy = ny / (ry * len);
    float grad = std::sqrt(gx * gx + gy * gy);
    // For a circle of radius 10 and a point 5 from its centre, len is 0.5 and grad is 0.1, which
    // gives -5.
    return (len - 1.0f) / grad;
}

// A pixel centre on the edge gets 0.5; coverage reaches 1 half a pixel inside and 0 half a pixel
// outside.
float coverageOf(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Rgba darker(Rgba c) {
    // The product is computed as int, so it cannot wrap at 255: 200 becomes 11000 / 100 = 110.
    auto d = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 55 / 100); };
    return {d(c.r), d(c.g), d(c.b), c.a};
}

Rgba textColourOn(Rgba c) {
    int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    // Fills with alpha below 96 take dark text whatever their luma, as little of their own colour
    // shows.
    if (c.a < 96 || luma > 140) return {20, 20, 20, 255};
    return {255, 255, 255, 255};
}

// All bytes start at zero, a fully transparent picture, and drawShape relies on that when it sets
// pixels without blending.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    // Clipping here lets the text drawing pass positions that lie off the canvas.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    float sa = colour.a / 255.0f * std::min(coverage, 1.0f);
    float da = p[3] / 255.0f;
    float oa = sa + da * (1.0f - sa);
    // Clear over clear has no colour, and mix would divide by zero.
    if (oa <= 0.0f) return;
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        // Alpha is straight, so the weighted sum is divided by the resulting alpha. On a clear
        // pixel da is 0 and the source colour is kept in full, with only its alpha reduced.
        float v = (s * sa + d * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    p[0] = mix(colour.r, p[0]);
    p[1] = mix(colour.g, p[1]);
    p[2] = mix(colour.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
}

void Canvas::drawShape(Shape shape, Rgba fill) {
    // These shapes leave the canvas as it is; their glyphs or frame boxes are added by later
    // calls.
    if (shape == Shape::Digit || shape == Shape::Label || shape == Shape::Sheet) return;
    const float halfW = width_ * 0.5f, halfH = height_ * 0.5f;
    const float minSide = static_cast<float>(std::min(width_, height_));
    const float outline = minSide >= 24.0f ? 1.5f : 1.0f;
    const float ringWidth = std::max(2.0f, minSide * 0.18f);
    const Rgba edge = darker(fill);

    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Distances are taken at pixel centres, relative to the middle of the canvas: a width
            // of 4 gives -1.5, -0.5, 0.5 and 1.5.
            float px = x + 0.5f - halfW, py = y + 0.5f - halfH;
            float d = 0.0f;
            switch (shape) {
            case Shape::Rect: d = roundBoxDistance(px, py, halfW, halfH, 0.0f); break;
            case Shape::RoundRect:
                d = roundBoxDistance(px, py, halfW, halfH, minSide * 0.2f);
                break;
            case Shape::Circle:
            case Shape::Disc: d = ellipseDistance(px, py, halfW, halfH); break;
            case Shape::Fill: d = roundBoxDistance(px, py, halfW, halfH, 0.0f); break;
            case Shape::Ring:
                // The ring is a band around an ellipse set in by half its width, so its outer edge
                // meets the canvas border. On a 40 by 40 canvas the width is 7.2, the middle line
                // has radius 16.4 and the hole has radius 12.8.
                d = std::fabs(ellipseDistance(px, py, halfW - ringWidth * 0.5f,
                                              halfH - ringWidth * 0.5f)) - ringWidth * 0.5f;
                break;
            default: break;
            }
            float outer = coverageOf(d);
            if (outer <= 0.0f) continue;
            // The ground is clear, so the pixel is set: edge colour fading into the fill.
            const bool rimless = shape == Shape::Disc || shape == Shape::Fill;
            // Adding the outline width tests a smaller shape inside the first. With an outline of
            // 1.5, d = -1 gives t = 0, pure edge colour, and d = -2 gives t = 1, pure fill. The
            // skip above keeps outer from being zero here.
            float t = rimless ? 1.0f : coverageOf(d + outline) / outer;
            std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            auto lerp = [t](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
            };
            p[0] = lerp(edge.r, fill.r);
            p[1] = lerp(edge.g, fill.g);
            p[2] = lerp(edge.b, fill.b);
            // Coverage goes into alpha alone, so soft edge pixels keep their full colour.
            p[3] = static_cast<std::uint8_t>(std::lround(fill.a * outer));
        }
    }
}

void Canvas::copyFrom(const Canvas& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const int tx = left + x, ty = top + y;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            const std::uint8_t* from = &source.pixels()[(static_cast<std::size_t>(y) * source.width() + x) * 4];
            std::uint8_t* to = &pixels_[(static_cast<std::size_t>(ty) * width_ + tx) * 4];
            // All four bytes are replaced, not blended, so a clear source pixel clears the target
            // and a later copy wins where two overlap.
            std::copy(from, from + 4, to);
        }
    }
}

}  // namespace picture_gen
