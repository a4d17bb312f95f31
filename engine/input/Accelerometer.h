// The single accelerometer listener of the application: setting one replaces the
// previous, clearing it silences everyone.
#pragma once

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
    void setDelegate(AccelerometerDelegate* delegate) { delegate_ = delegate; }
    AccelerometerDelegate* getDelegate() const { return delegate_; }
    void setAccelerometerInterval(float interval) { interval_ = interval; }
    float getAccelerometerInterval() const { return interval_; }

    // A reading in g, delivered on the frame thread.
    void update(double x, double y, double z, double timestamp);

private:
    AccelerometerDelegate* delegate_ = nullptr;
    float interval_ = 0;
};

}  // namespace engine
