// One finger on the screen: its id, where it is and where it was, in view points (y
// down) and in GL points (y up, the space nodes use).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    int getID() const { return id_; }
    // GL coordinates (origin bottom-left), through the director's conversion.
    Point getLocation() const;
    Point getPreviousLocation() const;
    // View coordinates (origin top-left), in design points.
    Point getLocationInView() const { return point_; }
    Point getPreviousLocationInView() const { return previousPoint_; }

    // Set by whoever feeds touches in (the host entry points or the test harness).
    void setTouchInfo(int id, float viewX, float viewY);

private:
    int id_ = 0;
    Point point_;
    Point previousPoint_;
    bool started_ = false;
};

}  // namespace engine
