// MiniGameIdSwitch: the table of landed games. A new game adds its row here.
#include "minigames/MiniGameIdSwitch.h"

#include "minigames/MiniGameBirdFlyScene.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameGetIcecreamScene.h"
#include "minigames/MiniGameJumpLadderScene.h"
#include "minigames/MiniGameTurnOverMeatScene.h"

#include <array>

namespace {

// Holds one factory pointer per game id in a single table that lookups read and setFactory
// overwrites. Both go through known first, so no id outside the range reaches the array.
std::array<MiniGameIdSwitch::SceneFactory, MiniGameIdSwitch::kLastId>& table() {
    // Built on the first call and then kept, so a factory put in by setFactory stays until it is
    // replaced. A row's place is its id - 1, so rows must not be reordered.
    static std::array<MiniGameIdSwitch::SceneFactory, MiniGameIdSwitch::kLastId> factories = {
        &MiniGameFoodTransferScene::scene,  // 1 food transfer
        &MiniGameChangeColorScene::scene,   // 2 change colour
        &MiniGameGetIcecreamScene::scene,   // 3 ice-cream stack
        &MiniGameJumpLadderScene::scene,    // 4 ladder
        &MiniGameTurnOverMeatScene::scene,  // 5 turn the meat
        &MiniGameBirdFlyScene::scene,       // 6 bird
        &MiniGameFishingScene::scene,       // 7 fishing
        &MiniGameBreakOutScene::scene,      // 8 brick game
    };
    return factories;
}

bool known(int gameId) { return gameId >= MiniGameIdSwitch::kFirstId && gameId <= MiniGameIdSwitch::kLastId; }

}  // namespace

MiniGameIdSwitch::SceneFactory MiniGameIdSwitch::factoryFor(int gameId) {
    return known(gameId) ? table()[static_cast<std::size_t>(gameId - 1)] : nullptr;
}

engine::Scene* MiniGameIdSwitch::createScene(int gameId) {
    SceneFactory factory = factoryFor(gameId);
    // The slot may have been cleared with null, so a valid id can still give no scene.
    return factory ? factory() : nullptr;
}

MiniGameIdSwitch::SceneFactory MiniGameIdSwitch::setFactory(int gameId, SceneFactory factory) {
    if (!known(gameId)) return nullptr;
    SceneFactory& slot = table()[static_cast<std::size_t>(gameId - 1)];
    // Read before the slot is overwritten, so the caller can put the old factory back later.
    SceneFactory previous = slot;
    slot = factory;
    return previous;
}
