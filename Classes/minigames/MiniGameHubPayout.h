// The coin rule of the four games the hub offers (ids 1 to 4; the table runs to id 8):
// the maximum for a score above the game's threshold, else the score's share of it.
#pragma once

class MiniGameHubPayout {
public:
    // Coins for `score` in game `gameId`; 0 for an id outside 1 to 8.
    static int coinsFor(int gameId, int score);
};
