// Plays the player's hands in tests: touches in design points (y up, as the game lays
// out), drags, several fingers at once, cancels, tilt readings and the back and menu
// keys. Every event is dispatched at once, between frames.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchInput.h"

#include <initializer_list>

namespace testing_support {

// One finger of a multi-touch event.
struct Finger {
    int id = 0;
    engine::Point at;  // design points, y up
};

class InputInjector {
public:
    InputInjector() = default;
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;

    void touchDown(engine::Point at, int id = 0) { touchesDown({{id, at}}); }
    void touchMove(engine::Point to, int id = 0) { touchesMove({{id, to}}); }
    void touchUp(engine::Point at, int id = 0) { touchesUp({{id, at}}); }
    // Cancels the finger where it last was.
    void touchCancel(int id = 0);

    void touchesDown(std::initializer_list<Finger> fingers);
    void touchesMove(std::initializer_list<Finger> fingers);
    void touchesUp(std::initializer_list<Finger> fingers);
    void touchesCancel(std::initializer_list<Finger> fingers);

    // Down and up at one point.
    void tap(engine::Point at, int id = 0);
    // Down at `from`, `steps` moves evenly along the way (the last one at `to`), up at `to`.
    void drag(engine::Point from, engine::Point to, int steps, int id = 0);

    // A reading in g, stamped with the director's total time.
    void tilt(double x, double y, double z);
    void pressBack();
    void pressMenu();

    engine::TouchInput& touches() { return input_; }

private:
    enum class Phase { Down, Move, Up, Cancel };
    void send(std::initializer_list<Finger> fingers, Phase phase);

    engine::TouchInput input_{engine::TouchUnits::ViewPoints};
};

}  // namespace testing_support
