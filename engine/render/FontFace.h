// One loaded font file at a chosen pixel size: glyph lookup, advances, line metrics and
// glyph coverage bitmaps.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

namespace engine {

class FontFace {
public:
    // Owns `face`.
    FontFace(FT_Face face, std::string file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& file() const { return file_; }
    // Points equal pixels; clamped to a sane range.
    void setSize(float pixels);

    // 0 when the font lacks the character (glyph 0 draws the font's missing-glyph box).
    unsigned glyphIndex(char32_t codepoint) const;
    // In 1/64 pixel, at the current size.
    long advance(unsigned glyph);
    int ascent() const;   // pixels above the baseline
    int descent() const;  // pixels below it
    int lineHeight() const;

    struct Coverage {
        const uint8_t* rows = nullptr;  // 8-bit coverage, top row first
        int width = 0, height = 0, pitch = 0;
        int left = 0, top = 0;  // from the pen position, top measured up from the baseline
    };
    // Valid until the next call on this face; false when the glyph cannot be drawn.
    bool render(unsigned glyph, Coverage& out);

private:
    FT_Face face_;
    std::string file_;
    long size26_ = 0;
};

}  // namespace engine
