// HubGamePlayers: the four players.
#include "HubGamePlayers.h"

#include "engine/base/Array.h"
#include "engine/ui/MenuItem.h"
#include "minigames/Cooker.h"
#include "minigames/Dish.h"
#include "minigames/Girl.h"
#include "minigames/LadderProp.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameJumpLadderScene.h"
#include "minigames/Photo.h"

#include <vector>

namespace minigame_testing {

namespace {

// Gathers the direct children of the scene that are dishes; the cast gives null for any other
// node, which is skipped. The pointers are borrowed from the scene, so a list is good only for the
// frame it was made in.
std::vector<Dish*> platesOf(MiniGameFoodTransferScene* game) {
    std::vector<Dish*> out;
    for (const auto& child : game->getChildren())
        if (auto* dish = dynamic_cast<Dish*>(child.get())) out.push_back(dish);
    return out;
}

// The cast is unchecked: it relies on the photo array holding nothing but Photo objects.
std::vector<Photo*> tilesOf(MiniGameChangeColorScene* game) {
    std::vector<Photo*> out;
    engine::Array* photos = game->getPhotos();
    for (std::size_t i = 0; i < photos->count(); ++i) out.push_back(static_cast<Photo*>(photos->objectAtIndex(i)));
    return out;
}

}  // namespace

void playFoodTransferFrame(MiniGameFoodTransferScene* game, const TapNode& tap) {
    const float h = game->getPlateSize().height;
    for (bool left : {true, false}) {
        const bool right = !left;
        // An arm that is already down skips its side for this frame; the other side is still
        // judged.
        if (game->getCooker()->isArmDown(right)) continue;
        const float speed = game->speedOf(right);
        bool food = false;
        bool bomb = false;
        // The whole side is scanned before the tap, so a bomb found after a good dish still holds
        // the hand back. With h 60 and speed 2, food counts from y 62 up and a bomb forbids the
        // tap from y 58 to just under 160.
        for (Dish* dish : platesOf(game)) {
            if (dish->isLeftSide != left || dish->dishState != Dish::kRiding) continue;
            const float y = dish->getPositionY();
            // Food still in the window when the arm comes down on the next frame.
            if (dish->isBlinking && dish->loadKind == Dish::kFood && y - speed >= h) food = true;
            // A bomb that could reach the window while the arm is down would be taken.
            if (dish->loadKind == Dish::kBomb && y >= h - speed && y < 2 * h + 20 * speed) bomb = true;
        }
        if (food && !bomb) tap(game->buttonOf(right));
    }
}

void playChangeColorFrame(MiniGameChangeColorScene* game, const TapNode& tap) {
    if (game->getIsSolved() || game->getScale() != 1.0f) return;
    std::vector<Photo*> tiles = tilesOf(game);
    // The first picture is only the fallback: a locked tile met in the loop replaces it.
    int target = game->getPhotoA();
    for (Photo* tile : tiles) {
        // One tapped tile that is not locked ends the frame's play, so no second round of taps
        // starts before the flips are done.
        if (tile->isTapped && tile->photoKind != Photo::kLocked) return;
        if (tile->photoKind == Photo::kChangeAll) {
            tap(tile);
            return;
        }
        if (tile->photoKind == Photo::kLocked) target = tile->pictureId;
    }
    // A second pass is needed because the locked tile may come last. With pictures 3, 5 and a
    // locked 5, the target becomes 5 and only the 3 is tapped.
    for (Photo* tile : tiles)
        if (tile->photoKind != Photo::kLocked && tile->pictureId != target) tap(tile);
}

void playGetIcecreamFrame(MiniGameGetIcecreamScene* game, const TapNode& tap) {
    if (game->getGirl()->dipState != Girl::kIdle || !game->getCanDrop()) return;
    // With an order of 3, stacks of 0, 1 and 2 lead to another scoop and a stack of 3 to the
    // serve.
    if (game->getStackCount() < game->getOrderCount())
        tap(game->getScoopItem());
    else
        tap(game->getServeItem());
}

void playJumpLadderFrame(MiniGameJumpLadderScene* game, const TapNode& tap) {
    // The one-step button stands for both: while it is disabled neither is tapped.
    if (game->getBombHit() || !game->getOneStepItem()->isEnabled()) return;
    LadderProp* two = game->cloudAt(game->getCurrentCloud() + 2);
    // No cloud two ahead counts as a bomb, so the player falls back to the single step. That step
    // is taken without looking at the next cloud.
    const bool twoIsBomb = !two || two->propKind == LadderProp::kBomb;
    tap(twoIsBomb ? game->getOneStepItem() : game->getTwoStepItem());
}

}  // namespace minigame_testing
