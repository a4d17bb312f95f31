// The host's first-cake script, replayed here from the start scene at the host's window size
// (480 x 800): each of its screenshots must find the scene it names and the store must end
// as the host test expects, so the script's points and waits are checked without the JVM.
#include "../common/HostScriptReplay.h"

#include "draw/DrawScene.h"
#include "engine/scene/Scene.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class CheesecakeHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    // Which step is running, by the screenshot's name.
    std::string runningStep() {
        if (auto* mixing = running<CK_ChargingHandleScene>())
            return mixing->getStage() == CK_ChargingHandleScene::Stage::Done ? "ck-batter" : "ck-mixing";
        if (running<CK_FillingMoldScene>()) return "ck-mould";
        if (running<CK_BakeCakeScene>()) return "ck-oven";
        if (auto* decorate = running<CK_OrnamentCakeScene>())
            return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished ? "ck-finished" : "ck-decorate";
        if (running<DisplayScene>()) return "ck-display";
        if (running<PimradDraw::DrawScene>()) return "ck-drawing";
        if (running<CH_CakeHallScene>()) return "ck-hall";
        return "an unknown scene";
    }
};

TEST_F(CheesecakeHostScriptTest, EveryScreenshotShowsTheSceneItNamesAndTheStoreEndsAsTheHostExpects) {
    std::vector<std::string> script = testing_support::hostScriptLines("cheesecake/road.txt");
    const std::vector<std::string> steps = testing_support::hostScriptLines("cheesecake/steps.txt");
    ASSERT_GT(script.size(), 10u);
    ASSERT_GT(steps.size(), 20u);
    script.insert(script.end(), steps.begin(), steps.end());
    setFrameSize(480, 800);
    setPlayer(80, 1, false);  // a first launch
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"ck-mixing", "ck-batter", "ck-mould", "ck-oven", "ck-decorate",
                                               "ck-finished", "ck-drawing", "ck-display", "ck-hall"}));
    // What the host test reads from the store and the writable folder.
    EXPECT_EQ(coins(), 91);
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_01", false));
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_04",
                            "Material_Count_05", "Material_Count_06"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "0.png"));
    EXPECT_EQ(bridgeCalls("saveToAlbumWithFile"), 1);
}

}  // namespace
