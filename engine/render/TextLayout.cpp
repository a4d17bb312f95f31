// TextLayout: greedy line breaking and coverage drawing.
#include "engine/render/TextLayout.h"

#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

// Breaks are only allowed after such a character, not before it: in a Latin word followed directly
// by an ideograph, the word and the ideograph stay together and the break point lands behind both.
bool breaksAfter(char32_t cp) {
    // Ideographs, kana, hangul and full-width forms may break anywhere.
    return (cp >= 0x2E80 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

}  // namespace

// Measures the line, moves it into lines_ and hands the caller an empty Line to go on filling. A
// line without glyphs is stored as well, with width 0, so blank lines between two '\n' keep their
// height.
void TextLayout::finishLine(Line& line) {
    long end = 0;
    // Skipping spaces drops only the trailing ones from the width: the x of a later glyph already
    // includes the spaces before it.
    for (const Glyph& g : line.glyphs)
        if (!g.space) end = std::max(end, g.x + g.advance);
    // Rounds 1/64 pixels up so the last glyph is not cut: 64 gives 1 pixel, 65 gives (65 + 63) /
    // 64 = 2.
    line.width = static_cast<int>((end + 63) / 64);
    width_ = std::max(width_, line.width);
    lines_.push_back(std::move(line));
    line = Line();
}

// Walks the text once, keeping the pen in 1/64 pixel and the last place where the line may end.
// Earlier results are dropped first, so the object can be laid out again; with a null primary face
// it stays empty with zero metrics.
void TextLayout::layout(const std::u32string& text, FontFace* primary, float fontSize, float maxWidth) {
    lines_.clear();
    width_ = lineHeight_ = ascent_ = 0;
    fontSize_ = fontSize;
    if (!primary) return;
    primary->setSize(fontSize);
    lineHeight_ = primary->lineHeight();
    ascent_ = primary->ascent();
    if (text.empty()) return;  // no line at all, so an empty label has no size
    // Zero stands for no wrapping; otherwise the limit is in the pen's unit, so 100.5 pixels
    // become 6432.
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
        // The chosen face may differ from the primary one, so its size must be set before its
        // advance is read.
        face->setSize(fontSize);
        unsigned index = face->glyphIndex(cp);
        long advance = face->advance(index);

        // A space never starts a new line; it may hang past the limit, since finishLine leaves it
        // out of the width. The test for an empty line puts at least one glyph on a line, even one
        // wider than the limit.
        if (limit > 0 && !space && !line.glyphs.empty() && pen + advance > limit) {
            // Carry the glyphs after the last break (or none) to the next line.
            std::size_t cut = breakAt > 0 ? breakAt : line.glyphs.size();
            Line next;
            // Carried glyphs move left so the first starts at 0. With limit 640 and advances of
            // 128, the third b of "aa bbb" comes at pen 640: cut is 3, base is 384, the two
            // carried b's land at 0 and 128, and the pen goes on at 256.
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
            // The carried glyphs all follow the last break point, so the new line has none yet.
            breakAt = 0;
        }

        line.glyphs.push_back(Glyph{face, index, pen, advance, space});
        pen += advance;
        if (space || breaksAfter(cp)) breakAt = line.glyphs.size();
    }
    // Stores the last line even when it is empty, so "a\n" counts as two lines.
    finishLine(line);
}

// Holds the alignment and rounding for both draw and ink, so the two put glyphs on the same
// pixels. It does not clip: text larger than the box gives negative or oversized positions, which
// the callbacks must handle.
template <typename Place>
void TextLayout::placeGlyphs(int w, int h, TextHAlignment hAlign, TextVAlignment vAlign,
                             Place&& place) const {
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
            // Faces are referred to by pointer and may have been given another size since layout,
            // so the size is set again before rendering.
            g.face->setSize(fontSize_);
            FontFace::Coverage cov;
            if (!g.face->render(g.index, cov)) continue;
            // Adding 32 rounds the pen to the nearest pixel: 95 gives 1, 96 gives 2.
            place(left + static_cast<int>((g.x + 32) / 64) + cov.left, baseline - cov.top, cov);
        }
    }
}

void TextLayout::draw(uint8_t* rgba, int w, int h, TextHAlignment hAlign, TextVAlignment vAlign) const {
    placeGlyphs(w, h, hAlign, vAlign, [&](int x0, int y0, const FontFace::Coverage& cov) {
        for (int r = 0; r < cov.height; ++r) {
            int y = y0 + r;
            if (y < 0 || y >= h) continue;
            const uint8_t* src = cov.rows + static_cast<long>(r) * cov.pitch;
            uint8_t* dst = rgba + static_cast<std::size_t>(y) * w * 4;
            for (int c = 0; c < cov.width; ++c) {
                int x = x0 + c;
                if (x < 0 || x >= w) continue;
                // Taking the larger value lets overlapping glyph boxes join: coverage 80 over an
                // existing 200 leaves 200. Equal values in the four channels make premultiplied
                // white.
                uint8_t v = std::max(dst[x * 4 + 3], src[c]);
                dst[x * 4] = dst[x * 4 + 1] = dst[x * 4 + 2] = dst[x * 4 + 3] = v;
            }
        }
    });
}

TextInk TextLayout::ink(int w, int h, TextHAlignment hAlign, TextVAlignment vAlign) const {
    TextInk ink;
    // A negative size becomes an empty box, so nothing is collected.
    const IntRect box{0, 0, std::max(w, 0), std::max(h, 0)};
    IntRect& b = ink.bounds_;
    placeGlyphs(w, h, hAlign, vAlign, [&](int x0, int y0, const FontFace::Coverage& cov) {
        const IntRect rect = IntRect{x0, y0, x0 + cov.width, y0 + cov.height}.intersect(box);
        if (rect.empty()) return;
        // The offset is taken before the rows are appended; it is also the length to cut back to
        // when the glyph turns out blank.
        TextInk::Patch patch{rect, ink.coverage_.size()};
        bool any = false;
        for (int y = rect.y0; y < rect.y1; ++y) {
            // Skips the rows and columns clipped off: a glyph at x0 = -3 starts at its fourth
            // column.
            const uint8_t* src = cov.rows + static_cast<long>(y - y0) * cov.pitch + (rect.x0 - x0);
            ink.coverage_.insert(ink.coverage_.end(), src, src + rect.width());
            for (int x = rect.x0; x < rect.x1; ++x) {
                if (src[x - rect.x0] == 0) continue;
                // The first inked pixel sets the bounds outright, because joining it with the
                // empty rect at 0, 0 would stretch them to the box corner. The right and bottom
                // edges are exclusive.
                b = b.empty() ? IntRect{x, y, x + 1, y + 1}
                              : IntRect{std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                                        std::max(b.y1, y + 1)};
                any = true;
            }
        }
        // A glyph bitmap with no coverage at all (a blank) needs no patch.
        if (any) ink.patches_.push_back(patch);
        else ink.coverage_.resize(patch.offset);
    });
    return ink;
}

void TextInk::draw(uint8_t* rgba, const IntRect& window) const {
    const int stride = window.width();
    for (const Patch& p : patches_) {
        const IntRect part = p.rect.intersect(window);
        for (int y = part.y0; y < part.y1; ++y) {
            // Patch rows are packed at the patch's own width, not the window's. For a patch from
            // (10, 5) to (20, 9) and a window starting at (12, 6), the first byte read is 1 * 10 +
            // 2 = 12 past the offset, and it goes to the window's first pixel.
            const uint8_t* src = coverage_.data() + p.offset +
                                 static_cast<std::size_t>(y - p.rect.y0) * p.rect.width() +
                                 (part.x0 - p.rect.x0);
            uint8_t* dst = rgba + (static_cast<std::size_t>(y - window.y0) * stride + (part.x0 - window.x0)) * 4;
            for (int i = 0; i < part.width(); ++i, dst += 4) {
                const uint8_t v = std::max(dst[3], src[i]);
                dst[0] = dst[1] = dst[2] = dst[3] = v;
            }
        }
    }
}

}  // namespace engine
