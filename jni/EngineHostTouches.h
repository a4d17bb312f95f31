// The fingers the host reports, kept by id between began and ended, turned from frame
// pixels into view points and handed to the touch dispatcher as id-ordered sets.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

#include <map>
#include <span>

struct HostTouchPoint {
    int id = 0;
    float x = 0;  // frame pixels, origin top-left
    float y = 0;
};

enum class HostTouchPhase { Began, Moved, Ended, Cancelled };

class EngineHostTouches {
public:
    // Unknown ids are ignored for moved, ended and cancelled; a began for an id already
    // down starts a new touch.
    void feed(HostTouchPhase phase, std::span<const HostTouchPoint> points);
    std::size_t activeCount() const { return active_.size(); }
    void clear() { active_.clear(); }

private:
    std::map<int, engine::RefPtr<engine::Touch>> active_;
};
