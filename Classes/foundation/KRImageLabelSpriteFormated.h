// An image label with a target value that it shows at once or counts towards over a
// duration (the tool bar's coins, rewards, prices).
#pragma once

#include "foundation/KRImageLabelSprite.h"

#include <string>

class KRImageLabelSpriteFormated : public KRImageLabelSprite {
public:
    // The four values go through their setters; null only when the engine fails.
    static KRImageLabelSpriteFormated* create(KRImageLabelSpriteFileType fileType,
                                              KRImageLabelSpriteTextAlignment alignment,
                                              unsigned int maxLength, unsigned int remainder);

    // The target value, not necessarily the number on screen during a count.
    const char* getText() const override;
    // A new target shown at once; the current target again does nothing.
    void setText(const char* text) override;
    // Counts from the previous target ("0" when there is none) to `text` over `duration`
    // seconds as the action tagged kCountActionTag, replacing a running count. A duration
    // of 0 shows it at once; the current target again does nothing.
    virtual void setText(const char* text, float duration);
    virtual unsigned int getMaxLength() const;
    virtual void setMaxLength(unsigned int maxLength);
    virtual unsigned int getRemainder() const;
    virtual void setRemainder(unsigned int remainder);

    // Lays the text out unless it is already the one on screen (a count calls it every
    // frame).
    void displayString(const char* text);

    static constexpr int kCountActionTag = 1;

protected:
    std::string targetText;
    unsigned int maxLength = 0;
    unsigned int remainder = 0;
};
