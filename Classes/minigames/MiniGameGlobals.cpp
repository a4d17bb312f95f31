// The mini-games' globals and their launch values.
#include "minigames/MiniGameGlobals.h"

#include <algorithm>
#include <iterator>

namespace {
// Keeps the launch values apart from the writable globals, so resetMiniGameGlobals can restore
// them after play has changed them.
constexpr int kTargets[8] = {120, 100, 160, 60, 10000, 1300, 70, 80};
constexpr int kNeedLevels[4] = {1, 3, 7, 12};
}  // namespace

int globle_GameId = 6;
// Repeats kTargets: change both together, or a reset will differ from a fresh launch.
int target[8] = {120, 100, 160, 60, 10000, 1300, 70, 80};
int needLevel[4] = {1, 3, 7, 12};
int targetScore = 0;
int getCoin = 0;

void resetMiniGameGlobals() {
    globle_GameId = 6;
    std::copy(std::begin(kTargets), std::end(kTargets), target);
    std::copy(std::begin(kNeedLevels), std::end(kNeedLevels), needLevel);
    targetScore = 0;
    getCoin = 0;
}
