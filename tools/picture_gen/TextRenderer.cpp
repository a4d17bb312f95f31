// FreeType rendering of captions and glyph pictures; the font file comes from fontconfig.
#include "TextRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace picture_gen {

struct TextRenderer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Impl() {
        // The face belongs to the library, so it is released first. Null members are skipped,
        // which lets create drop a half-built Impl.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Width in pixels of `text` at the current pixel size.
    int measure(const std::string& text) {
        long width = 0;
        for (unsigned char ch : text) {
            if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT) != 0) continue;
            // Advances are in 64ths of a pixel and are summed before rounding up once, so a total
            // of 65 becomes 2 pixels.
            width += face->glyph->advance.x;
        }
        return static_cast<int>((width + 63) / 64);
    }

    // Draws `text` with its left end at x and its baseline at y (canvas rows run downwards).
    void draw(Canvas& canvas, const std::string& text, int x, int baseline, int offX, int offY,
              Rgba colour) {
        long pen = static_cast<long>(x) * 64;
        for (unsigned char ch : text) {
            // A character that fails to load is skipped without moving the pen, just as measure
            // leaves it out, so the drawn and measured widths agree.
            if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            int left = static_cast<int>(pen / 64) + g->bitmap_left + offX;
            // bitmap_top counts upwards from the baseline while rows run downwards, so it is
            // subtracted: baseline 20 and bitmap_top 12 start the glyph at row 8.
            int top = baseline - g->bitmap_top + offY;
            for (unsigned row = 0; row < bm.rows; ++row) {
                for (unsigned col = 0; col < bm.width; ++col) {
                    // Rows are stepped by pitch, since a bitmap row can be longer in memory than
                    // its width.
                    unsigned char v = bm.buffer[row * bm.pitch + col];
                    if (v) canvas.blend(left + static_cast<int>(col), top + static_cast<int>(row),
                                        colour, v / 255.0f);
                }
            }
            pen += g->advance.x;
        }
    }

    // Baseline that centres the face's line box vertically.
    int centredBaseline(int height) {
        int ascender = static_cast<int>(face->size->metrics.ascender / 64);
        int descender = static_cast<int>(face->size->metrics.descender / 64);
        // The descender is negative. With height 40, ascender 15 and descender -4 the baseline is
        // 25, so the line box spans 10 to 29.
        return (height + ascender + descender) / 2;
    }
};

TextRenderer::TextRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
TextRenderer::~TextRenderer() = default;

std::unique_ptr<TextRenderer> TextRenderer::create(const std::string& family) {
    std::string file;
    if (FcInit()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        // Both substitutions must be applied to the pattern before it is matched.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* path = nullptr;
        // The path string belongs to `match`, so it is copied before the pattern is destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        // Only the file name is needed; release fontconfig's caches at once.
        FcFini();
    }
    if (file.empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
    if (FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0) return nullptr;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<TextRenderer>(new TextRenderer(std::move(impl)));
}

void TextRenderer::drawCaption(Canvas& canvas, const std::string& text, Rgba colour) {
    const int w = canvas.width(), h = canvas.height();
    if (w < 14 || h < 9 || text.empty()) return;
    // Three tenths of the height, held between 6 and 14: a height of 40 starts at 12, and a height
    // of 100 starts at 14.
    int size = std::clamp(h * 3 / 10, 6, 14);
    for (; size >= 6; --size) {
        FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(size));
        // Leaves about two pixels free on each side.
        if (impl_->measure(text) <= w - 4) break;
    }
    if (size < 6) {
        // Too long to read whole: keep the end of the name, which tells variants apart.
        FT_Set_Pixel_Sizes(impl_->face, 0, 6);
        std::string tail = text;
        while (tail.size() > 1 && impl_->measure(tail) > w - 4) tail.erase(0, 1);
        if (tail.size() < 3) return;
        // The tail already fits at size 6, so the nested call finds a size in its loop and does
        // not recurse again. Tails under three characters were dropped above.
        drawCaption(canvas, tail, colour);
        return;
    }
    int x = (w - impl_->measure(text)) / 2;
    impl_->draw(canvas, text, x, impl_->centredBaseline(h), 0, 0, colour);
}

void TextRenderer::drawGlyphs(Canvas& canvas, const std::string& text, Rgba colour) {
    const int w = canvas.width(), h = canvas.height();
    if (text.empty()) return;
    int size = std::max(4, h * 9 / 10);
    // The search ends at 4 even if the text is still too wide; x can then be negative, and blend
    // clips what runs over.
    for (; size > 4; --size) {
        FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(size));
        int ascender = static_cast<int>(impl_->face->size->metrics.ascender / 64);
        if (impl_->measure(text) <= w - 2 && ascender <= h) break;
    }
    // Needed when the loop ends without a break: the face would still be at size 5, or at an
    // earlier size if the loop never ran.
    FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(size));
    const int x = (w - impl_->measure(text)) / 2;
    const int baseline = impl_->centredBaseline(h);
    const int rim = std::max(1, size / 14);
    const Rgba edge = darker(colour);
    // The rim is the text drawn in the darker colour at each offset around the centre. A size of
    // 36 gives a rim of 2 and 24 copies. They must come before the final draw, which covers their
    // middle.
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if (dx || dy) impl_->draw(canvas, text, x, baseline, dx, dy, edge);
    impl_->draw(canvas, text, x, baseline, 0, 0, colour);
}

}  // namespace picture_gen
