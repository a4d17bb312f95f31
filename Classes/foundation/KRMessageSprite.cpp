// KRMessageSprite: the bubble's label and its fades.
#include "foundation/KRMessageSprite.h"

#include "engine/actions/FadeActions.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "foundation/QBLanguages.h"

#include <algorithm>

namespace {
constexpr const char* kTipFont = "Aria";
constexpr float kCreateFontSize = 20;
constexpr float kShownFontSize = 15;
constexpr engine::Color3B kTipColour{104, 81, 51};
}  // namespace

KRMessageSprite* KRMessageSprite::spriteWithImageAndText(const char* image, const char* key) {
    return engine::createWith<KRMessageSprite>(
        [&](KRMessageSprite& s) { return s.initWithImageAndText(image, key); });
}

KRMessageSprite::~KRMessageSprite() = default;

bool KRMessageSprite::initWithImageAndText(const char* image, const char* key) {
    // The picture is loaded first because its content size decides the label's box and position.
    if (!image || !initWithFile(image)) return false;
    const char* text = QBSupports::QBLanguages::curLanguages()->valueForString(key);
    const engine::Size& size = getContentSize();
    // A bubble narrower than the margins gets a box that follows the text.
    engine::Size box(std::max(0.0f, size.width - 75), std::max(0.0f, size.height - 10));
    label = engine::Label::create(text, kTipFont, kCreateFontSize, box, engine::TextHAlignment::Center,
                                  engine::TextVAlignment::Center);
    if (!label) {
        engine::log("KRMessageSprite: no font for %s; the bubble shows no text", kTipFont);
        // A missing label still counts as success, so the bubble appears without text; setText,
        // fadeIn and fadeOut therefore test `label` before using it.
        return true;
    }
    label->setColor(kTipColour);
    // Half the bubble's size, in the bubble's own coordinates, is its middle.
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    label->setFontSize(kShownFontSize);
    addChild(label);
    return true;
}

void KRMessageSprite::setText(const char* key) {
    // Only the string is replaced; the box was sized from the picture and is not worked out again
    // for a longer text.
    if (label) label->setString(QBSupports::QBLanguages::curLanguages()->valueForString(key));
}

void KRMessageSprite::fadeIn() {
    runAction(engine::FadeIn::create(kFadeDuration));
    // The label runs a fade of its own next to the bubble's, with the same duration, so text and
    // picture finish together.
    if (label) label->runAction(engine::FadeIn::create(kFadeDuration));
}

void KRMessageSprite::fadeOut() {
    runAction(engine::FadeOut::create(kFadeDuration));
    if (label) label->runAction(engine::FadeOut::create(kFadeDuration));
}
