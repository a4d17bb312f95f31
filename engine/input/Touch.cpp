// Touch locations and their conversion to GL points.
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

// Locations are stored in view points and converted through the Director at each request.
Touch* Touch::create() {
    return createObject<Touch>();
}

Point Touch::getLocation() const {
    return Director::getInstance()->convertToGL(point_);
}

Point Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousPoint_);
}

void Touch::setTouchInfo(int id, float viewX, float viewY) {
    id_ = id;
    // A first call with (5, 5) sets both points to it; (8, 9) next leaves (5, 5) as previous.
    previousPoint_ = started_ ? point_ : Point(viewX, viewY);
    point_ = Point(viewX, viewY);
    started_ = true;
}

}  // namespace engine
