// Delivery of accelerometer readings to the one listener.
#include "engine/input/Accelerometer.h"

namespace engine {

void Accelerometer::setDelegate(AccelerometerDelegate* delegate) {
    // Retain the new listener first (it may be the old one), then let the old one go
    // before installing the new: a destructor that clears the listener must not
    // silence its successor.
    RefPtr<Ref> next = dynamic_cast<Ref*>(delegate);
    delegate_ = nullptr;
    owner_ = nullptr;
    delegate_ = delegate;
    owner_ = std::move(next);
}

void Accelerometer::update(double x, double y, double z, double timestamp) {
    if (!delegate_) return;
    // The listener may clear itself and drop its last reference inside the callback.
    RefPtr<Ref> keep = owner_;
    Acceleration a{x, y, z, timestamp};
    delegate_->didAccelerate(&a);
}

}  // namespace engine
