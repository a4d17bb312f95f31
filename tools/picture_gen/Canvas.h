// An RGBA picture with straight (not premultiplied) alpha and the shape fills drawn on it.
#pragma once

#include "Manifest.h"

#include <cstdint>
#include <vector>

namespace picture_gen {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Blends `colour` over the pixel with `coverage` in [0, 1] scaling its alpha.
    void blend(int x, int y, Rgba colour, float coverage);

    // Fills the whole picture with `shape` in `fill`, edged with a thin darker outline
    // (not Disc and Fill).
    void drawShape(Shape shape, Rgba fill);
    // Puts `source`'s pixels with its top-left corner at (left, top), clipped.
    void copyFrom(const Canvas& source, int left, int top);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// The outline colour for a fill: the same hue and alpha, darker.
Rgba darker(Rgba c);

// Black or white, whichever reads better on `c`.
Rgba textColourOn(Rgba c);

}  // namespace picture_gen
