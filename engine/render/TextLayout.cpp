// TextLayout: greedy line breaking and coverage drawing.
#include "engine/render/TextLayout.h"

#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

bool breaksAfter(char32_t cp) {
    // Ideographs, kana, hangul and full-width forms may break anywhere.
    return (cp >= 0x2E80 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

}  // namespace

void TextLayout::finishLine(Line& line) {
    long end = 0;
    for (const Glyph& g : line.glyphs)
        if (!g.space) end = std::max(end, g.x + g.advance);
    line.width = static_cast<int>((end + 63) / 64);
    width_ = std::max(width_, line.width);
    lines_.push_back(std::move(line));
    line = Line();
}

void TextLayout::layout(const std::u32string& text, FontFace* primary, float fontSize, float maxWidth) {
    lines_.clear();
    width_ = lineHeight_ = ascent_ = 0;
    fontSize_ = fontSize;
    if (!primary) return;
    primary->setSize(fontSize);
    lineHeight_ = primary->lineHeight();
    ascent_ = primary->ascent();
    if (text.empty()) return;  // no line at all, so an empty label has no size
    const long limit = maxWidth > 0 ? static_cast<long>(maxWidth * 64.0f) : 0;
    FontLibrary& fonts = FontLibrary::instance();

    Line line;
    long pen = 0;
    std::size_t breakAt = 0;  // glyphs before this index may end the line
    for (char32_t cp : text) {
        if (cp == '\n') {
            finishLine(line);
            pen = 0;
            breakAt = 0;
            continue;
        }
        if (cp == '\r') continue;
        if (cp == '\t') cp = ' ';
        bool space = cp == ' ';
        FontFace* face = fonts.faceForCharacter(primary, cp);
        face->setSize(fontSize);
        unsigned index = face->glyphIndex(cp);
        long advance = face->advance(index);

        if (limit > 0 && !space && !line.glyphs.empty() && pen + advance > limit) {
            // Carry the glyphs after the last break (or none) to the next line.
            std::size_t cut = breakAt > 0 ? breakAt : line.glyphs.size();
            Line next;
            long base = cut < line.glyphs.size() ? line.glyphs[cut].x : 0;
            for (std::size_t i = cut; i < line.glyphs.size(); ++i) {
                Glyph g = line.glyphs[i];
                g.x -= base;
                next.glyphs.push_back(g);
            }
            line.glyphs.resize(cut);
            finishLine(line);
            line = std::move(next);
            pen = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
            breakAt = 0;
        }

        line.glyphs.push_back(Glyph{face, index, pen, advance, space});
        pen += advance;
        if (space || breaksAfter(cp)) breakAt = line.glyphs.size();
    }
    finishLine(line);
}

void TextLayout::draw(uint8_t* rgba, int w, int h, TextHAlignment hAlign, TextVAlignment vAlign) const {
    const int block = height();
    int top = 0;
    if (vAlign == TextVAlignment::Center) top = (h - block) / 2;
    if (vAlign == TextVAlignment::Bottom) top = h - block;

    for (std::size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        int left = 0;
        if (hAlign == TextHAlignment::Center) left = (w - line.width) / 2;
        if (hAlign == TextHAlignment::Right) left = w - line.width;
        const int baseline = top + static_cast<int>(li) * lineHeight_ + ascent_;
        for (const Glyph& g : line.glyphs) {
            if (g.space) continue;
            g.face->setSize(fontSize_);
            FontFace::Coverage cov;
            if (!g.face->render(g.index, cov)) continue;
            const int x0 = left + static_cast<int>((g.x + 32) / 64) + cov.left;
            const int y0 = baseline - cov.top;
            for (int r = 0; r < cov.height; ++r) {
                int y = y0 + r;
                if (y < 0 || y >= h) continue;
                const uint8_t* src = cov.rows + static_cast<long>(r) * cov.pitch;
                uint8_t* dst = rgba + static_cast<std::size_t>(y) * w * 4;
                for (int c = 0; c < cov.width; ++c) {
                    int x = x0 + c;
                    if (x < 0 || x >= w) continue;
                    uint8_t v = std::max(dst[x * 4 + 3], src[c]);
                    dst[x * 4] = dst[x * 4 + 1] = dst[x * 4 + 2] = dst[x * 4 + 3] = v;
                }
            }
        }
    }
}

}  // namespace engine
