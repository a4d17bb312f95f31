// Draws short texts onto a canvas with DejaVu Sans, found through fontconfig.
#pragma once

#include "Canvas.h"

#include <memory>
#include <string>

namespace picture_gen {

class TextRenderer {
public:
    // Null when no font could be found or opened.
    static std::unique_ptr<TextRenderer> create(const std::string& family);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // A one-line caption centred on the canvas, shrunk to fit its width; nothing when the
    // picture is too small to read it.
    void drawCaption(Canvas& canvas, const std::string& text, Rgba colour);

    // A large glyph run (digits, letters) filling most of the canvas, with a dark rim.
    void drawGlyphs(Canvas& canvas, const std::string& text, Rgba colour);

private:
    struct Impl;
    explicit TextRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace picture_gen
