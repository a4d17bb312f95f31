// A text drawn as a row of pictures, one per character, from a character-to-picture map:
// the mini-games' scores, clocks, coins and levels.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>

// 0: the mapped names are picture files; any other value: sprite-frame names.
enum MiniGameImageLabelSpriteFileType : int {
    MiniGameImageLabelSpriteFileTypeImage = 0,
    MiniGameImageLabelSpriteFileTypeFrame = 1,
};

// 0 left, 1 centre, any other value right (of the label's position).
enum MiniGameImageLabelSpriteTextAlignment : int {
    MiniGameImageLabelSpriteTextAlignmentLeft = 0,
    MiniGameImageLabelSpriteTextAlignmentCenter = 1,
    MiniGameImageLabelSpriteTextAlignmentRight = 2,
};

class MiniGameImageLabelSprite : public engine::Node {
public:
    static MiniGameImageLabelSprite* node();
    MiniGameImageLabelSprite();

    // Stores the picture for a one-character key, replacing an earlier one.
    void mapTextWithImageName(const char* key, const char* imageName);
    // Replaces the shown characters: character i stands at i x (spacing + its width) plus
    // the alignment's offset. Unmapped characters (and missing pictures) show nothing.
    void setTextWithSpace(const char* text, float spacing, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);
    // The characters now shown, in order.
    engine::Array* getCharacterSprites() const { return characterSprites.get(); }

    // Maps "0".."9" to `prefix` + digit + ".png" of the shared mini-game folder.
    void mapDigits(const char* prefix);

protected:
    engine::RefPtr<engine::Dictionary> imageMap;
    engine::RefPtr<engine::Array> characterSprites;
};
