// How a child plays each game that only its scene factory opens, one frame at a time.
// Used by the tests that play whole rounds.
#pragma once

#include "HubGamePlayers.h"

class MiniGameCardMemoryLayer;
class MiniGameFindDiffScene;
class MiniGameSortingScene;

namespace minigame_testing {

// A swipe of `dx` points along the stack's middle.
using Swipe = std::function<void(float dx)>;

// The bottom item swiped towards the box that takes it, whenever no sort plays out.
void playSortingFrame(MiniGameSortingScene* game, const Swipe& swipe);

// A tap on the odd picture whenever no pick pauses the grid.
void playFindDiffFrame(MiniGameFindDiffScene* game, const TapNode& tap);

// With a perfect memory: the two face-down cards of one type whenever no pair turns.
void playCardMemoryFrame(MiniGameCardMemoryLayer* game, const TapNode& tap);

}  // namespace minigame_testing
