// KRImageLabelSprite: the glyph map and the row layout.
#include "foundation/KRImageLabelSprite.h"

#include "engine/base/String.h"
#include "foundation/GlyphRow.h"

KRImageLabelSprite* KRImageLabelSprite::node() {
    return engine::createObject<KRImageLabelSprite>();
}

bool KRImageLabelSprite::init() {
    if (!Node::init()) return false;
    glyphSprites = engine::Array::create();
    imageNames = engine::Dictionary::create();
    // A label missing either container fails to initialise, which is why the other methods use
    // both without a null check.
    return glyphSprites && imageNames;
}

const char* KRImageLabelSprite::getText() const { return text.c_str(); }

void KRImageLabelSprite::setText(const char* newText) {
    setTextWithSpace(newText, space, fileType, alignment);
}

float KRImageLabelSprite::getSpace() const { return space; }
// Only stores the value, as the file type and alignment setters do; glyphs already on screen
// change at the next layout.
void KRImageLabelSprite::setSpace(float value) { space = value; }
KRImageLabelSpriteFileType KRImageLabelSprite::getFileType() const { return fileType; }
void KRImageLabelSprite::setFileType(KRImageLabelSpriteFileType value) { fileType = value; }
KRImageLabelSpriteTextAlignment KRImageLabelSprite::getAlignment() const { return alignment; }
void KRImageLabelSprite::setAlignment(KRImageLabelSpriteTextAlignment value) { alignment = value; }

void KRImageLabelSprite::mapTextWithImageName(const char* character, const char* name) {
    if (!character || !name) return;
    imageNames->setObject(engine::String::create(name), character);
}

void KRImageLabelSprite::setTextWithSpace(const char* newText, float gap,
                                          KRImageLabelSpriteFileType newFileType,
                                          KRImageLabelSpriteTextAlignment newAlignment) {
    // Copied before any member changes: `newText` may be the pointer from getText(), which points
    // into `text` itself.
    std::string laidOut = newText ? newText : "";
    space = gap;
    fileType = newFileType;
    alignment = newAlignment;
    text = laidOut;
    // A single glyph has no gap; later texts keep that (callers rely on it).
    if (laidOut.size() < 2) space = 0;

    // The array and the child list hold the same sprites and must be emptied together. Glyphs left
    // in the array would be counted by getImageLabelCount and placed again with the new ones.
    glyphSprites->removeAllObjects();
    removeAllChildrenWithCleanup(true);

    // Uses `gap`, not the stored `space`, which may just have been reset. After "7" is laid out
    // with gap 4, a plain setText("12") puts its two glyphs side by side with gap 0.
    const float total = glyphrow::collect(imageNames.get(), laidOut.c_str(),
                                          fileType != KRImageLabelSpriteFileTypeImage, gap, glyphSprites.get());
    glyphrow::place(this, glyphSprites.get(), gap, glyphrow::alignmentOffset(alignment, total), glyphAnchor);
}

// Replaces the node's own setter, so the row's origin does not move; only the glyphs of the next
// layout shift against it.
void KRImageLabelSprite::setAnchorPoint(const engine::Point& anchor) { glyphAnchor = anchor; }

unsigned int KRImageLabelSprite::getImageLabelCount() const {
    return static_cast<unsigned int>(glyphSprites->count());
}
