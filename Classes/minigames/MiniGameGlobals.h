// The mini-games' process-wide values (not stored): the game last chosen, the targets and
// level gates per game, the target of the game being played and the last payment.
#pragma once

// Id (1 to 8) of the game last chosen in the hub; 6 until a cell is pressed.
extern int globle_GameId;
// Target score per game id 1 to 8 (read in prop mode).
extern int target[8];
// Player level each of the hub's four cells needs.
extern int needLevel[4];
// Entry id - 1 of `target` for the game being played.
extern int targetScore;
// Coins paid by the last result panel; the next hub counts them in, then clears it.
extern int getCoin;

// Back to the values at launch (tests start each case from a fresh process).
void resetMiniGameGlobals();
