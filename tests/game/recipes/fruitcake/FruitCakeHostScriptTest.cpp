// The host's orange-cake script, replayed here from the start scene at the host's window
// size (480 x 800) with the store the host test writes beforehand: each screenshot must find
// the scene it names and the store must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "engine/scene/Scene.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

#include <string>
#include <vector>

namespace {

class FruitCakeHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (auto* juicer = running<FR_MakeStrawberryJuicerScene>())
            return juicer->getSwitchItem()->isEnabled() ? "fr-juicer" : "fr-juicing";
        if (auto* mixing = running<FR_ChargingHandleScene>())
            return mixing->getStage() == CK_ChargingHandleScene::Stage::Done ? "fr-batter" : "fr-mixing";
        if (running<FR_FillingMoldScene>()) return "fr-mould";
        if (running<CK_BakeCakeScene>()) return "fr-oven";
        if (auto* decorate = running<CK_OrnamentCakeScene>())
            return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished ? "fr-finished" : "fr-decorate";
        if (running<DisplayScene>()) return "fr-display";
        if (running<CH_CakeHallScene>()) return "fr-hall";
        return "an unknown scene";
    }
};

TEST_F(FruitCakeHostScriptTest, EveryScreenshotShowsTheSceneItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> script = testing_support::hostScriptLines("fruit/play.txt");
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store the host test writes before the run.
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 13);
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_04",
                            "Material_Count_05"})
        store().setIntegerForKey(key, 1);
    store().setIntegerForKey("Material_Count_12", 2);
    store().flush();
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"fr-juicer", "fr-juicing", "fr-mixing", "fr-batter", "fr-mould",
                                               "fr-oven", "fr-decorate", "fr-finished", "fr-display", "fr-hall"}));
    // What the host test reads from the store.
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(12);
    EXPECT_EQ(coins(), 200 + reward);
    EXPECT_EQ(coins(), 232) << "the host test expects this purse";
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_13", false));
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_04",
                            "Material_Count_05", "Material_Count_12"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
