// How a child plays each game that only the id switch opens, one frame at a time: what it
// looks at on the screen and where it touches. Used by the tests that play whole rounds.
#pragma once

#include "HubGamePlayers.h"

class MiniGameFishingScene;
class MiniGameTurnOverMeatScene;

namespace minigame_testing {

// The arrow under the steak whenever it lies in its pan.
void playTurnOverMeatFrame(MiniGameTurnOverMeatScene* game, const TapNode& tap);
// A touch on the sea whenever the swinging hook points nearly straight down.
void playFishingFrame(MiniGameFishingScene* game, const TapNode& tap);

}  // namespace minigame_testing
