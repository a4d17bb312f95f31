// KRImageLabelSpriteFormated: target value, immediate and counted changes.
#include "foundation/KRImageLabelSpriteFormated.h"

#include "foundation/KRImageLabelSpriteFromTo.h"

#include <cstdlib>
#include <cstring>

namespace {
// The leading decimal value of a text, 0 when it has none.
long long leadingValue(const char* text) { return std::strtoll(text, nullptr, 10); }
}  // namespace

KRImageLabelSpriteFormated* KRImageLabelSpriteFormated::create(
    KRImageLabelSpriteFileType fileType, KRImageLabelSpriteTextAlignment alignment,
    unsigned int maxLength, unsigned int remainder) {
    KRImageLabelSpriteFormated* label = engine::createObject<KRImageLabelSpriteFormated>();
    if (!label) return nullptr;
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

const char* KRImageLabelSpriteFormated::getText() const { return targetText.c_str(); }

void KRImageLabelSpriteFormated::setText(const char* newText) {
    const char* value = newText ? newText : "";
    // Compared with the target, not with the number on screen, so repeating the target of a
    // running count lets that count go on.
    if (targetText == value) return;
    targetText = value;
    displayString(value);
}

void KRImageLabelSpriteFormated::setText(const char* newText, float duration) {
    const char* value = newText ? newText : "";
    if (targetText == value) return;
    if (duration == 0) {
        setText(value);
        return;
    }
    // Starts from the earlier target, even if its count was still running: a count from 0 to 100
    // replaced at 40 by one to 150 goes on from 100.
    long long from = leadingValue(targetText.empty() ? "0" : targetText.c_str());
    long long to = leadingValue(value);
    // The old count has to go first, or two actions would write different numbers to the label in
    // the same frames.
    stopActionByTag(kCountActionTag);
    KRImageLabelSpriteFromTo* count = KRImageLabelSpriteFromTo::create(duration, from, to);
    count->setTag(kCountActionTag);
    runAction(count);
    // Stored at the start of the count, so getText already reports the end value while the digits
    // are still moving.
    targetText = value;
}

unsigned int KRImageLabelSpriteFormated::getMaxLength() const { return maxLength; }
void KRImageLabelSpriteFormated::setMaxLength(unsigned int value) { maxLength = value; }
unsigned int KRImageLabelSpriteFormated::getRemainder() const { return remainder; }
void KRImageLabelSpriteFormated::setRemainder(unsigned int value) { remainder = value; }

void KRImageLabelSpriteFormated::displayString(const char* newText) {
    const char* value = newText ? newText : "";
    // `text` is what the base class last laid out. The target stays untouched here, so the values
    // in between never replace it.
    if (text == value) return;
    // The qualified call is needed: a plain setText would reach this class's override, which
    // compares with the target and would make a value such as 40 the new target, or lay out
    // nothing when it equals the target.
    KRImageLabelSprite::setText(value);
}
