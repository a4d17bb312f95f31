// FontFace: thin wrapper over one FreeType face.
#include "engine/render/FontFace.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Wraps one FreeType face, giving out glyph indices, advances, whole-pixel line metrics and 8-bit
// coverage. setSize has to run before the metrics or glyphs are used, as they depend on the size
// last set. advance and render load into the face's one glyph slot, so each call overwrites what
// the previous one left there, and Coverage.rows points into that slot's bitmap.
FontFace::FontFace(FT_Face face, std::string file) : face_(face), file_(std::move(file)) {}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

void FontFace::setSize(float pixels) {
    // std::clamp lets NaN through, and lround has no defined result for it, so non-finite sizes
    // become 12.
    float clamped = std::isfinite(pixels) ? std::clamp(pixels, 1.0f, 1024.0f) : 12.0f;
    // In 1/64 pixel, 12.5 and 12.501 both round to 800, so the second request skips the resize.
    long size26 = std::lround(clamped * 64.0f);
    if (size26 == size26_) return;
    size26_ = size26;
    FT_Set_Char_Size(face_, 0, size26, 72, 72);
}

unsigned FontFace::glyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint);
}

long FontFace::advance(unsigned glyph) {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0) return 0;
    return face_->glyph->advance.x;
}

int FontFace::ascent() const {
    // Rounds up to whole pixels: 705 (just over 11) gives 768 >> 6 = 12.
    return static_cast<int>((face_->size->metrics.ascender + 63) >> 6);
}

int FontFace::descent() const {
    // FreeType's descender is negative below the baseline, so it is negated before rounding up:
    // -130 gives 193 >> 6 = 3.
    return static_cast<int>((-face_->size->metrics.descender + 63) >> 6);
}

int FontFace::lineHeight() const {
    return std::max(static_cast<int>((face_->size->metrics.height + 63) >> 6), ascent() + descent());
}

bool FontFace::render(unsigned glyph, Coverage& out) {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0) return false;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.rows = bm.buffer;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.pitch = bm.pitch;
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    return true;
}

}  // namespace engine
