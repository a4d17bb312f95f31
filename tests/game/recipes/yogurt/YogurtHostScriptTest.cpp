// The host's frozen-yogurt script, replayed here from the start scene at the host's window
// size (480 x 800) with the store the host test writes beforehand, a frame after each touch
// event as the host plays them: each screenshot must find the step it names and the store
// must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/yogurt/DecorateScene.h"
#include "recipes/yogurt/HeatMilkScene.h"
#include "recipes/yogurt/MakeMixtureScene.h"
#include "recipes/yogurt/MakeYogurtMaterialScene.h"
#include "recipes/yogurt/MakeYogurtSolidScene.h"

#include <string>
#include <vector>

namespace {

class YogurtHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (auto* milk = running<HeatMilkScene>())
            return milk->getStage() == HeatMilkScene::Stage::Boiling ? "yo-boiling" : "yo-milk";
        if (auto* mixing = running<MakeMixtureScene>())
            return mixing->getNextItem()->isVisible() ? "yo-stirred" : "yo-mixture";
        if (auto* machine = running<MakeYogurtMaterialScene>())
            return machine->getStage() == MakeYogurtMaterialScene::Stage::Done ? "yo-poured" : "yo-machine";
        if (auto* dispensing = running<MakeYogurtSolidScene>())
            return dispensing->getStage() == MakeYogurtSolidScene::Stage::Done ? "yo-dispensed" : "yo-dispensing";
        if (auto* decorate = running<DecorateScene>())
            return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished ? "yo-finished" : "yo-decorate";
        if (running<DisplayScene>()) return "yo-display";
        if (running<CH_CakeHallScene>()) return "yo-hall";
        return "an unknown scene";
    }
};

TEST_F(YogurtHostScriptTest, EveryScreenshotShowsTheStepItNames) {
    const std::vector<std::string> script = testing_support::hostScriptLines("yogurt/play.txt");
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store the host test writes before the run.
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 7);
    for (const char* key : {"Material_Count_02", "Material_Count_04", "Material_Count_11", "Material_Count_19"})
        store().setIntegerForKey(key, 1);
    store().setIntegerForKey("Material_Count_18", 2);
    store().flush();
    runScene(CK_StartScene::scene());

    framePerTouch = true;
    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"yo-milk", "yo-boiling", "yo-mixture", "yo-stirred", "yo-machine",
                                               "yo-poured", "yo-dispensing", "yo-dispensed", "yo-decorate",
                                               "yo-finished", "yo-display", "yo-hall"}));
    // What the host test reads from the store.
    EXPECT_EQ(coins(), 200 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(6));
    EXPECT_EQ(coins(), 232) << "the host test expects this purse";
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_07", false));
    for (const char* key : {"Material_Count_02", "Material_Count_04", "Material_Count_11", "Material_Count_18",
                            "Material_Count_19"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
