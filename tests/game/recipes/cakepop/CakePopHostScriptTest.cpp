// The host's cake-pop script, replayed here from the start scene at the host's window size
// (480 x 800) with the store the host test writes beforehand, a frame after every touch as
// the host plays it: each screenshot must find the step it names, and the store must end as
// the host test expects (the reward in the purse, the cake made, its materials used up).
#include "../common/HostScriptReplay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "recipes/cakepop/NCP_BakeMaterialScene.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"
#include "recipes/cakepop/NCP_DisplayScene.h"
#include "recipes/cakepop/NCP_FillMaterialScene.h"
#include "recipes/cakepop/NCP_MakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingJamScene.h"
#include "recipes/cakepop/NCP_PrepareMakingScene.h"

#include <string>
#include <vector>

namespace {

// Turns whatever scene is running into one of the script's screenshot names, so a replay can be
// judged by a plain list of strings. The test seeds the store, starts at the start scene and hands
// replay() a callback to runningStep(); the names that come back are compared with the expected
// road, and the store is read afterwards.
class CakePopHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    // The running scene is found by its type, and its stage then picks the before or after name.
    // Names such as "the shop" or "np-decorate waiting" are not in the expected list, so a
    // screenshot taken too early or too late fails with a readable reason.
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
        // The dip is told by its Next item instead of a stage; the null check comes first so the
        // name can be asked for before that item exists.
        if (auto* dip = running<NCP_DipSauceScene>())
            return dip->getNextItem() && dip->getNextItem()->isVisible() ? "np-dipped" : "np-dip";
        if (auto* decorate = running<NCP_DecorateScene>()) {
            if (decorate->getStage() == NCP_DecorateScene::Stage::Finished) return "np-finished";
            if (decorate->getStage() != NCP_DecorateScene::Stage::Decorating) return "np-decorate waiting";
            // Exactly one topping counts as decorated: with none or two pasted the step still
            // reads "np-decorate".
            return decorate->getPastedToppings().size() == 1 ? "np-decorated" : "np-decorate";
        }
        if (auto* display = running<NCP_DisplayScene>()) {
            // The sprinkle's point, in the eating texture.
            const bool bitten = display->getEatTexture()->getTexture()->getSurface().pixel(160, 221).a == 0;
            // Bite mode is checked before the pixel, so a clear pixel outside bite mode still
            // reads "np-display".
            if (!display->isBiting()) return "np-display";
            return bitten ? "np-eaten" : "np-display biting";
        }
        if (running<CH_PrepareMaterialScene>()) return "the shop";
        if (running<CH_CakeHallScene>()) return "np-hall";
        return "an unknown scene";
    }
};

TEST_F(CakePopHostScriptTest, EveryScreenshotShowsTheStepItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> script = testing_support::hostScriptLines("cakepop/play.txt");
    // A missing or cut-off script stops here instead of failing later with a puzzling list of
    // names.
    ASSERT_GT(script.size(), 40u);
    setFrameSize(480, 800);
    framePerTouch = true;
    store().setIntegerForKey("App_Launch_Count", 1);
    setPlayer(200, 2);
    // One of each material is just enough for one pop, so each count must end at 0.
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_05",
                            "Material_Count_08", "Material_Count_21"})
        store().setIntegerForKey(key, 1);
    store().flush();
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    // The whole list is compared, so a missing, extra or swapped screenshot fails as well as a
    // wrong step.
    EXPECT_EQ(shots, (std::vector<std::string>{"np-batter", "np-stirred", "np-mould", "np-filled", "np-oven",
                                               "np-baked", "np-sauce", "np-sauced", "np-cooking", "np-cooked",
                                               "np-dip", "np-dipped", "np-decorate", "np-decorated", "np-finished",
                                               "np-display", "np-eaten", "np-hall"}));
    EXPECT_EQ(coins(), 200 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(1));
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_02", false));
    // The default of -1 keeps a key missing from the store apart from one used down to 0.
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_05",
                            "Material_Count_08", "Material_Count_21"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
