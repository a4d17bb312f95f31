// The whack game's wave rules: how many items of each type a wave holds, by the seconds
// played, from random draws and what is left of the band's quotas of the rarer types.
#pragma once

#include <array>
#include <functional>

// Counts of types 0 to 4. A negative count ends the laying down of the wave there.
using WhackWave = std::array<int, 5>;
constexpr WhackWave kNoWave = {0, 0, 0, 0, 0};

struct WhackWaveInput {
    int seconds = 0;                // played so far
    int bandTicks = 0;              // waves of the band, this one included
    std::array<int, 4> remaining{};  // quota minus shown of types 1 to 4 (negative: no quota)
    int shownOfType1 = 0;           // type 1 items shown in the band
};

// `draw(m)` is a fresh lrand48() % m.
WhackWave composeWhackWave(const WhackWaveInput& in, const std::function<int(int)>& draw);

// The band (1 to 6) of `seconds`, 0 outside them.
int whackBandOf(int seconds);
