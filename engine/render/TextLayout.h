// Lines of glyphs for a label: wrapping inside a width, measuring, and drawing the lines
// aligned inside a box as white coverage, whole or only where it has ink.
#pragma once

#include "engine/render/IntRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The glyph coverage of laid-out text as it falls in its box (rows from the top, clipped to
// the box), kept so that a picture of just the inked part can be sized before it is drawn.
class TextInk {
public:
    // The box pixels with any coverage; empty when there is none.
    const IntRect& bounds() const { return bounds_; }
    // White premultiplied coverage of `window` (box pixels) into `rgba`, which holds
    // window.width() x window.height() pixels, top row first, zeroed by the caller.
    void draw(uint8_t* rgba, const IntRect& window) const;

private:
    friend class TextLayout;
    struct Patch {
        IntRect rect;             // box pixels
        std::size_t offset = 0;  // first coverage byte, rows rect.width() apart
    };
    std::vector<Patch> patches_;
    std::vector<uint8_t> coverage_;
    IntRect bounds_;
};

class TextLayout {
public:
    struct Glyph {
        FontFace* face = nullptr;
        unsigned index = 0;
        long x = 0;        // pen position on the line, 1/64 pixel
        long advance = 0;  // 1/64 pixel
        bool space = false;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;  // pixels, trailing spaces excluded
    };

    // Breaks at '\n'; with maxWidth > 0 also after spaces and CJK characters, and inside
    // a word only when the word alone is wider than the line.
    void layout(const std::u32string& text, FontFace* primary, float fontSize, float maxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    int width() const { return width_; }
    int height() const { return static_cast<int>(lines_.size()) * lineHeight_; }
    int lineHeight() const { return lineHeight_; }

    // White premultiplied glyphs into `rgba` (w x h, top row first, zeroed by the caller);
    // what falls outside is clipped.
    void draw(uint8_t* rgba, int w, int h, TextHAlignment hAlign, TextVAlignment vAlign) const;
    // The same glyphs in the same places, as coverage to be measured and drawn in parts.
    TextInk ink(int w, int h, TextHAlignment hAlign, TextVAlignment vAlign) const;

private:
    void finishLine(Line& line);
    // Calls place(x0, y0, coverage) for each drawable glyph, at its top-left box pixel.
    template <typename Place>
    void placeGlyphs(int w, int h, TextHAlignment hAlign, TextVAlignment vAlign, Place&& place) const;

    std::vector<Line> lines_;
    float fontSize_ = 0;
    int width_ = 0;
    int lineHeight_ = 0;
    int ascent_ = 0;
};

}  // namespace engine
