// The host's donut script, replayed here from the start scene at the host's window size
// (480 x 800) with the store the host test writes beforehand: each screenshot must find the
// scene it names and the store must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/donut/DT_ChargingHandleScene.h"
#include "recipes/donut/DT_FryDonutScene.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/donut/DT_RollingPinScene.h"

#include <string>
#include <vector>

namespace {

const char* const kMaterials[] = {"Material_Count_01", "Material_Count_02", "Material_Count_03",
                                  "Material_Count_04", "Material_Count_05", "Material_Count_16",
                                  "Material_Count_17", "Material_Count_20", "Material_Count_21"};

class DonutHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (auto* mixing = running<DT_ChargingHandleScene>())
            return mixing->getStage() == CK_ChargingHandleScene::Stage::Done ? "dt-batter" : "dt-mixing";
        if (auto* rolling = running<DT_RollingPinScene>())
            return rolling->getStage() == DT_RollingPinScene::Stage::Done ? "dt-rolled" : "dt-rolling";
        if (auto* cutting = running<DT_MakeDonutShapeScene>())
            return cutting->getStage() == DT_MakeDonutShapeScene::Stage::Done ? "dt-cut" : "dt-cutting";
        if (auto* frying = running<DT_FryDonutScene>())
            return frying->getStage() == DT_FryDonutScene::Stage::Done ? "dt-fried" : "dt-frying";
        if (auto* decorate = running<DT_OrnamentDonutScene>())
            return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished ? "dt-finished" : "dt-decorate";
        if (running<DisplayScene>()) return "dt-display";
        if (running<CH_CakeHallScene>()) return "dt-hall";
        return "an unknown scene";
    }
};

TEST_F(DonutHostScriptTest, EveryScreenshotShowsTheSceneItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> script = testing_support::hostScriptLines("donut/play.txt");
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store the host test writes before the run.
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 4);
    for (const char* key : kMaterials) store().setIntegerForKey(key, 1);
    store().flush();
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"dt-mixing", "dt-batter", "dt-rolling", "dt-rolled", "dt-cutting",
                                               "dt-cut", "dt-frying", "dt-fried", "dt-decorate", "dt-finished",
                                               "dt-display", "dt-hall"}));
    // What the host test reads from the store.
    EXPECT_EQ(coins(), 200 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(3));
    EXPECT_EQ(coins(), 233) << "the host test expects this purse";
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_04", false));
    for (const char* key : kMaterials) EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
