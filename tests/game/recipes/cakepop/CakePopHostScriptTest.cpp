// The host's cake-pop script, replayed here from the start scene at the host's window size
// (480 x 800) with the store the host test writes beforehand, a frame after every touch as
// the host plays it: each screenshot must find the step it names, and the purse is untouched.
#include "../common/HostScriptReplay.h"

#include "hall/CK_StartScene.h"
#include "recipes/cakepop/NCP_BakeMaterialScene.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"
#include "recipes/cakepop/NCP_FillMaterialScene.h"
#include "recipes/cakepop/NCP_MakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingScene.h"

#include <string>
#include <vector>

namespace {

class CakePopHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        if (auto* batter = running<NCP_PrepareMakingScene>())
            return batter->getStage() == NCP_PrepareMakingScene::Stage::Done ? "np-stirred" : "np-batter";
        if (auto* mould = running<NCP_FillMaterialScene>())
            return mould->getStage() == NCP_FillMaterialScene::Stage::Done ? "np-filled" : "np-mould";
        if (auto* oven = running<NCP_BakeMaterialScene>())
            return oven->getStage() == NCP_BakeMaterialScene::Stage::Done ? "np-baked" : "np-oven";
        if (auto* sauce = running<NCP_PrepareMakingJamScene>())
            return sauce->getStage() == NCP_PrepareMakingJamScene::Stage::Done ? "np-sauced" : "np-sauce";
        if (auto* cooking = running<NCP_MakingJamScene>())
            return cooking->getStage() == NCP_MakingJamScene::Stage::Done ? "np-cooked" : "np-cooking";
        if (auto* dip = running<NCP_DipSauceScene>())
            return dip->getNextItem() && dip->getNextItem()->isVisible() ? "np-dipped" : "np-dip";
        if (running<NCP_DecorateScene>()) return "np-decorate";
        return "an unknown scene";
    }
};

TEST_F(CakePopHostScriptTest, EveryScreenshotShowsTheStepItNamesOnTheWayToDecorating) {
    const std::vector<std::string> script = testing_support::hostScriptLines("cakepop/play.txt");
    ASSERT_GT(script.size(), 40u);
    setFrameSize(480, 800);
    framePerTouch = true;
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 2);
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_05",
                            "Material_Count_08", "Material_Count_21"})
        store().setIntegerForKey(key, 1);
    store().flush();
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"np-batter", "np-stirred", "np-mould", "np-filled", "np-oven",
                                               "np-baked", "np-sauce", "np-sauced", "np-cooking", "np-cooked",
                                               "np-dip", "np-dipped", "np-decorate"}));
    EXPECT_EQ(coins(), 200);
}

}  // namespace
