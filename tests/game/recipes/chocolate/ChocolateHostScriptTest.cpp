// The host's chocolate-cake script, replayed here from the start scene at the host's window
// size (480 x 800) with the store the host test writes beforehand, a frame after each touch
// event as the host plays them: each screenshot must find the step it names.
#include "../common/HostScriptReplay.h"

#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"
#include "recipes/chocolate/Choc_MakeMixtureScene.h"
#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include <string>
#include <vector>

namespace {

class ChocolateHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (auto* batter = running<Choc_MakeMixtureScene>()) {
            using Stage = Choc_MakeMixtureScene::Stage;
            switch (batter->getStage()) {
                case Stage::FlourWaiting: return "ch-batter";
                case Stage::EggAndButter: return "ch-egg-and-butter";
                case Stage::ToolsWaiting: return "ch-tools";
                case Stage::Stirring: return batter->getNextItem()->isVisible() ? "ch-stirred" : "ch-stick";
                default: return "the batter at stage " + std::to_string(static_cast<int>(batter->getStage()));
            }
        }
        if (auto* pour = running<Choc_PourChocolateMixtureScene>()) {
            using Stage = Choc_PourChocolateMixtureScene::Stage;
            if (pour->getStage() == Stage::Waiting) return "ch-mould";
            return pour->getStage() == Stage::Done ? "ch-poured" : "the mould pour under way";
        }
        if (auto* oven = running<Choc_BakeChocolateMixtureScene>()) {
            if (oven->getStage() == Choc_BakeChocolateMixtureScene::Stage::Waiting) return "ch-oven";
            return oven->getNextItem()->isVisible() ? "ch-baked" : "the oven baking";
        }
        if (testing_support::holdsStep(runningRoot(), "Choc_SelectTasteToBoilScene")) return "ch-melting";
        if (running<CH_CakeHallScene>()) return "the hall";
        return "an unknown scene";
    }
};

TEST_F(ChocolateHostScriptTest, EveryScreenshotShowsTheStepItNames) {
    const std::vector<std::string> script = testing_support::hostScriptLines("chocolate/play.txt");
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store the host test writes before the run.
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 16);
    for (const char* key : {"Material_Count_02", "Material_Count_05", "Material_Count_19"})
        store().setIntegerForKey(key, 1);
    store().setIntegerForKey("Material_Count_08", 2);
    store().flush();
    runScene(CK_StartScene::scene());

    framePerTouch = true;
    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"ch-batter", "ch-egg-and-butter", "ch-tools", "ch-stick", "ch-stirred",
                                               "ch-mould", "ch-poured", "ch-oven", "ch-baked", "ch-melting"}));
    EXPECT_EQ(coins(), 200) << "the host test expects this purse";
}

}  // namespace
