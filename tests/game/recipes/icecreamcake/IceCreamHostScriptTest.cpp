// The host's ice-cream-cake script, replayed here from the start scene at the host's window
// size (480 x 800) on the store it writes first: each screenshot must find the step it
// names and the store must end as the host test expects.
#include "../common/HostScriptReplay.h"

#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/CK_StartScene.h"
#include "recipes/common/StepStandInScene.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"
#include "recipes/icecreamcake/IC_DisplayScene.h"
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <string>
#include <vector>

namespace {

// Turns the running scene and its stage into a screenshot name. States the script should not
// photograph get wordings of their own, such as "ic-mould before pouring", which are absent from
// the expected list, so a shot taken too early shows up in the mismatch as the state it really
// caught.
class IceCreamHostScriptTest : public recipes_test::HostScriptReplayTest {
protected:
    std::string runningStep() {
        // Asked first, because during a transition no step has the screen to itself and a step's
        // name would be misleading.
        if (inTransition()) return "in a transition";
        if (auto* mixing = running<IC_ChargingHandleScene>())
            return mixing->getStage() == CK_ChargingHandleScene::Stage::Done ? "ic-batter" : "ic-mixing";
        if (auto* mould = running<IC_FillingMoldScene>())
            return mould->getStage() == MouldFillingStep::Stage::Done ? "ic-mould" : "ic-mould before pouring";
        if (auto* oven = running<IC_BakedCakeScene>()) return oven->isBaked() ? "ic-oven" : "ic-baking";
        if (auto* filling = running<IC_FillingIceCreamScene>()) {
            switch (filling->getStage()) {
                case IC_FillingIceCreamScene::Stage::ScoopWaiting: return "ic-filling";
                case IC_FillingIceCreamScene::Stage::Done: return "ic-filled";
                default: return "ic-filling under way";
            }
        }
        // The freezer makes its Next item once the door has closed, so a null item means it is
        // still freezing.
        if (auto* freezer = running<IC_ColdstoreScene>()) return freezer->getNextItem() ? "ic-frozen" : "ic-freezing";
        if (auto* decorate = running<IC_OrnamentCakeScene>()) {
            // Finished has to be tested before the topping, or a finished cake would be named
            // after whatever topping is or is not pending.
            if (decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished) return "ic-finished";
            KRTouchableSprite* topping = decorate->getPendingTopping();
            // With no pending topping the step is still untouched. With one, the position must
            // equal (200, 200) exactly; a topping dropped anywhere else gives "ic-decorate with a
            // topping" and fails the list.
            if (!topping) return "ic-decorate";
            // The topping, pending where it was dragged.
            return topping->getPosition() == engine::Point(200, 200) ? "ic-decorated" : "ic-decorate with a topping";
        }
        // The hint goes away with a bite, so "ic-display" also proves that the script's touch
        // reached the cake.
        if (auto* display = running<IC_DisplayScene>())
            return display->isHintShowing() ? "ic-display before a bite" : "ic-display";
        if (running<StepStandInScene>()) return "a stand-in";
        if (running<CH_PrepareMaterialScene>()) return "the shop";
        if (running<CH_CakeHallScene>()) return "ic-hall";
        return "an unknown scene";
    }
};

TEST_F(IceCreamHostScriptTest, EveryScreenshotShowsTheStepItNamesAndTheStoreEndsAsTheHostExpects) {
    const std::vector<std::string> storeLines = testing_support::hostScriptLines("icecake/store.txt");
    const std::vector<std::string> script = testing_support::hostScriptLines("icecake/play.txt");
    // These are lower bounds, not exact counts: an empty or cut-off file stops the test here
    // instead of replaying nothing.
    ASSERT_GT(storeLines.size(), 4u);
    ASSERT_GT(script.size(), 30u);
    // The frame size and the store come before runScene, so that the start scene is built on both.
    setFrameSize(480, 800);
    writeStoreLines(storeLines);
    runScene(CK_StartScene::scene());

    const std::vector<std::string> shots = replay(script, [&] { return runningStep(); });
    // The whole list is compared, so a missing, extra or misplaced screenshot fails as well as a
    // wrong name.
    EXPECT_EQ(shots, (std::vector<std::string>{"ic-mixing", "ic-batter", "ic-mould", "ic-baking", "ic-oven",
                                               "ic-filling", "ic-filled", "ic-freezing", "ic-frozen", "ic-decorate",
                                               "ic-decorated", "ic-finished", "ic-display", "ic-hall"}));
    // What the host test reads from the store: the reward on the untouched purse, the cake
    // made, its six materials used up.
    EXPECT_EQ(coins(), 100 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(7));
    // The sum again as a plain number, 100 + 32. The check above takes its reward from the game's
    // own table and would follow a change there; this one would not. Index 7 is cake type 8, as
    // the table counts from 0.
    EXPECT_EQ(coins(), 132);
    EXPECT_TRUE(store().getBoolForKey("Cake_Made_08", false));
    // The default of -1 tells a key that was never written from a count that really went down to
    // 0.
    for (const char* key : {"Material_Count_01", "Material_Count_02", "Material_Count_03", "Material_Count_04",
                            "Material_Count_11", "Material_Count_23"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
    int displayEvents = 0;
    // The argument is matched with its inner quotes, as the call log holds it. Exactly one event
    // is expected, so entering the display twice or logging twice fails.
    for (const auto& call : jni().calls())
        if (call.method == "logFlurryEvent" && call.args == std::vector<std::string>{"\"IC_DisplayScene\""}) ++displayEvents;
    EXPECT_EQ(displayEvents, 1);
}

}  // namespace
