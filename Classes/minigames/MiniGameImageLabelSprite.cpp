// MiniGameImageLabelSprite: the character map and the row layout.
#include "minigames/MiniGameImageLabelSprite.h"

#include "engine/base/String.h"
#include "foundation/GlyphRow.h"
#include "minigames/MiniGameUtil.h"

// Keeps a map from character to picture name and turns a text into a row of child nodes. The map
// must be filled before a text is set, since the text is looked up at that moment.
MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() { return engine::createObject<MiniGameImageLabelSprite>(); }

MiniGameImageLabelSprite::MiniGameImageLabelSprite()
    : imageMap(engine::Dictionary::create()), characterSprites(engine::Array::create()) {}

void MiniGameImageLabelSprite::mapTextWithImageName(const char* key, const char* imageName) {
    if (!key || !imageName) return;
    imageMap->setObject(engine::String::create(imageName), key);
}

void MiniGameImageLabelSprite::mapDigits(const char* prefix) {
    // The second char stays 0 and ends the string, so each key is one digit.
    char key[2] = {0, 0};
    for (int d = 0; d <= 9; ++d) {
        key[0] = static_cast<char>('0' + d);
        const std::string file = std::string(prefix) + key + ".png";
        mapTextWithImageName(key, MiniGameUtil::getUICommonPath(file.c_str()));
    }
}

void MiniGameImageLabelSprite::setTextWithSpace(const char* text, float spacing,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    // The old row leaves both the list and the node, or a new score would be drawn over the last
    // one.
    characterSprites->removeAllObjects();
    removeAllChildrenWithCleanup(true);

    // The row's full width has to be known before placing, because the alignment offset is worked
    // out from it.
    const float total = glyphrow::collect(imageMap.get(), text, fileType != MiniGameImageLabelSpriteFileTypeImage,
                                          spacing, characterSprites.get());
    Node::setAnchorPoint(engine::Point(0, 0));
    glyphrow::place(this, characterSprites.get(), spacing, glyphrow::alignmentOffset(alignment, total),
                    engine::Point(0, 0));
}
