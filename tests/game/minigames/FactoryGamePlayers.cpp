// FactoryGamePlayers: the players of the games without a hub id.
#include "FactoryGamePlayers.h"

#include "minigames/MiniGameSortingScene.h"
#include "minigames/SortActor.h"

namespace minigame_testing {

void playSortingFrame(MiniGameSortingScene* game, const Swipe& swipe) {
    if (game->getSortBusy() || !game->actorAt(0)) return;
    const int id = game->actorAt(0)->itemId;
    for (int box = 0; box < game->getBoxCount(); ++box) {
        if (game->getBoxItemId(box) != id) continue;
        swipe(box == 0 || box == 3 ? -60.0f : 60.0f);
        return;
    }
}

}  // namespace minigame_testing
