// MiniGameHubPayout: the thresholds and maxima per game id.
#include "minigames/MiniGameHubPayout.h"

namespace {
// Looks up a threshold and a maximum by game id - 1 and scales the score between them.
constexpr float kThresholds[8] = {160.0f, 140.0f, 240.0f, 120.0f, 20000.0f, 2500.0f, 80.0f, 100.0f};
constexpr int kMaxima[8] = {5, 8, 12, 16, 160, 180, 200, 220};
}  // namespace

int MiniGameHubPayout::coinsFor(int gameId, int score) {
    if (gameId < 1 || gameId > 8) return 0;
    const float threshold = kThresholds[gameId - 1];
    const int maximum = kMaxima[gameId - 1];
    if (static_cast<float>(score) > threshold) return maximum;
    // The cast drops the fraction: game 1 with score 80 gives 80 x 5 / 160 = 2.5, so 2 coins.
    return static_cast<int>(static_cast<float>(score) * (static_cast<float>(maximum) / threshold));
}
