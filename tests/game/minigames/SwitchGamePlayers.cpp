// SwitchGamePlayers: the players of the games without a hub cell.
#include "SwitchGamePlayers.h"

#include "minigames/Bird.h"
#include "minigames/BirdFlyGameLayer.h"
#include "minigames/Meat.h"
#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameTurnOverMeatScene.h"

namespace minigame_testing {

void playTurnOverMeatFrame(MiniGameTurnOverMeatScene* game, const TapNode& tap) {
    Meat* meat = game->getMeat();
    if (meat->isLanded && meat->flipKind == Meat::kIdle) tap(game->arrowAt(meat->currentPan));
}

void playBirdFlyFrame(MiniGameBirdFlyScene* game, const std::function<void(bool)>& finger) {
    BirdFlyGameLayer* layer = game->getGameLayer();
    const bool low = layer->getBird()->getPositionY() < 240;
    if (low && !layer->getIsHolding()) {
        // The ceiling drops a hold while the finger stays: a new touch climbs again.
        finger(false);
        finger(true);
    } else if (!low && layer->getIsHolding()) {
        finger(false);
    }
}

void playFishingFrame(MiniGameFishingScene* game, const TapNode& tap) {
    const bool swinging = game->getHookState() <= MiniGameFishingScene::kSwingDown;
    if (swinging && game->getLineAngle() > -20 && game->getLineAngle() < 20) tap(game);
}

}  // namespace minigame_testing
