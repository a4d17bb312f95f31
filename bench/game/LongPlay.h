// Long play for the native heap's peak: the hall, then every line of the test menu entered
// in turn and walked step by step, a player's hands at random on each step and on the
// mini-game hub pushed over it, the heap read after every frame. One game session
// throughout, so caches and scratch that outlive a scene stay, as they do in the game.
#pragma once

#include <cstdint>
#include <string>

namespace game_bench {

struct LongPlayFigures {
    uint64_t heapPeak = 0;  // bytes, as the allocator counts them
    std::string peakIn;     // the screen on show then (and what covered it)
    long frames = 0;
    int linesEntered = 0;
    int linesToDisplay = 0;  // walked to their display scene
    int stepsPlayed = 0;  // screens of the lines played on, their display scenes included
};

LongPlayFigures playLong(int width, int height);

}  // namespace game_bench
