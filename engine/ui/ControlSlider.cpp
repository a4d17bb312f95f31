// Control slider: value clamping, thumb and progress layout, and dragging the value.
#include "engine/ui/ControlSlider.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

// Turns a touch's x into a value, and the value back into a thumb position and a progress width.
// Touches pass through valueForTouch and setValueFromTouch to setValue, which clamps, lays out and
// then raises the event. The flag pushed_ is set from an accepted touch until it ends or is
// cancelled, and gates the moves. The sprites come from initWithSprites, and layout does nothing
// until they are stored.
ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    return createWith<ControlSlider>(
        [&](ControlSlider& s) { return s.initWithSprites(track, progress, thumb); });
}

ControlSlider* ControlSlider::create(const std::string& trackFile,
                                     const std::string& progressFile,
                                     const std::string& thumbFile) {
    Sprite* track = Sprite::create(trackFile);
    Sprite* progress = Sprite::create(progressFile);
    Sprite* thumb = Sprite::create(thumbFile);
    if (!track || !progress || !thumb) return nullptr;
    return create(track, progress, thumb);
}

ControlSlider::ControlSlider() = default;
ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    // The sprites are checked before the base is initialised, so a null one fails with no member
    // changed.
    if (!track || !progress || !thumb || !Control::init()) return false;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    // A progress without a texture (an empty sprite given a size) stretches its box.
    progressFullRect_ = progress->getTexture()
                            ? progress->getTextureRect()
                            : Rect(Point(), progress->getContentSize());

    const Size& trackSize = track->getContentSize();
    // A 200 by 10 track with a 30 by 30 thumb gives a box of 200 by 30. The thumb is centred on
    // its x, so at either end half of it sticks out of the box.
    Size size(trackSize.width, std::max(trackSize.height, thumb->getContentSize().height));
    setContentSize(size);

    track->setAnchorPoint(Point(0.5f, 0.5f));
    track->setPosition(size.width / 2, size.height / 2);
    addChild(track);
    // Anchored at its left edge so that a change of width moves only its right end.
    progress->setAnchorPoint(Point(0.0f, 0.5f));
    progress->setPosition(0, size.height / 2);
    addChild(progress);
    thumb->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(thumb);

    minimumValue_ = 0.0f;
    maximumValue_ = 1.0f;
    value_ = 0.5f;
    // Lays out directly instead of calling setValue, so initialisation raises no value-changed
    // event.
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value) {
    // std::clamp needs minimum <= maximum; both limit setters restore that before they call this
    // method.
    value_ = std::clamp(value, minimumValue_, maximumValue_);
    needsLayout();
    // Sent after the layout, so a handler already finds the thumb at the new value.
    sendActionsForControlEvents(kControlEventValueChanged);
}

// A minimum above the maximum pulls the maximum up: with limits 0 to 1 and value 0.5, a minimum of
// 2 makes all three 2. The event is raised even if the value already fitted.
void ControlSlider::setMinimumValue(float value) {
    minimumValue_ = value;
    maximumValue_ = std::max(maximumValue_, value);
    setValue(value_);
}

// The mirror case: with limits 0 to 1, a maximum of -1 takes the minimum and the value down to -1.
void ControlSlider::setMaximumValue(float value) {
    maximumValue_ = value;
    minimumValue_ = std::min(minimumValue_, value);
    setValue(value_);
}

void ControlSlider::needsLayout() {
    // The thumb is the last sprite stored, so once it is set progress_ is set too.
    if (!thumb_) return;
    float range = maximumValue_ - minimumValue_;
    // Equal limits would divide zero by zero, so the thumb then goes to the left end. With limits
    // 10 to 20, value 12.5 gives 0.25, which is x = 50 on a width of 200.
    float fraction = range > 0 ? (value_ - minimumValue_) / range : 0.0f;
    float width = getContentSize().width;
    float x = fraction * width;
    thumb_->setPosition(x, getContentSize().height / 2);
    // The progress shows its texture only up to the thumb.
    Rect rect = progressFullRect_;
    // Scaled from the stored full rect, not the current one, so repeated layouts do not shrink it
    // further.
    rect.size.width = progressFullRect_.size.width * fraction;
    progress_->setTextureRect(rect);
}

float ControlSlider::valueForTouch(Touch* touch) const {
    float width = getContentSize().width;
    // The reverse of the layout: x = 50 of 200 gives 0.25. A finger dragged past an end stays at 0
    // or 1, and a zero width gives the minimum.
    float fraction = width > 0 ? std::clamp(getTouchLocation(touch).x / width, 0.0f, 1.0f) : 0.0f;
    return minimumValue_ + fraction * (maximumValue_ - minimumValue_);
}

void ControlSlider::setValueFromTouch(Touch* touch) {
    float value = valueForTouch(touch);
    // setValue raises the event even for an equal value, so without this test a finger held past
    // an end would raise it on each move.
    if (value != value_) setValue(value);
}

bool ControlSlider::ccTouchBegan(Touch* touch) {
    // While one touch holds the slider, a second one is refused.
    if (pushed_ || !acceptsTouch(touch)) return false;
    pushed_ = true;
    setValueFromTouch(touch);
    return true;
}

void ControlSlider::ccTouchMoved(Touch* touch) {
    // A slider disabled during a drag ignores the moves, but pushed_ stays set until the touch
    // ends.
    if (!pushed_ || !enabled_) return;
    setValueFromTouch(touch);
}

void ControlSlider::ccTouchEnded(Touch*) {
    pushed_ = false;
}

// The value set by the last move is kept; a cancelled drag does not go back to the starting value.
void ControlSlider::ccTouchCancelled(Touch*) {
    pushed_ = false;
}

}  // namespace engine
