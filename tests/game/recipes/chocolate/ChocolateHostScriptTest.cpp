// The host's chocolate-cake script, replayed here from the start scene at the host's window
// size (480 x 800) with the store the host test writes beforehand, a frame after each touch
// event as the host plays them: each screenshot must find the step it names, and the store
// must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "engine/ui/MenuItemImage.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CK_StartScene.h"
#include "hall/DisplayScene.h"
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"
#include "recipes/chocolate/Choc_DecorateScene.h"
#include "recipes/chocolate/Choc_MakeMixtureScene.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/chocolate/Choc_PourChocolateMixtureScene.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The replay calls runningStep() at each screenshot and collects the names it returns; the test
// then compares that list with the names the host uses. A mismatch therefore shows which step was
// on the screen instead.
class ChocolateHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    // Names what is on the screen from the running scene and its stage. Moments between two
    // screenshots get a plain description instead of a "ch-" name, so a shot taken too early or
    // too late fails with a readable text.
    std::string runningStep() {
        if (auto* batter = running<Choc_MakeMixtureScene>()) {
            using Stage = Choc_MakeMixtureScene::Stage;
            switch (batter->getStage()) {
                case Stage::FlourWaiting: return "ch-batter";
                case Stage::EggAndButter: return "ch-egg-and-butter";
                case Stage::ToolsWaiting: return "ch-tools";
                // The stage stays the same while the child stirs and after it; Next becoming
                // visible is what tells the two screenshots apart.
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
        if (auto* melting = running<Choc_SelectTasteToBoilScene>()) {
            using Stage = Choc_SelectTasteToBoilScene::Stage;
            if (melting->getStage() == Stage::Waiting) return "ch-melting";
            return melting->getStage() == Stage::Done ? "ch-melted" : "the chocolate melting";
        }
        if (auto* glaze = running<Choc_PourChocolateJamOnCake>()) {
            using Stage = Choc_PourChocolateJamOnCake::Stage;
            if (glaze->getStage() == Stage::Waiting) return "ch-glaze";
            return glaze->getStage() == Stage::Done ? "ch-glazed" : "the glaze under way";
        }
        if (auto* decorate = running<Choc_DecorateScene>()) {
            // Asked before the topping, because the topping is still on the cake when the step is
            // finished and the answer would otherwise be "ch-decorated".
            if (decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished) return "ch-finished";
            KRTouchableSprite* topping = decorate->getNewestTopping();
            if (!topping) return "ch-decorate";
            // Placed at (90, 70) on the cover, then dragged by (40, 11).
            const engine::Point at = topping->getPosition();
            // 90 + 40 = 130 and 70 + 11 = 81. Less than half a unit off on each axis still counts,
            // so (130.4, 81) is dragged and (131, 81) is not.
            const bool dragged = std::abs(at.x - 130) < 0.5f && std::abs(at.y - 81) < 0.5f;
            return dragged ? "ch-decorated" : "ch-decorate with a topping";
        }
        if (auto* display = running<DisplayScene>())
            return display->getEatHint()->isVisible() ? "ch-display before a bite" : "ch-display";
        if (running<CH_CakeHallScene>()) return "ch-hall";
        return "an unknown scene";
    }
};

TEST_F(ChocolateHostScriptTest, EveryScreenshotShowsTheStepItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> script = testing_support::hostScriptLines("chocolate/play.txt");
    // Guards against an empty or cut-off script, which would otherwise show up only as a confusing
    // list of missing screenshots.
    ASSERT_GT(script.size(), 30u);
    setFrameSize(480, 800);
    // The store the host test writes before the run.
    store().setIntegerForKey("App_Launch_Count", 1);
    // 200 coins and cake type 16, the chocolate cake, which is index 15 where the reward is looked
    // up below.
    setPlayer(200, 16);
    for (const char* key : {"Material_Count_02", "Material_Count_05", "Material_Count_19"})
        store().setIntegerForKey(key, 1);
    // This material is needed twice. The script must use up both, as the check at the end expects
    // zero for it as for the other three.
    store().setIntegerForKey("Material_Count_08", 2);
    store().flush();
    runScene(CK_StartScene::scene());

    // Has to be set before the replay starts, so that each touch event gets its own frame as it
    // does in the host.
    framePerTouch = true;
    const std::vector<std::string> shots = replay(script, [this] { return runningStep(); });
    EXPECT_EQ(shots, (std::vector<std::string>{"ch-batter", "ch-egg-and-butter", "ch-tools", "ch-stick", "ch-stirred",
                                               "ch-mould", "ch-poured", "ch-oven", "ch-baked", "ch-melting",
                                               "ch-melted", "ch-glaze", "ch-glazed", "ch-decorate", "ch-decorated",
                                               "ch-finished", "ch-display", "ch-hall"}));
    // What the host test reads from the store: the reward on the untouched purse, the cake
    // made, its materials used up.
    EXPECT_EQ(coins(), 200 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(15));
    // The line above follows the game's own reward, so it would still pass if the prices changed.
    // This one pins the sum the host test has written down: 200 + 32.
    EXPECT_EQ(coins(), 232) << "the host test expects this purse";
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_16", false));
    // The default of -1 tells a material counted down to zero from a key that is not in the store.
    for (const char* key : {"Material_Count_02", "Material_Count_05", "Material_Count_08", "Material_Count_19"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

}  // namespace
