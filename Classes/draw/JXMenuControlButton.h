// A control button that takes its touches before ordinary menus (priority -128), so it
// works inside the drawing module's pop-up layers.
#pragma once

#include "engine/ui/ControlButton.h"

#include <string>

// Gives control buttons a fixed touch priority at initialisation, so callers need no further call
// after create. The create overloads with arguments each run the initialiser override that takes
// the same arguments.
class JXMenuControlButton : public engine::ControlButton {
public:
    // Equal to JXPopLayer::kTouchPriority. Change both together: with a larger number here, the
    // pop layer would take the touches before its own buttons.
    static constexpr int kTouchPriority = -128;

    static JXMenuControlButton* create();
    static JXMenuControlButton* create(engine::Scale9Sprite* background);
    static JXMenuControlButton* create(engine::Node* label, engine::Scale9Sprite* background);
    static JXMenuControlButton* create(const std::string& title, const std::string& fontName,
                                       float fontSize);

    bool init() override;
    bool initWithBackgroundSprite(engine::Scale9Sprite* background) override;
    bool initWithLabelAndBackgroundSprite(engine::Node* label,
                                          engine::Scale9Sprite* background) override;
    bool initWithTitleAndFontNameAndFontSize(const std::string& title,
                                             const std::string& fontName,
                                             float fontSize) override;
};
