// Fading a node's opacity: in (0 to 255), out (255 to 0) or to a value from the
// current one. On a node without opacity a fade is a timed no-op.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class RGBAProtocol;

// Shared by the fades: finds the target's opacity once, at the start.
class FadeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    bool initFade(float duration, uint8_t from, uint8_t to, bool fromCurrent);

    RGBAProtocol* rgba_ = nullptr;  // null when the target has no opacity
    uint8_t from_ = 0;
    uint8_t to_ = 0;
    bool fromCurrent_ = false;
};

class FadeIn : public FadeAction {
public:
    static FadeIn* create(float duration);
    bool initWithDuration(float duration);
    FadeIn* copy() const override;
    ActionInterval* reverse() const override;
};

class FadeOut : public FadeAction {
public:
    static FadeOut* create(float duration);
    bool initWithDuration(float duration);
    FadeOut* copy() const override;
    ActionInterval* reverse() const override;
};

class FadeTo : public FadeAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* copy() const override;
};

}  // namespace engine
