// The host's brownie script, replayed here from the start scene at the host's window size
// (480 x 800) with its store: each screenshot must find the step it names, so the script's
// points and waits are checked without the JVM; then the store as the host's block expects it.
#include "../common/HostScriptReplay.h"

#include "foundation/GameSharedService.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "recipes/brownie/Br_BakeBrowniesScene.h"
#include "recipes/brownie/Br_DecorateScene.h"
#include "recipes/brownie/Br_DisplayScene.h"
#include "recipes/brownie/Br_FillContainerWithJamScene.h"
#include "recipes/brownie/Br_MakeMixtureScene.h"
#include "recipes/brownie/Br_SelectTasteToBoilScene.h"
#include "recipes/brownie/Br_SliceBrowniesScene.h"

#include <string>
#include <vector>

namespace {

class BrownieHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    // Which step is running, by the screenshot's name: each is taken once its step is done,
    // the first before anything is touched.
    std::string runningStep() {
        if (auto* melting = running<Br_SelectTasteToBoilScene>()) {
            if (melting->getStage() == Br_SelectTasteToBoilScene::Stage::Loading) return "br-melting";
            return melting->getStage() == Br_SelectTasteToBoilScene::Stage::Done ? "br-melted" : "melting, not done";
        }
        if (auto* batter = running<Br_MakeMixtureScene>())
            return batter->getStage() == Br_MakeMixtureScene::Stage::Done ? "br-batter" : "batter, not done";
        if (auto* tin = running<Br_FillContainerWithJamScene>())
            return tin->getStage() == Br_FillContainerWithJamScene::Stage::Done ? "br-tin" : "tin, not done";
        if (auto* oven = running<Br_BakeBrowniesScene>())
            return oven->getStage() == Br_BakeBrowniesScene::Stage::Done ? "br-oven" : "oven, not done";
        if (auto* slicing = running<Br_SliceBrowniesScene>()) {
            if (slicing->getStage() == Br_SliceBrowniesScene::Stage::UpperCut) return "br-slicing";
            return slicing->getStage() == Br_SliceBrowniesScene::Stage::Done ? "br-sliced" : "slicing, not done";
        }
        if (auto* decorate = running<Br_DecorateScene>()) {
            if (decorate->getStage() == Br_DecorateScene::Stage::Finished) return "br-finished";
            return decorate->getSauceSprite() ? "decorate, not finished" : "br-decorate";
        }
        if (auto* display = running<Br_DisplayScene>())
            return display->isTipDismissed() ? "br-display" : "display, not bitten";
        if (running<CH_CakeHallScene>()) return "br-hall";
        return "an unknown scene";
    }
};

TEST_F(BrownieHostScriptTest, EveryScreenshotShowsTheStepItNames) {
    const std::vector<std::string> script = testing_support::hostScriptLines("brownie/play.txt");
    const std::vector<std::string> storeLines = testing_support::hostScriptLines("brownie/store.txt");
    ASSERT_GT(script.size(), 30u);
    ASSERT_GT(storeLines.size(), 5u);
    setFrameSize(480, 800);
    writeStoreLines(storeLines);
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"br-melting", "br-melted", "br-batter", "br-tin", "br-oven",
                                               "br-slicing", "br-sliced", "br-decorate", "br-finished",
                                               "br-display", "br-hall"}));
    // What the host's block expects of the store.
    EXPECT_EQ(coins(), 100 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(5));
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(5)->getMakeKeyName().c_str(), false));
    EXPECT_EQ(store().getIntegerForKey("Material_Count_24", -1), 0);
}

}  // namespace
