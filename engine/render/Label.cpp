// Label: layout on every change, one texture per layout.
#include "engine/render/Label.h"

#include "engine/platform/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"

#include <cmath>
#include <vector>

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWith<Label>([&](Label& l) {
        return l.initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign);
    });
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Sprite::init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    ready_ = true;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    relayout();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    Size d(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    if (d == dimensions_) return;
    dimensions_ = d;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    if (align == hAlign_) return;
    hAlign_ = align;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    if (align == vAlign_) return;
    vAlign_ = align;
    relayout();
}

Size Label::getTextSize() const {
    return Size(static_cast<float>(layout_.width()), static_cast<float>(layout_.height()));
}

std::string Label::getFontFile() const {
    return face_ ? face_->file() : std::string();
}

void Label::relayout() {
    if (!ready_) return;
    face_ = FontLibrary::instance().faceForName(fontName_);
    const bool boxed = dimensions_.width > 0;
    layout_.layout(decodeUtf8(text_), face_, fontSize_, boxed ? dimensions_.width : 0.0f);

    Size content(boxed ? dimensions_.width : static_cast<float>(layout_.width()),
                 dimensions_.height > 0 ? dimensions_.height : static_cast<float>(layout_.height()));
    const int w = static_cast<int>(std::ceil(content.width));
    const int h = static_cast<int>(std::ceil(content.height));
    Texture2D* texture = nullptr;
    if (!text_.empty() && w > 0 && h > 0) {
        if (imageSizeAllowed(w, h)) {
            std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
            layout_.draw(pixels.data(), w, h, hAlign_, vAlign_);
            texture = Texture2D::createWithPixels(w, h, pixels.data());
        } else {
            log("Label: a %d x %d text picture is too large; nothing is drawn", w, h);
        }
    }
    setTexture(texture);
    setTextureRect(Rect(Point(), content));
}

}  // namespace engine
