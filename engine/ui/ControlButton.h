// A push button: one nine-slice background per state, an optional label, and the touch
// events of a press (down, drags, up inside or outside, cancel).
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

#include <array>
#include <string>

namespace engine {

class Scale9Sprite;
class SpriteFrame;

// Anchor (0.5, 0.5), placed by it. Its size is the preferred size when one is set, else
// the shown background's, else the label's. Backgrounds and label are centred in it;
// other children are drawn above the background.
class ControlButton : public Control {
public:
    // Empty: no title and no background.
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(Node* label, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName,
                                 float fontSize);
    ControlButton();
    ~ControlButton() override;

    bool init() override;
    virtual bool initWithBackgroundSprite(Scale9Sprite* background);
    // Either may be null.
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                     const std::string& fontName, float fontSize);

    // --- look ---------------------------------------------------------------------------
    // A state without its own background shows the normal one.
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return shownBackground_; }
    Node* getTitleLabel() const { return label_.get(); }
    void setTitleLabel(Node* label);

    // (0, 0) means none: the button takes the background's size.
    const Size& getPreferredSize() const { return preferredSize_; }
    void setPreferredSize(const Size& size);
    // Grows a little while highlighted (on by default).
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }

    // --- state --------------------------------------------------------------------------
    // The resting state is disabled when disabled, else selected when selected, else
    // normal. Enabling or selecting shows it; a highlighted button stays highlighted.
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    // Highlighted, or back to the resting state; a disabled button stays disabled.
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // --- touch --------------------------------------------------------------------------
    // Claims a touch inside while enabled and visible: highlighted, then touch-down.
    bool ccTouchBegan(Touch* touch) override;
    // Highlight follows the finger: drag-enter / drag-inside / drag-exit / drag-outside.
    // A button disabled meanwhile only loses its highlight.
    void ccTouchMoved(Touch* touch) override;
    // Not pushed or highlighted any more, then up-inside or up-outside.
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

private:
    bool setUp(Node* label, Scale9Sprite* background);
    static std::size_t slotOf(ControlState state);
    ControlState restingState() const;
    void applyColorAndOpacity(Node* node) const;

    std::array<RefPtr<Scale9Sprite>, 4> backgrounds_;
    Scale9Sprite* shownBackground_ = nullptr;  // one of backgrounds_
    RefPtr<Node> label_;
    Size preferredSize_;
    bool zoomOnTouchDown_ = true;
    bool layingOut_ = false;
};

}  // namespace engine
