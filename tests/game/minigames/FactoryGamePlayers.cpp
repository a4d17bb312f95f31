// FactoryGamePlayers: the players of the games without a hub id.
#include "FactoryGamePlayers.h"

#include "minigames/MiniGameCardItem.h"
#include "minigames/MiniGameCardMemoryLayer.h"
#include "minigames/MiniGameFindDiffScene.h"
#include "minigames/MiniGameSortingScene.h"
#include "minigames/Picture.h"
#include "minigames/SortActor.h"

namespace minigame_testing {

// A frame is skipped while a sort plays out or when slot 0 holds no actor. An item whose id
// matches no box gets no swipe, so the caller's frame then passes without input.
void playSortingFrame(MiniGameSortingScene* game, const Swipe& swipe) {
    if (game->getSortBusy() || !game->actorAt(0)) return;
    const int id = game->actorAt(0)->itemId;
    for (int box = 0; box < game->getBoxCount(); ++box) {
        if (game->getBoxItemId(box) != id) continue;
        // The sign picks the side: boxes 0 and 3 take a swipe to the left, the rest one to the
        // right. An item of box 3 gives -60, one of box 2 gives 60.
        swipe(box == 0 || box == 3 ? -60.0f : 60.0f);
        return;
    }
}

void playFindDiffFrame(MiniGameFindDiffScene* game, const TapNode& tap) {
    if (game->getPickLocked()) return;
    // A null odd picture means no tap in this frame.
    if (Picture* odd = game->pictureAt(game->getOddIndex())) tap(odd->getChildPicture());
}

void playCardMemoryFrame(MiniGameCardMemoryLayer* game, const TapNode& tap) {
    // A single turning card anywhere ends the frame before the search for a pair begins.
    for (int i = 0; i < MiniGameCardMemoryLayer::kCards; ++i)
        if (game->cardAt(i)->itemState == MiniGameCardItem::kTurning) return;
    for (int i = 0; i < MiniGameCardMemoryLayer::kCards; ++i) {
        MiniGameCardItem* a = game->cardAt(i);
        if (a->itemState != MiniGameCardItem::kFaceDown) continue;
        // Starting at i + 1 keeps a card from being paired with itself.
        for (int j = i + 1; j < MiniGameCardMemoryLayer::kCards; ++j) {
            MiniGameCardItem* b = game->cardAt(j);
            if (b->itemState != MiniGameCardItem::kFaceDown || b->cardType != a->cardType) continue;
            tap(a);
            tap(b);
            return;
        }
    }
}

}  // namespace minigame_testing
