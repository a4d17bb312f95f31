#include "engine/input/Accelerometer.h"

namespace engine {

void Accelerometer::update(double x, double y, double z, double timestamp) {
    if (!delegate_) return;
    Acceleration a{x, y, z, timestamp};
    delegate_->didAccelerate(&a);
}

}  // namespace engine
