// Tinting a node's colour: to a colour from the current one, or by a signed delta per
// channel from the current one. Nodes without colour ignore tints (timed no-op).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class RGBAProtocol;

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TintTo* copy() const override;

protected:
    RGBAProtocol* rgba_ = nullptr;
    Color3B end_;
    Color3B start_;
};

// Colours are bytes, so the delta is applied from the start colour rather than in
// per-step shares (which would round away); each channel is clamped to [0, 255].
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short dr, short dg, short db);
    bool initWithDuration(float duration, short dr, short dg, short db);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TintBy* copy() const override;
    TintBy* reverse() const override;

protected:
    RGBAProtocol* rgba_ = nullptr;
    short dr_ = 0, dg_ = 0, db_ = 0;
    Color3B start_;
};

}  // namespace engine
