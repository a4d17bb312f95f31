// Element: the fade-out step.
#include "foundation/Element.h"

// Fades a sprite through a scheduled step: startFadeout schedules fadeStep, pauseFadeout
// unschedules it, and the opacity itself keeps the progress.
Element* Element::spriteWithFileName(const char* file) {
    return engine::createWith<Element>([&](Element& e) { return file && e.initWithFile(file); });
}

void Element::startFadeout() { schedule(engine::scheduleSelector(&Element::fadeStep), kStepSeconds); }

void Element::pauseFadeout() { unschedule(engine::scheduleSelector(&Element::fadeStep)); }

void Element::fadeStep(float) {
    const uint8_t opacity = getOpacity();
    // The guard keeps an opacity of 0 from wrapping to 255.
    if (opacity > 0) setOpacity(static_cast<uint8_t>(opacity - 1));
    if (getOpacity() > 0) return;
    unschedule(engine::scheduleSelector(&Element::fadeStep));
    // Stays last because removal may release the sprite.
    removeFromParentAndCleanup(true);
}
