// DrawBgTypeSegmentedControl: the three buttons and the segment selection.
#include "draw/DrawBgTypeSegmentedControl.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"

namespace PimradDraw {

namespace {

// Builds a row of three touch buttons and shows which of the first two is chosen by disabling it.
// init gives each button its backgrounds and icon and points all three at one callback, which
// tells them apart by comparing the sender with the member pointers. A segment press first goes
// through setSelectedIndex and then reports to the listener; the album button reports through its
// own selector and leaves the selection as it was.
constexpr float kWidth = 266, kHeight = 54;
constexpr float kNormalIconScale = 0.8f, kOtherIconScale = 1.0f;

// Anchor (0, 0.5) at (x, half the height), no zoom, the normal background's size.
void place(engine::ControlButton* button, engine::Scale9Sprite* normal,
           engine::Scale9Sprite* other, engine::ControlState otherState, float x) {
    setButtonBackground(button, normal, engine::kControlStateNormal);
    // otherState is the disabled state for the two segments, because a chosen segment is a
    // disabled button, and the highlighted state for the album button, which is not disabled here.
    setButtonBackground(button, other, otherState);
    // With the anchor on the left edge, the offsets 0, 89 and 177 passed by init are the buttons'
    // left edges within the width of 266.
    button->setAnchorPoint(engine::Point(0, 0.5f));
    button->setPosition(scaled(x), scaled(kHeight) / 2);
    button->setZoomOnTouchDown(false);
}

engine::Scale9Sprite* withIcon(const char* frame, const char* icon, float scale) {
    engine::Scale9Sprite* bg = frameBackground(frame);
    addIcon(bg, icon, scale);
    return bg;
}

}  // namespace

DrawBgTypeSegmentedControl* DrawBgTypeSegmentedControl::create() {
    return engine::createObject<DrawBgTypeSegmentedControl>();
}

bool DrawBgTypeSegmentedControl::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(scaled(kWidth), scaled(kHeight)));
    const auto pressed = engine::controlSelector(&DrawBgTypeSegmentedControl::segButtonPressedCallback);

    pureColorButton = JXPlusControlButton::create();
    imageButton = JXPlusControlButton::create();
    sysAlbumButton = JXMenuControlButton::create();
    if (!pureColorButton || !imageButton || !sysAlbumButton) return false;

    place(pureColorButton, withIcon("draw_ui2z.png", "draw_xzic1.png", kNormalIconScale),
          withIcon("draw_ui2zd.png", "draw_xzic1.png", kOtherIconScale), engine::kControlStateDisabled, 0);
    pureColorButton->addTargetWithActionForControlEvents(this, pressed, engine::kControlEventTouchDown);
    addChild(pureColorButton);

    place(imageButton, withIcon("draw_ui2zj.png", "draw_xzic2.png", kNormalIconScale),
          withIcon("draw_ui2zjd.png", "draw_xzic2.png", kOtherIconScale), engine::kControlStateDisabled, 89);
    imageButton->addTargetWithActionForControlEvents(this, pressed, engine::kControlEventTouchDown);
    addChild(imageButton);

    place(sysAlbumButton, withIcon("draw_ui2y.png", "draw_xzic3.png", kNormalIconScale),
          withIcon("draw_ui2yd.png", "draw_xzic3.png", kOtherIconScale), engine::kControlStateHighlighted, 177);
    // The album button acts on release inside it, while the segments act as soon as they are
    // touched.
    sysAlbumButton->addTargetWithActionForControlEvents(this, pressed, engine::kControlEventTouchUpInside);
    addChild(sysAlbumButton);

    // The index must differ from kPureColor here, or setSelectedIndex would return early and leave
    // the first button enabled.
    selectedIndex = -1;
    setSelectedIndex(kPureColor);
    return true;
}

void DrawBgTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex) return;
    auto segment = [&](int i) -> JXPlusControlButton* {
        return i == kPureColor ? pureColorButton : i == kImage ? imageButton : nullptr;
    };
    // For -1 the lookup gives null, so the first selection has no old button to enable.
    if (JXPlusControlButton* old = segment(selectedIndex)) old->setEnabled(true);
    // Other values are stored too: an index of 5 enables the old segment and leaves neither
    // disabled.
    selectedIndex = index;
    if (JXPlusControlButton* now = segment(index)) now->setEnabled(false);
}

void DrawBgTypeSegmentedControl::segButtonPressedCallback(engine::Ref* sender, engine::ControlEvent) {
    if (sender == sysAlbumButton) {
        report(listener, sysAlbumCallSelector, this);
        return;
    }
    const int index = sender == pureColorButton ? kPureColor : sender == imageButton ? kImage : -1;
    if (index < 0) return;
    // Selecting comes before the report, so a listener that reads getSelectedIndex gets the new
    // value.
    setSelectedIndex(index);
    report(listener, valueChangedSelector, this);
}

}  // namespace PimradDraw
