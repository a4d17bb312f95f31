// A picture that fades out step by step and then removes itself. Part of the support kit;
// no screen of the game uses it.
#pragma once

#include "engine/render/Sprite.h"

class Element : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static Element* spriteWithFileName(const char* file);

    bool getShow() const { return show; }
    void setShow(bool value) { show = value; }

    // Every kStepSeconds the opacity goes down by 1; at 0 the sprite leaves its parent
    // (with cleanup). From full opacity the fade takes 2.55 s.
    void startFadeout();
    // Stops the fade where it is; startFadeout continues from there.
    void pauseFadeout();

    static constexpr float kStepSeconds = 0.01f;

private:
    void fadeStep(float dt);

    bool show = true;
};
