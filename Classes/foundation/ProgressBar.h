// A picture that shows only its lower part: the fraction set as the progress, filled from
// the bottom up. Part of the support kit; no screen of the game uses it.
#pragma once

#include "engine/render/Sprite.h"

class ProgressBar : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static ProgressBar* spriteWithFileName(const char* file);
    virtual void initSprite();
    void onEnter() override;

    // Shows the rectangle (0, (1 - p) x height, width, p x height) of the texture: its
    // lower fraction p (texture rows count from the top).
    void setProgressPercent(float p);
    float getProgressPercent() const { return progressPercent; }

private:
    float progressPercent = 0;
};
