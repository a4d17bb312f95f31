// A player's hands at random over whatever scene runs, from a fixed seed so every run plays
// the same: two fingers go down anywhere, slide and lift a few frames apart, now and then
// the back key; on request also tilt readings and fingers held still for a while. Knows
// how to close what the hands opened over a scene. No test framework: the tests' random
// walk checks the game around it, the benchmarks play long runs with it.
#pragma once

#include "InputInjector.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <map>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testing_support {

// What the hands do besides touches and the back key. Left off, the draws are those the
// tests' seeds were chosen with.
struct HandExtras {
    bool tilt = false;       // tilt readings among the events
    bool longHolds = false;  // a finger that is down stays still for up to a second
};

class RandomHands {
public:
    struct Event {
        const char* kind;  // "down", "move", "up", "back", "tilt", "hold"
        int finger;
    };

    // `frames` runs that many frames.
    RandomHands(InputInjector& input, std::function<void(int frames)> frames, std::uint32_t seed,
                HandExtras extras = {});

    // One event by finger 1 or 2 (or a key or tilt), then the frames that follow it.
    Event playOne();
    // Every finger still down lifted where it is.
    void liftAll();
    // `events` events, then both fingers lifted and two frames.
    void play(int events);
    // Back to `scene` as the running scene: a hub closed by its close button (its level
    // pop-up first), anything else pushed over it popped; then a picker and the coin,
    // level-up and topping dialogs over it closed. True when done, or when the hands led on
    // from the scene (it is no longer in the director's stack); false when what covers it
    // would not close.
    bool closeWhatCovers(engine::Scene* scene);

    static constexpr int kFirstFinger = 1;
    static constexpr int kFingers = 2;

private:
    std::uint32_t next();
    // A number from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    void tap(const engine::Node* node);

    InputInjector& input_;
    std::function<void(int)> frames_;
    std::uint32_t state_;
    HandExtras extras_;
    std::map<int, engine::Point> down_;
};

}  // namespace testing_support
