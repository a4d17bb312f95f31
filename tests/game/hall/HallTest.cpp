// HallTest: catalogue, player state, scenes and taps.
#include "HallTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"

#include <algorithm>
#include <cstdio>

namespace hall_testing {

// Gives the hall tests a known starting point and the means to act on it: a loaded catalogue,
// stored player values, a running scene and taps at node centres. Setup and startOver() both end
// by loading the catalogue, which scenes and cake lookups rely on.
void HallTest::SetUp() {
    GameTest::SetUp();
    loadCatalogue();
}

void HallTest::startOver() {
    simulateRelaunch();
    // The file goes before the store is reset, as a fresh store would read the old values back
    // from it.
    std::remove((writablePath() + engine::SettingsStore::kFileName).c_str());
    engine::SettingsStore::resetForTests();
    GameSharedService::getGameInstance()->resetForTests();
    loadCatalogue();
}

void HallTest::loadCatalogue() {
    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    game->cakesArray = CH_CakeInfo::getCakesArry();
    ASSERT_EQ(game->cakesArray->count(), 20u);
}

void HallTest::setPlayer(int coins, int level, bool firstCakeDone) {
    store().setIntegerForKey("My_Coins", coins);
    store().setIntegerForKey("My_Level", level);
    store().setBoolForKey("Tip_Level_1", firstCakeDone);
    // Written out at once, so the values survive a reset of the store.
    store().flush();
}

void HallTest::runScene(engine::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    director().runWithScene(scene);
    step();
}

engine::Point HallTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void HallTest::tapNode(const engine::Node* node) { input().tap(centreOf(node)); }

int HallTest::bridgeCalls(const std::string& method) {
    std::vector<std::string> names = jni().methodNames();
    // Counts exact name matches among the recorded calls; a method never called gives 0.
    return static_cast<int>(std::count(names.begin(), names.end(), method));
}

}  // namespace hall_testing
