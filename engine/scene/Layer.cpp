// Layer input switches: registration on enter (before the children), removal on exit.
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Director& director() { return *Director::getInstance(); }
}  // namespace

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    // Read once here, so the design resolution should be set before layers are created if they are
    // to match it.
    setContentSize(director().getWinSize());
    return true;
}

// The one place that turns mode and priority into a registration. Entering, enabling and changing
// either setting all go through this virtual method, so an override affects every path.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = director().getTouchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce) {
        dispatcher.addStandardDelegate(this, this, touchPriority_);
    } else {
        dispatcher.addTargetedDelegate(this, this, touchPriority_, true);
    }
}

void Layer::unregisterTouch() {
    director().getTouchDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    // Handlers first, so children at equal priority (registered later) are asked
    // first, and a child that listens to the accelerometer takes it over.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) director().getKeypadDispatcher().addDelegate(this, this);
    // The accelerometer has a single delegate, unlike the touch and key dispatchers, so the last
    // layer to enter with it enabled receives the readings.
    if (accelerometerEnabled_) director().getAccelerometer().setDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // The flags mirror what is registered while the layer runs, because the setters update both
    // together; exit relies on that to remove exactly what was added.
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) director().getKeypadDispatcher().removeDelegate(this);
    // Only its own listening ends: another listener set meanwhile keeps the readings.
    if (accelerometerEnabled_ && director().getAccelerometer().getDelegate() == this) {
        director().getAccelerometer().setDelegate(nullptr);
    }
    Node::onExit();
}

void Layer::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
}

void Layer::setTouchEnabled(bool enabled) {
    // Repeating the current value returns early, so a running layer is not registered twice.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Outside a running scene only the flag changes, and onEnter registers later.
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (touchEnabled_ && running_) {
        // Mode and priority reach the dispatcher only as registration arguments, so a running
        // layer has to be removed and added again for a change to count.
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && running_) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        director().getKeypadDispatcher().addDelegate(this, this);
    } else {
        director().getKeypadDispatcher().removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) return;
    accelerometerEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        director().getAccelerometer().setDelegate(this);
    } else if (director().getAccelerometer().getDelegate() == this) {
        director().getAccelerometer().setDelegate(nullptr);
    }
}

void Layer::setAccelerometerInterval(float interval) {
    // Applies to the director's one accelerometer, so it affects whichever delegate is listening,
    // even when this layer's own flag is off.
    director().getAccelerometer().setAccelerometerInterval(interval);
}

bool Layer::ccTouchBegan(Touch*) {
    // By default a one-by-one touch is declined; a subclass returns true to claim it.
    return false;
}

}  // namespace engine
