// Input injection for tests: design points to view points, then straight to the engine.
#include "InputInjector.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Director.h"

#include <vector>

namespace testing_support {

namespace {
// Delivers simulated input straight to the engine. The touch calls end in send, which converts the
// points and picks the phase, except touchCancel, which already has a view position. Touches go
// through the injector's own TouchInput, while tilts and keys go to the director's accelerometer
// and keypad dispatcher.
engine::Director& director() { return *engine::Director::getInstance(); }
}  // namespace

// Fingers passed together reach the engine as one event, not one event each. They are converted
// first because input_ is set up for view points.
void InputInjector::send(std::initializer_list<Finger> fingers, Phase phase) {
    std::vector<engine::RawTouch> raw;
    raw.reserve(fingers.size());
    for (const Finger& f : fingers) {
        engine::Point view = director().convertToUI(f.at);
        raw.push_back(engine::RawTouch{f.id, view.x, view.y});
    }
    switch (phase) {
    case Phase::Down: input_.began(raw); break;
    case Phase::Move: input_.moved(raw); break;
    case Phase::Up: input_.ended(raw); break;
    case Phase::Cancel: input_.cancelled(raw); break;
    }
}

void InputInjector::touchesDown(std::initializer_list<Finger> fingers) { send(fingers, Phase::Down); }
void InputInjector::touchesMove(std::initializer_list<Finger> fingers) { send(fingers, Phase::Move); }
void InputInjector::touchesUp(std::initializer_list<Finger> fingers) { send(fingers, Phase::Up); }
void InputInjector::touchesCancel(std::initializer_list<Finger> fingers) {
    send(fingers, Phase::Cancel);
}

void InputInjector::touchCancel(int id) {
    engine::Touch* touch = input_.touchWithId(id);
    // A finger the engine does not hold has no last position, so cancelling it does nothing.
    if (!touch) return;
    engine::Point view = touch->getLocationInView();
    // The location is already in view units; going through send would convert it a second time.
    input_.cancelled(id, view.x, view.y);
}

void InputInjector::tap(engine::Point at, int id) {
    touchDown(at, id);
    touchUp(at, id);
}

void InputInjector::drag(engine::Point from, engine::Point to, int steps, int id) {
    touchDown(from, id);
    // Counting from 1 avoids a move that stays at the start: 4 steps give the fractions 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 1; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * f, id);
    }
    touchUp(to, id);
}

void InputInjector::tilt(double x, double y, double z) {
    director().getAccelerometer().update(x, y, z, director().getTotalTime());
}

void InputInjector::pressBack() { director().getKeypadDispatcher().dispatchBackClicked(); }
void InputInjector::pressMenu() { director().getKeypadDispatcher().dispatchMenuClicked(); }

}  // namespace testing_support
