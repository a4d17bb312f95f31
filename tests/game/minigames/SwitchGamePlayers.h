// How a child plays each game that only the id switch opens, one frame at a time: what it
// looks at on the screen and where it touches. Used by the tests that play whole rounds.
#pragma once

#include "HubGamePlayers.h"

class MiniGameBirdFlyScene;
class MiniGameFishingScene;
class MiniGameTurnOverMeatScene;

namespace minigame_testing {

// The arrow under the steak whenever it lies in its pan.
void playTurnOverMeatFrame(MiniGameTurnOverMeatScene* game, const TapNode& tap);
// A finger down while the bird is in the lower half of the window, lifted above it;
// `finger(true)` puts it down, `finger(false)` lifts it.
void playBirdFlyFrame(MiniGameBirdFlyScene* game, const std::function<void(bool)>& finger);
// A touch on the sea whenever the swinging hook points nearly straight down.
void playFishingFrame(MiniGameFishingScene* game, const TapNode& tap);

}  // namespace minigame_testing
