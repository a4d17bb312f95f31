// One finger on the screen: its id, where it is and where it was, in view points (y
// down) and in GL points (y up, the space nodes use).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    static Touch* create();
    bool init() { return true; }

    int getID() const { return id_; }
    // GL coordinates (origin bottom-left), through the director's conversion.
    Point getLocation() const;
    Point getPreviousLocation() const;
    // View coordinates (origin top-left), in design points.
    Point getLocationInView() const { return point_; }
    Point getPreviousLocationInView() const { return previousPoint_; }

    // Set by whoever feeds touches in (the host entry points or the test harness). The
    // first call sets the previous location to the current one.
    void setTouchInfo(int id, float viewX, float viewY);

private:
    friend class TouchDispatcher;

    int id_ = 0;
    Point point_;
    Point previousPoint_;
    bool started_ = false;
    // Dispatcher state for the touch's whole life, kept here so that routing an event
    // needs no lookup or allocation.
    bool swallowed_ = false;  // a swallowing handler claimed it: standard handlers never see it
    bool ignored_ = false;    // it began while delivery was off: none of its events is delivered
};

}  // namespace engine
