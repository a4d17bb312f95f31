// One cell of the microscope's field: turned at random, it drifts for ever within its
// parent's box and pulses between scale 0.8 and 1.
#pragma once

#include "engine/render/Sprite.h"

class CS_SpriteClass : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static CS_SpriteClass* initSprite(const char* file);

    // Stored only; nothing reads it.
    void setDuration(float seconds) { duration = seconds; }
    float getDuration() const { return duration; }
    bool isGrowing() const { return growing; }

    // A random rotation, then the drift and the pulse start (once, however often the
    // cell enters).
    void onEnter() override;

    // The next drift: (random -25..24, random -25..24) points over a random 1.0 to 1.4 s;
    // a move of (0, 0) instead when the target would leave the parent's content box.
    void drift();
    // Scale x 1.01 while growing, x 0.99 while shrinking; turns above 1 and below 0.8.
    void pulse(float dt);

    static constexpr float kPulseSeconds = 0.1f;
    static constexpr int kDriftTag = 7301;

private:
    bool growing = true;
    bool started = false;
    float duration = 0;
};
