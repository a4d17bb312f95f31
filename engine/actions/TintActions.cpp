// Tint-to and tint-by.
#include "engine/actions/TintActions.h"

#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Computes one colour channel from its start value, a signed delta and the progress, for both
// tints. Each tint captures the target's colour when it starts and works from that on every
// update, so rounding never builds up from frame to frame. For example, 100 with delta -50 at t
// 0.5 gives 75, and 250 with delta 20 at t 1 gives 270, which is clamped to 255. A target without
// the colour interface leaves rgba_ null, and updates then do nothing.
uint8_t channelAt(int from, double delta, float t) {
    const long v = std::lround(from + delta * t);
    return static_cast<uint8_t>(std::clamp(v, 0L, 255L));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return createWith<TintTo>([&](TintTo& a) { return a.initWithDuration(duration, r, g, b); });
}

bool TintTo::initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b) {
    end_ = Color3B{r, g, b};
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast gives null for a node without colour. The pointer is borrowed from the target, so
    // stop() drops it.
    rgba_ = dynamic_cast<RGBAProtocol*>(target);
    if (rgba_) start_ = rgba_->getColor();
}

void TintTo::stop() {
    rgba_ = nullptr;
    ActionInterval::stop();
}

void TintTo::update(float t) {
    if (!rgba_ || !target_) return;
    if (t >= 1.0f) {
        // The last step sets the end colour itself instead of computing it.
        rgba_->setColor(end_);
        return;
    }
    // The byte subtraction is done in int, so a channel going down gets a negative delta.
    rgba_->setColor(Color3B{channelAt(start_.r, end_.r - start_.r, t),
                            channelAt(start_.g, end_.g - start_.g, t),
                            channelAt(start_.b, end_.b - start_.b, t)});
}

TintTo* TintTo::copy() const { return create(duration_, end_.r, end_.g, end_.b); }

TintBy* TintBy::create(float duration, short dr, short dg, short db) {
    return createWith<TintBy>(
        [&](TintBy& a) { return a.initWithDuration(duration, dr, dg, db); });
}

bool TintBy::initWithDuration(float duration, short dr, short dg, short db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rgba_ = dynamic_cast<RGBAProtocol*>(target);
    if (rgba_) start_ = rgba_->getColor();
}

void TintBy::stop() {
    rgba_ = nullptr;
    ActionInterval::stop();
}

// No special last step is needed: at t 1 the full delta is added to the start colour.
void TintBy::update(float t) {
    if (!rgba_ || !target_) return;
    rgba_->setColor(Color3B{channelAt(start_.r, dr_, t), channelAt(start_.g, dg_, t),
                            channelAt(start_.b, db_, t)});
}

TintBy* TintBy::copy() const { return create(duration_, dr_, dg_, db_); }
TintBy* TintBy::reverse() const {
    // Negating a short yields an int, hence the casts back.
    return create(duration_, static_cast<short>(-dr_), static_cast<short>(-dg_),
                  static_cast<short>(-db_));
}

}  // namespace engine
