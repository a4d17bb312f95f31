// The delay action.
#include "engine/actions/DelayTime.h"

namespace engine {

// Lets time pass by keeping the interval's duration while update does nothing; its reverse is a
// plain copy.
DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

void DelayTime::update(float) {}

DelayTime* DelayTime::copy() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return copy(); }

}  // namespace engine
