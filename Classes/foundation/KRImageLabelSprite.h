// A text drawn as a row of glyph pictures, one per character, from a character-to-picture
// map (the game's numbers: coins, prices, levels, count-downs).
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>

// 0: the mapped names are picture files; any other value: sprite-frame names.
enum KRImageLabelSpriteFileType : int {
    KRImageLabelSpriteFileTypeImage = 0,
    KRImageLabelSpriteFileTypeFrame = 1,
};

// 0 left, 1 centre, any other value right (of the node's origin).
enum KRImageLabelSpriteTextAlignment : int {
    KRImageLabelSpriteTextAlignmentLeft = 0,
    KRImageLabelSpriteTextAlignmentCenter = 1,
    KRImageLabelSpriteTextAlignmentRight = 2,
};

class KRImageLabelSprite : public engine::Node {
public:
    // An empty label: picture files, left aligned, until the creator says otherwise.
    static KRImageLabelSprite* node();
    bool init() override;

    virtual const char* getText() const;
    // Lays the text out again with the stored space, file type and alignment.
    virtual void setText(const char* text);
    virtual float getSpace() const;
    virtual void setSpace(float space);
    virtual KRImageLabelSpriteFileType getFileType() const;
    virtual void setFileType(KRImageLabelSpriteFileType fileType);
    virtual KRImageLabelSpriteTextAlignment getAlignment() const;
    virtual void setAlignment(KRImageLabelSpriteTextAlignment alignment);

    // Maps a one-character string to a picture or frame name, replacing an earlier mapping.
    void mapTextWithImageName(const char* character, const char* name);
    // Stores the values and rebuilds the glyphs. A text shorter than two characters resets
    // the stored space to 0 (this layout still uses `space`). Characters without a mapping,
    // or whose picture cannot be loaded, are skipped: no glyph, no width.
    void setTextWithSpace(const char* text, float space, KRImageLabelSpriteFileType fileType,
                          KRImageLabelSpriteTextAlignment alignment);
    // Stores the anchor every glyph gets at the next layout; the label's own anchor stays.
    void setAnchorPoint(const engine::Point& anchor) override;
    // The number of glyph sprites of the current text.
    unsigned int getImageLabelCount() const;

protected:
    engine::RefPtr<engine::Array> glyphSprites;
    engine::RefPtr<engine::Dictionary> imageNames;
    engine::Point glyphAnchor;
    float space = 0;
    KRImageLabelSpriteFileType fileType = KRImageLabelSpriteFileTypeImage;
    KRImageLabelSpriteTextAlignment alignment = KRImageLabelSpriteTextAlignmentLeft;
    std::string text;
};
