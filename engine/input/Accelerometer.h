// The single accelerometer listener of the application: setting one replaces the
// previous, clearing it silences everyone.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(Acceleration* acceleration) = 0;
};

class Accelerometer {
public:
    // A listener that is also a Ref (every node) is retained while it listens, so a
    // forgotten clear never leaves a dangling listener. Null turns readings off.
    void setDelegate(AccelerometerDelegate* delegate);
    AccelerometerDelegate* getDelegate() const { return delegate_; }
    // Recorded for the platform; readings arrive whenever the host sends them.
    void setAccelerometerInterval(float interval) { interval_ = interval; }
    float getAccelerometerInterval() const { return interval_; }

    // A reading in g, delivered once to the listener, on the frame thread.
    void update(double x, double y, double z, double timestamp);

private:
    AccelerometerDelegate* delegate_ = nullptr;
    RefPtr<Ref> owner_;
    float interval_ = 0;
};

}  // namespace engine
