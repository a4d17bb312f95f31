// How a child plays each hub game, one frame at a time: what it looks at on the screen
// and where it taps. Used by the game tests that play whole rounds.
#pragma once

#include <functional>

namespace engine {
class Node;
class Point;
}  // namespace engine

class MiniGameChangeColorScene;
class MiniGameFoodTransferScene;
class MiniGameGetIcecreamScene;
class MiniGameJumpLadderScene;

namespace minigame_testing {

using TapNode = std::function<void(const engine::Node*)>;

// Both hands on every blinking food that stays in the window, never near a bomb.
void playFoodTransferFrame(MiniGameFoodTransferScene* game, const TapNode& tap);
// The change-all tile when there is one, else every tile off the locked tile's (or the
// first) picture; nothing while a grid zooms in or tapped tiles are still to flip.
void playChangeColorFrame(MiniGameChangeColorScene* game, const TapNode& tap);
// Scoops up to the order while the girl stands, then the serve.
void playGetIcecreamFrame(MiniGameGetIcecreamScene* game, const TapNode& tap);
// Two clouds unless that lands on a bomb, then one.
void playJumpLadderFrame(MiniGameJumpLadderScene* game, const TapNode& tap);

}  // namespace minigame_testing
