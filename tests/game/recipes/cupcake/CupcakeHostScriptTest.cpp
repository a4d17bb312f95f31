// The host's cupcake script, replayed here from the start scene at the host's window size
// (480 x 800) on the store it writes first: each screenshot must find the step it names and
// the store must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "foundation/KRTouchableSprite.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"

#include <string>
#include <vector>

namespace {

// Plays the host's script from the start scene and turns the state at each screenshot into a name
// through runningStep. States that no screenshot should meet get names missing from the expected
// list, so a script that runs ahead or lags behind fails with a readable word.
class CupcakeHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        // Asked first, so that a screenshot taken during a scene change is reported as such and
        // matches no expected name.
        if (inTransition()) return "in a transition";
        if (auto* mixing = running<CUPC_ChargingHandleScene>())
            return mixing->getStage() == CK_ChargingHandleScene::Stage::Done ? "cup-batter" : "cup-mixing";
        if (auto* chooser = running<CUPC_SelectCupScene>()) {
            switch (chooser->getStage()) {
                case CUPC_SelectCupScene::Stage::NoCup: return "cup-chooser";
                case CUPC_SelectCupScene::Stage::BatterPoured: return "cup-poured";
                // One or two cups picked but no batter yet, a moment at which the script takes no
                // screenshot.
                default: return "cup-chooser with cups picked";
            }
        }
        if (auto* oven = running<CUPC_BakeCupcakeScene>())
            return oven->getStage() == OvenStep::Stage::Done ? "cup-oven" : "cup-oven before baking";
        if (auto* decorate = running<CUPC_OrnamentCakeScene>()) {
            // The stage comes before the cupcake checks, since a finished cake also has its
            // cupcake chosen.
            if (decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished) return "cup-finished";
            if (!decorate->isCupcakeChosen()) return "cup-decorate";
            // A cream, pending, stopped at the cake top's corner.
            KRTouchableSprite* cream = decorate->getPendingTopping();
            // The top-left limit for creams, (128, 278.4). The match is exact and needs a topping
            // still pending, so a stamped cream does not count.
            if (cream && cream->getPosition() == engine::Point(128, 0.58f * 480)) return "cup-decorated";
            return "cup-decorate with the cupcake chosen";
        }
        if (running<DisplayScene>()) return "cup-display";
        if (running<CH_PrepareMaterialScene>()) return "the shop";
        if (running<CH_CakeHallScene>()) return "cup-hall";
        return "an unknown scene";
    }
};

TEST_F(CupcakeHostScriptTest, EveryScreenshotShowsTheStepItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> storeLines = testing_support::hostScriptLines("cupcake/store.txt");
    const std::vector<std::string> script = testing_support::hostScriptLines("cupcake/play.txt");
    // An empty or cut-off script fails here at once instead of in a puzzling comparison later.
    ASSERT_GT(storeLines.size(), 4u);
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store is filled before the start scene is built, so the run begins from the host's data.
    writeStoreLines(storeLines);
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [&] { return runningStep(); });
    // Compares order and number as well as names, so a missing or repeated screenshot fails too.
    EXPECT_EQ(shots, (std::vector<std::string>{"cup-mixing", "cup-batter", "cup-chooser", "cup-poured", "cup-oven",
                                               "cup-decorate", "cup-decorated", "cup-finished", "cup-display",
                                               "cup-hall"}));
    EXPECT_EQ(coins(), 135);
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_03", false));
    // A missing key would read as -1, so each material must really be stored with a count of 0.
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_04",
                            "Material_Count_05", "Material_Count_15", "Material_Count_16", "Material_Count_19"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
