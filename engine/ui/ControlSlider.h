// A horizontal slider: a track, a progress bar that grows from the left up to the thumb,
// and a thumb the player drags; raises value-changed.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Sprite;

// Its width is the track's, its height the taller of track and thumb. The value maps
// linearly onto x from the track's left edge (minimum) to its right edge (maximum).
class ControlSlider : public Control {
public:
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    // Null when a picture cannot be loaded.
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    ControlSlider();
    ~ControlSlider() override;
    // All three are required.
    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    float getValue() const { return value_; }
    // Clamped to [minimum, maximum]; moves the thumb, resizes the progress and raises
    // value-changed, even when the value stays the same.
    virtual void setValue(float value);
    float getMinimumValue() const { return minimumValue_; }
    float getMaximumValue() const { return maximumValue_; }
    // Each keeps minimum <= maximum and the value inside.
    void setMinimumValue(float value);
    void setMaximumValue(float value);

    Sprite* getBackgroundSprite() const { return track_.get(); }
    Sprite* getProgressSprite() const { return progress_.get(); }
    Sprite* getThumbSprite() const { return thumb_.get(); }

    void needsLayout() override;

    // A touch inside the box claims and sets the value from its x; moves set it again
    // and raise value-changed whenever the value changes.
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

private:
    float valueForTouch(Touch* touch) const;
    void setValueFromTouch(Touch* touch);

    RefPtr<Sprite> track_;
    RefPtr<Sprite> progress_;
    RefPtr<Sprite> thumb_;
    Rect progressFullRect_;  // the progress texture rect at full length
    float value_ = 0.5f;
    float minimumValue_ = 0.0f;
    float maximumValue_ = 1.0f;
};

}  // namespace engine
