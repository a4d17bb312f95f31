// SwitchGamePlayers: the players of the games without a hub cell.
#include "SwitchGamePlayers.h"

#include "minigames/Meat.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameTurnOverMeatScene.h"

namespace minigame_testing {

void playTurnOverMeatFrame(MiniGameTurnOverMeatScene* game, const TapNode& tap) {
    Meat* meat = game->getMeat();
    if (meat->isLanded && meat->flipKind == Meat::kIdle) tap(game->arrowAt(meat->currentPan));
}

void playFishingFrame(MiniGameFishingScene* game, const TapNode& tap) {
    const bool swinging = game->getHookState() <= MiniGameFishingScene::kSwingDown;
    if (swinging && game->getLineAngle() > -20 && game->getLineAngle() < 20) tap(game);
}

}  // namespace minigame_testing
