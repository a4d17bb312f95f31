// KRImageLabelSprite: the glyph map and the row layout.
#include "foundation/KRImageLabelSprite.h"

#include "engine/base/String.h"
#include "engine/render/Sprite.h"

KRImageLabelSprite* KRImageLabelSprite::node() {
    return engine::createObject<KRImageLabelSprite>();
}

bool KRImageLabelSprite::init() {
    if (!Node::init()) return false;
    glyphSprites = engine::Array::create();
    imageNames = engine::Dictionary::create();
    return glyphSprites && imageNames;
}

const char* KRImageLabelSprite::getText() const { return text.c_str(); }

void KRImageLabelSprite::setText(const char* newText) {
    setTextWithSpace(newText, space, fileType, alignment);
}

float KRImageLabelSprite::getSpace() const { return space; }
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
    std::string laidOut = newText ? newText : "";
    space = gap;
    fileType = newFileType;
    alignment = newAlignment;
    text = laidOut;
    // A single glyph has no gap; later texts keep that (callers rely on it).
    if (laidOut.size() < 2) space = 0;

    glyphSprites->removeAllObjects();
    removeAllChildrenWithCleanup(true);

    float total = 0;
    for (char c : laidOut) {
        engine::String* name = imageNames->stringForKey(std::string(1, c));
        if (!name) continue;
        engine::Sprite* glyph = fileType == KRImageLabelSpriteFileTypeImage
                                    ? engine::Sprite::create(name->str())
                                    : engine::Sprite::createWithSpriteFrameName(name->str());
        if (!glyph) continue;
        glyphSprites->addObject(glyph);
        total += gap + glyph->getContentSize().width;
    }

    float offset = 0;
    if (alignment == KRImageLabelSpriteTextAlignmentLeft)
        offset = 0;
    else if (alignment == KRImageLabelSpriteTextAlignmentCenter)
        offset = -total * 0.5f;
    else
        offset = -total;

    // Glyph i stands at i times its own width: even rows need equal glyph widths.
    std::size_t count = glyphSprites->count();
    for (std::size_t i = 0; i < count; ++i) {
        auto* glyph = static_cast<engine::Sprite*>(glyphSprites->objectAtIndex(i));
        glyph->setAnchorPoint(glyphAnchor);
        glyph->setPosition(static_cast<float>(i) * (gap + glyph->getContentSize().width) + offset, 0);
        addChild(glyph);
    }
}

void KRImageLabelSprite::setAnchorPoint(const engine::Point& anchor) { glyphAnchor = anchor; }

unsigned int KRImageLabelSprite::getImageLabelCount() const {
    return static_cast<unsigned int>(glyphSprites->count());
}
