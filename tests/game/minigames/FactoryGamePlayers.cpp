// FactoryGamePlayers: the players of the games without a hub id.
#include "FactoryGamePlayers.h"

#include "minigames/MiniGameFindDiffScene.h"
#include "minigames/MiniGameSortingScene.h"
#include "minigames/Picture.h"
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

void playFindDiffFrame(MiniGameFindDiffScene* game, const TapNode& tap) {
    if (game->getPickLocked()) return;
    if (Picture* odd = game->pictureAt(game->getOddIndex())) tap(odd->getChildPicture());
}

}  // namespace minigame_testing
