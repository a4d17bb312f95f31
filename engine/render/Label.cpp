// Label: layout on every change, one texture per layout, cut to the ink.
#include "engine/render/Label.h"

#include "engine/platform/Log.h"
#include "engine/render/BlendPlan.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"
#include "engine/scene/DrawContext.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// The texels of the box's picture (ceil(content) texels, rows from the top) a label keeps:
// its ink with one transparent texel round it, so that bilinear samples next to the cut
// read the same transparent neighbours the whole picture has there. Where the box ends
// inside a texel that edge is kept too: a turned quad whose rect is not whole texels is
// sampled another way, so the drawn rect must keep the box's fractional edge.
IntRect keptTexels(const IntRect& ink, const Size& content, int w, int h) {
    if (ink.empty()) return {0, 0, 1, 1};
    IntRect kept = IntRect{ink.x0 - 1, ink.y0 - 1, ink.x1 + 1, ink.y1 + 1}.intersect({0, 0, w, h});
    if (static_cast<float>(w) != content.width) kept.x1 = w;
    if (static_cast<float>(h) != content.height) kept.y1 = h;
    return kept;
}

// `t` after a move by (x, y) in node space, rounded to float once, so that whole-texel
// offsets at ordinary positions land exactly where the whole box would put them.
AffineTransform movedBy(const AffineTransform& t, double x, double y) {
    AffineTransform r = t;
    r.tx = static_cast<float>(double{t.a} * x + double{t.c} * y + double{t.tx});
    r.ty = static_cast<float>(double{t.b} * x + double{t.d} * y + double{t.ty});
    return r;
}

}  // namespace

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
    picture_ = {};
    inked_ = false;
    if (!text_.empty() && w > 0 && h > 0) {
        if (imageSizeAllowed(w, h)) {
            const TextInk ink = layout_.ink(w, h, hAlign_, vAlign_);
            inked_ = !ink.bounds().empty();
            picture_ = keptTexels(ink.bounds(), content, w, h);
            std::vector<uint8_t> pixels(static_cast<std::size_t>(picture_.width()) * picture_.height() * 4, 0);
            ink.draw(pixels.data(), picture_);
            texture = Texture2D::createWithPixels(picture_.width(), picture_.height(), pixels.data());
        } else {
            log("Label: a %d x %d text picture is too large; nothing is drawn", w, h);
        }
    }
    setTexture(texture);
    // The part of the picture inside the box (0, 0, content); it starts where the picture does.
    const float drawnRight = std::min(static_cast<float>(picture_.x1), content.width);
    const float drawnBottom = std::min(static_cast<float>(picture_.y1), content.height);
    textureRect_ = texture ? Rect(0, 0, drawnRight - static_cast<float>(picture_.x0),
                                  drawnBottom - static_cast<float>(picture_.y0))
                           : Rect();
    drawnOrigin_ = texture ? Point(static_cast<float>(picture_.x0), content.height - drawnBottom) : Point();
    setContentSize(content);
}

void Label::draw(DrawContext& ctx) {
    const Size& box = getContentSize();
    if (!texture_ || box.width <= 0 || box.height <= 0) return;
    const AffineTransform saved = ctx.transform();
    const AffineTransform boxToTarget = flipped(saved);
    if (planBlend(blendFunc_).bounded) {
        // A transparent texel leaves the target as it is: the inked part draws the whole box.
        if (!inked_) return;
        ctx.setTransform(movedBy(boxToTarget, drawnOrigin_.x, drawnOrigin_.y));
        ctx.drawTexture(*texture_, textureRect_, textureRect_.size, color_, opacity_, blendFunc_);
    } else {
        // This blend changes the target under transparent texels too: cover the whole box,
        // the texels beyond the picture clamped to its transparent edge.
        ctx.setTransform(boxToTarget);
        ctx.drawTexture(*texture_, Rect(-static_cast<float>(picture_.x0), -static_cast<float>(picture_.y0),
                                        box.width, box.height),
                        box, color_, opacity_, blendFunc_);
    }
    ctx.setTransform(saved);
}

}  // namespace engine
