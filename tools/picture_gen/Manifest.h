// The picture manifest: one row per placeholder picture (path, size, colour, shape).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace picture_gen {

// Disc and Fill are plain fills without rim or caption (brushes, whose colour is tinted);
// Sheet draws every frame of a frame list (the text column, relative to the manifest's
// folder) as a box of its own colour carrying its own name.
enum class Shape { Rect, RoundRect, Circle, Ring, Digit, Label, Disc, Fill, Sheet };

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct PictureRow {
    std::string path;   // relative to the asset root
    int width = 0;
    int height = 0;
    Rgba colour;
    Shape shape = Shape::Rect;
    std::string text;   // glyph for digit, caption for label; empty means the file name
    int line = 0;
};

struct ManifestResult {
    std::vector<PictureRow> rows;
    std::vector<std::string> errors;   // "line N: why"
};

// Parses the manifest text. Blank lines and text after '#' are ignored.
ManifestResult parseManifest(const std::string& text);

std::optional<Shape> shapeFromName(const std::string& name);

}  // namespace picture_gen
