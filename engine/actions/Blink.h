// Blinking a node: n blinks in the duration (each one hides it for the first half of its
// slice), then the visibility it started with is restored.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);
    bool initWithDuration(float duration, unsigned int blinks);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Blink* copy() const override;
    Blink* reverse() const override;

protected:
    unsigned int blinks_ = 0;
    bool startVisible_ = true;
};

}  // namespace engine
