// Two more fingers playing at random over whatever scene runs, from a fixed seed: they go
// down, slide and lift anywhere, now and then with the back key, a few frames apart. After
// every event the director must still have a scene and the purse must not have dropped
// unless a purchase was on screen; afterwards the test closes what the fingers opened over
// the scene it started on, as a child would, and plays on.
#pragma once

#include "InputInjector.h"
#include "RandomHands.h"

#include <cstdint>
#include <functional>

namespace engine {
class Scene;
}  // namespace engine

namespace testing_support {

class RandomFingers {
public:
    // `frames` runs that many frames of the test.
    RandomFingers(InputInjector& input, std::function<void(int frames)> frames, std::uint32_t seed);

    // `events` touch events (and back keys) by fingers 1 and 2, checked after each; both
    // fingers are up again at the end.
    void play(int events);
    // Back to `scene` as the running scene: a hub closed by its close button (its level
    // pop-up first), anything else pushed over it popped; then a picker and the coin,
    // level-up and topping dialogs over it closed. Nothing when the
    // fingers led on from the scene (it is no longer in the director's stack).
    void closeWhatCovers(engine::Scene* scene);

    static constexpr int kFirstFinger = RandomHands::kFirstFinger;
    static constexpr int kFingers = RandomHands::kFingers;

private:
    std::function<void(int)> frames_;
    RandomHands hands_;
};

}  // namespace testing_support
