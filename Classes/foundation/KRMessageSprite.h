// The tip bubble of the cooking steps: a bubble picture with the localised tip text on it,
// faded in and out as the step advances.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

class KRMessageSprite : public engine::Sprite {
public:
    // The bubble picture with the text of `key` from the language table; null when the
    // picture cannot be loaded.
    static KRMessageSprite* spriteWithImageAndText(const char* image, const char* key);
    ~KRMessageSprite() override;

    // The label shows the text of `key`.
    void setText(const char* key);
    // The bubble and its label each fade in (out) over 0.3 s; a faded-out bubble stays in
    // its parent.
    void fadeIn();
    void fadeOut();

    // Null only when no font could be found for the label.
    engine::Label* getLabel() const { return label; }

    static constexpr float kFadeDuration = 0.3f;

private:
    bool initWithImageAndText(const char* image, const char* key);

    engine::Label* label = nullptr;  // a child: the bubble owns it
};
