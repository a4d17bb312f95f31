// Control button: backgrounds per state, layout, and the events of a press.
#include "engine/ui/ControlButton.h"

#include "engine/actions/ScaleActions.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

namespace engine {

namespace {
// Backgrounds below every other child; the label above the usual z 0 of icons.
constexpr int kBackgroundZ = -1000;
constexpr int kLabelZ = 1;
// Marks the zoom action so that setHighlighted can stop it without touching other actions on the
// button.
constexpr int kZoomActionTag = 0xb077;
constexpr float kZoomScale = 1.1f;
constexpr float kZoomDuration = 0.05f;
}  // namespace

ControlButton* ControlButton::create() {
    return createObject<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return createWith<ControlButton>(
        [&](ControlButton& b) { return b.initWithBackgroundSprite(background); });
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
    return createWith<ControlButton>(
        [&](ControlButton& b) { return b.initWithLabelAndBackgroundSprite(label, background); });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
    return createWith<ControlButton>([&](ControlButton& b) {
        return b.initWithTitleAndFontNameAndFontSize(title, fontName, fontSize);
    });
}

ControlButton::ControlButton() = default;
// Defined here because the header only forward-declares Scale9Sprite, and destroying the
// background pointers needs the full type.
ControlButton::~ControlButton() = default;

// Each initialiser goes through the same private set-up, so a subclass that overrides
// them all does not run the base twice.
bool ControlButton::init() {
    return Control::init() && setUp(nullptr, nullptr);
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    return Control::init() && setUp(nullptr, background);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    return Control::init() && setUp(label, background);
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                        const std::string& fontName,
                                                        float fontSize) {
    Label* label = Label::create(title, fontName, fontSize);
    // The label is made first, so when that fails Control::init is not run at all.
    return label && Control::init() && setUp(label, nullptr);
}

bool ControlButton::setUp(Node* label, Scale9Sprite* background) {
    zoomOnTouchDown_ = true;
    // Both setters below call needsLayout, which returns at once while this flag is set.
    layingOut_ = true;  // one layout at the end
    setTitleLabel(label);
    setBackgroundSpriteForState(background, kControlStateNormal);
    layingOut_ = false;
    // Needed even with no label and no background, since the setters then return early and nothing
    // else sets the size.
    needsLayout();
    return true;
}

// --- look -------------------------------------------------------------------------------

std::size_t ControlButton::slotOf(ControlState state) {
    switch (state) {
        case kControlStateHighlighted: return 1;
        case kControlStateDisabled: return 2;
        case kControlStateSelected: return 3;
        // Any value other than the three above shares slot 0 with the normal state.
        default: return 0;
    }
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    Scale9Sprite* own = backgrounds_[slotOf(state)].get();
    // Still null when the normal slot is empty too, so callers must check.
    return own ? own : backgrounds_[0].get();
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
    RefPtr<Scale9Sprite>& slot = backgrounds_[slotOf(state)];
    if (slot.get() == sprite) return;
    if (slot) {
        // shownBackground_ is a plain pointer, and needsLayout may be held off during set-up, so
        // it is cleared before the sprite can go.
        if (shownBackground_ == slot.get()) shownBackground_ = nullptr;
        // The slot still holds a reference here, so the sprite outlives its removal from the
        // children and is released by the assignment below.
        removeChild(slot.get(), true);
    }
    slot = sprite;
    if (sprite) {
        // Added hidden; needsLayout makes it visible only if it is the one for the current state.
        sprite->setVisible(false);
        applyColorAndOpacity(sprite);
        addChild(sprite, kBackgroundZ);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    // A null frame clears the state's own background, which then falls back to the normal one.
    setBackgroundSpriteForState(frame ? Scale9Sprite::createWithSpriteFrame(frame) : nullptr,
                                state);
}

void ControlButton::setTitleLabel(Node* label) {
    if (label_.get() == label) return;
    if (label_) removeChild(label_.get(), true);
    label_ = label;
    if (label) {
        // needsLayout places the label at the button's centre, which centres it only with a middle
        // anchor.
        label->setAnchorPoint(Point(0.5f, 0.5f));
        applyColorAndOpacity(label);
        addChild(label, kLabelZ);
    }
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (layingOut_) return;
    Scale9Sprite* shown = getBackgroundSpriteForState(state_);
    for (const auto& bg : backgrounds_) {
        // With no sprite of its own for state_, the normal one matches here and stays visible
        // while the others are hidden.
        if (bg) bg->setVisible(bg.get() == shown);
    }
    shownBackground_ = shown;

    Size size = preferredSize_;
    // One missing dimension discards both: a preferred size of (120, 0) takes the background's
    // full size, not a width of 120.
    if (size.width <= 0 || size.height <= 0) {
        if (shown) {
            // The original size is used because setPreferredSize below stretches the sprite;
            // reading the stretched size back would keep an old preferred size alive after it is
            // cleared.
            size = shown->getOriginalSize();
        } else if (label_) {
            size = label_->getContentSize();
        } else {
            size = Size();
        }
    }
    setContentSize(size);
    // A size of (120, 40) puts background and label at (60, 20).
    Point centre(size.width / 2, size.height / 2);
    if (shown) {
        shown->setPreferredSize(size);
        shown->setPosition(centre);
    }
    if (label_) label_->setPosition(centre);
}

void ControlButton::applyColorAndOpacity(Node* node) const {
    // A label can be any node, so one without colour support is left as it is.
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) {
        rgba->setColor(color_);
        rgba->setOpacity(opacity_);
    }
}

void ControlButton::setColor(const Color3B& color) {
    Control::setColor(color);
    // Hidden backgrounds are coloured too, so a later change of state needs no further update.
    for (const auto& bg : backgrounds_) {
        if (bg) bg->setColor(color);
    }
    if (label_) applyColorAndOpacity(label_.get());
}

void ControlButton::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    for (const auto& bg : backgrounds_) {
        if (bg) bg->setOpacity(opacity);
    }
    if (label_) applyColorAndOpacity(label_.get());
}

// --- state ------------------------------------------------------------------------------

ControlState ControlButton::restingState() const {
    // Disabled wins over selected; the selection is kept in its flag and shows again once the
    // button is enabled.
    if (!enabled_) return kControlStateDisabled;
    return selected_ ? kControlStateSelected : kControlStateNormal;
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled || !highlighted_) state_ = restingState();
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    // An enabled, highlighted button keeps its look for now; the new selection appears when
    // setHighlighted(false) asks for the resting state.
    if (!enabled_ || !highlighted_) state_ = restingState();
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    // The state must be set before Control::setHighlighted, whose needsLayout call picks the
    // background from it.
    if (enabled_) state_ = highlighted ? kControlStateHighlighted : restingState();
    Control::setHighlighted(highlighted);
    // A quick press and release would otherwise leave two zooms running towards different scales.
    // It is stopped even with zooming off, in case one began earlier.
    stopActionByTag(kZoomActionTag);
    if (zoomOnTouchDown_) {
        if (ScaleTo* zoom = ScaleTo::create(kZoomDuration, highlighted ? kZoomScale : 1.0f)) {
            zoom->setTag(kZoomActionTag);
            runAction(zoom);
        }
    }
}

// --- touch ------------------------------------------------------------------------------

bool ControlButton::ccTouchBegan(Touch* touch) {
    // While one touch holds the button, a second finger is refused, so pushed_ belongs to a single
    // touch.
    if (pushed_ || !acceptsTouch(touch)) return false;
    pushed_ = true;
    // Highlighted before the event goes out, so touch-down handlers see the button already
    // pressed.
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch) {
    if (!enabled_ || !pushed_) {
        // No drag event is sent here. pushed_ stays set, so a button enabled again during the same
        // touch resumes with drag-enter when the finger is inside.
        if (highlighted_) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    // highlighted_ remembers whether the finger was inside at the last move. Pressing, moving out
    // twice and coming back gives drag-exit, drag-outside, then drag-enter.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch) {
    // Both flags are cleared before the event, so a handler finds the button at rest and may
    // disable or remove it.
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside
                                                     : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*) {
    pushed_ = false;
    setHighlighted(false);
    // The position is not tested: a cancelled touch gives this one event wherever the finger was,
    // never an up event.
    sendActionsForControlEvents(kControlEventTouchCancel);
}

}  // namespace engine
