// Lines of glyphs for a label: wrapping inside a width, measuring, and drawing the lines
// aligned inside a box as white coverage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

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

private:
    void finishLine(Line& line);

    std::vector<Line> lines_;
    float fontSize_ = 0;
    int width_ = 0;
    int lineHeight_ = 0;
    int ascent_ = 0;
};

}  // namespace engine
