// Wall-clock time in seconds since 1970, behind a source that tests can replace.
// The time may go backwards (a device clock set back), and callers must cope.
#pragma once

#include <functional>

namespace engine {

class Clock {
public:
    using Source = std::function<double()>;

    static double now();

    // A null source restores the system clock.
    static void setSource(Source source);
    // Freezes the time at `seconds`. `advance` moves a frozen time (negative amounts too);
    // on a running clock it first freezes the current time.
    static void setFixed(double seconds);
    static void advance(double seconds);
    // Back to the system clock.
    static void reset();

    static double systemNow();
};

}  // namespace engine
