// A text label: text in a named font and size, optionally in a box with alignment and
// wrapping; white glyphs tinted by the colour, with opacity, drawn from one texture that
// holds only the inked part of the box.
#pragma once

#include "engine/render/IntRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace engine {

// Anchor (0.5, 0.5). With a box (dimensions) the content size is the box and the text
// wraps inside its width; a box side of 0 follows the text. Without a box the content
// size is the rendered text's. Each change of text, font, size, box or alignment lays
// the label out and renders its texture again; colour and opacity do not. The texture is
// the inked rectangle of the box with a transparent texel round it (so its samples read
// the same neighbours the whole box's would), and the texture rect the part of it inside
// the box; text without ink keeps a single transparent texel.
class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign,
                         TextVAlignment vAlign = TextVAlignment::Top);
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(const std::string& fontName);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    const Size& getDimensions() const { return dimensions_; }
    void setDimensions(const Size& dimensions);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setHorizontalAlignment(TextHAlignment align);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setVerticalAlignment(TextVAlignment align);

    // The laid-out text, independent of the box: lines and their pixel extent.
    std::size_t getLineCount() const { return layout_.lines().size(); }
    Size getTextSize() const;
    // The font file the name resolved to (empty when none could be loaded).
    std::string getFontFile() const;

    void draw(DrawContext& ctx) override;

private:
    void relayout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    FontFace* face_ = nullptr;
    TextLayout layout_;
    // The texture's texels in the box's picture (rows from the top); the texture rect is
    // the part that lies inside the box, at `drawnOrigin_` in node space.
    IntRect picture_;
    Point drawnOrigin_;
    bool inked_ = false;
    bool ready_ = false;  // set after init, so setters during init lay out once
};

}  // namespace engine
