// How a child plays each game that only its scene factory opens, one frame at a time.
// Used by the tests that play whole rounds.
#pragma once

#include "HubGamePlayers.h"

class MiniGameSortingScene;

namespace minigame_testing {

// A swipe of `dx` points along the stack's middle.
using Swipe = std::function<void(float dx)>;

// The bottom item swiped towards the box that takes it, whenever no sort plays out.
void playSortingFrame(MiniGameSortingScene* game, const Swipe& swipe);

}  // namespace minigame_testing
