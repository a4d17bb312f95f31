// SwitchGamePlayers: the players of the games without a hub cell.
#include "SwitchGamePlayers.h"

#include "minigames/Meat.h"
#include "minigames/MiniGameTurnOverMeatScene.h"

namespace minigame_testing {

void playTurnOverMeatFrame(MiniGameTurnOverMeatScene* game, const TapNode& tap) {
    Meat* meat = game->getMeat();
    if (meat->isLanded && meat->flipKind == Meat::kIdle) tap(game->arrowAt(meat->currentPan));
}

}  // namespace minigame_testing
