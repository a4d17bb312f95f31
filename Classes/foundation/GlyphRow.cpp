// Glyph lookup, alignment and placement of an image label's row.
#include "foundation/GlyphRow.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/render/Sprite.h"

#include <string>

namespace glyphrow {

// Walks the text byte by byte and collects the glyphs without placing them; `place` then positions
// them once `alignmentOffset` has turned the returned width into a start.
float collect(engine::Dictionary* names, const char* text, bool frames, float gap, engine::Array* sprites) {
    float total = 0;
    for (const char* c = text ? text : ""; *c; ++c) {
        engine::String* name = names->stringForKey(std::string(1, *c));
        if (!name) continue;
        engine::Sprite* glyph = frames ? engine::Sprite::createWithSpriteFrameName(name->str())
                                       : engine::Sprite::create(name->str());
        if (!glyph) continue;
        sprites->addObject(glyph);
        // The gap counts after the last glyph too: three glyphs of width 10 with gap 2 give 36, so
        // a centred row starts at -18.
        total += gap + glyph->getContentSize().width;
    }
    return total;
}

float alignmentOffset(int alignment, float total) {
    if (alignment == 0) return 0;
    if (alignment == 1) return -total * 0.5f;
    return -total;
}

void place(engine::Node* label, engine::Array* sprites, float gap, float offset, const engine::Point& anchor) {
    const std::size_t count = sprites->count();
    for (std::size_t i = 0; i < count; ++i) {
        auto* glyph = static_cast<engine::Sprite*>(sprites->objectAtIndex(i));
        glyph->setAnchorPoint(anchor);
        // `i` counts collected glyphs, not characters, so a skipped character leaves no hole. With
        // the same three glyphs the positions are -18, -6 and 6.
        glyph->setPosition(static_cast<float>(i) * (gap + glyph->getContentSize().width) + offset, 0);
        label->addChild(glyph);
    }
}

}  // namespace glyphrow
