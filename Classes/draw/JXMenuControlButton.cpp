// JXMenuControlButton: the control button's initialisers with the pop-up touch priority.
#include "draw/JXMenuControlButton.h"

// Builds control buttons that carry the pop-up touch priority whichever initialiser sets them up.
// The create overloads with arguments select an initialiser through a lambda, and each initialiser
// runs its ControlButton counterpart first, then sets the priority. A failure in the base class is
// passed on as false.
JXMenuControlButton* JXMenuControlButton::create() {
    return engine::createObject<JXMenuControlButton>();
}

JXMenuControlButton* JXMenuControlButton::create(engine::Scale9Sprite* background) {
    return engine::createWith<JXMenuControlButton>(
        [&](JXMenuControlButton& b) { return b.initWithBackgroundSprite(background); });
}

JXMenuControlButton* JXMenuControlButton::create(engine::Node* label,
                                                 engine::Scale9Sprite* background) {
    return engine::createWith<JXMenuControlButton>([&](JXMenuControlButton& b) {
        return b.initWithLabelAndBackgroundSprite(label, background);
    });
}

JXMenuControlButton* JXMenuControlButton::create(const std::string& title,
                                                 const std::string& fontName, float fontSize) {
    return engine::createWith<JXMenuControlButton>([&](JXMenuControlButton& b) {
        return b.initWithTitleAndFontNameAndFontSize(title, fontName, fontSize);
    });
}

bool JXMenuControlButton::init() {
    if (!ControlButton::init()) return false;
    // Set after the base initialiser, so that a default chosen there cannot replace it.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool JXMenuControlButton::initWithBackgroundSprite(engine::Scale9Sprite* background) {
    if (!ControlButton::initWithBackgroundSprite(background)) return false;
    // Repeated in each initialiser because they call the base class directly and not one another.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool JXMenuControlButton::initWithLabelAndBackgroundSprite(engine::Node* label,
                                                           engine::Scale9Sprite* background) {
    if (!ControlButton::initWithLabelAndBackgroundSprite(label, background)) return false;
    // Reached only when the base class accepted the label and background.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}

bool JXMenuControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                              const std::string& fontName,
                                                              float fontSize) {
    if (!ControlButton::initWithTitleAndFontNameAndFontSize(title, fontName, fontSize))
        return false;
    // Should a base initialiser go through another of these overrides, the same constant is merely
    // set twice.
    setDefaultTouchPriority(kTouchPriority);
    return true;
}
