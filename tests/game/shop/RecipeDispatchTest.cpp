// The road from the shop into the recipe lines: for every cake type the presets its line
// reads and the line's first scene (the real step, or its named stand-in until it lands).
#include "ShopTest.h"

#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "hall/RecipeDispatch.h"

#include <string>

namespace {

using shop_testing::holdsStep;

// Calls startRecipeLine for a table of cake types and compares its result with the row: the step
// held by the returned scene and three taste fields of the GameSharedService singleton. Before the
// call the fields are overwritten with a marker value, so a field the dispatch leaves alone can be
// told from one it presets. The test inspects the returned scene without running it itself.
class RecipeDispatchTest : public testing_support::PlayTest {};

TEST_F(RecipeDispatchTest, EveryCakeTypeStartsItsLineWithItsPresets) {
    // The presets in the table run from 1 to 7, so 99 cannot be mistaken for one of them.
    constexpr int kUntouched = 99;
    struct Case {
        int cakeType;
        const char* firstScene;
        int brownieTaste;  // kUntouched: left as it was
        int presetTaste;
        int chocolateTaste;
    };
    const Case cases[] = {
        {1, "CK_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {2, "NCP_PrepareMakingScene", kUntouched, kUntouched, kUntouched},
        {3, "CUPC_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {4, "DT_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {5, "Br_SelectTasteToBoilScene", 1, kUntouched, kUntouched},
        {6, "Br_SelectTasteToBoilScene", 7, kUntouched, kUntouched},
        {7, "HeatMilkScene", kUntouched, kUntouched, kUntouched},
        {8, "IC_ChargingHandleScene", kUntouched, 1, kUntouched},
        {9, "IC_ChargingHandleScene", kUntouched, 2, kUntouched},
        {10, "IC_ChargingHandleScene", kUntouched, 3, kUntouched},
        {11, "IC_ChargingHandleScene", kUntouched, 6, kUntouched},
        {12, "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {13, "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {14, "FR_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {15, "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {16, "Choc_MakeMixtureScene", kUntouched, 1, 1},
        {17, "Choc_MakeMixtureScene", kUntouched, 5, 5},
        {18, "Choc_MakeMixtureScene", kUntouched, 3, 3},
        {19, "Choc_MakeMixtureScene", kUntouched, 4, 4},
        {20, "Choc_MakeMixtureScene", kUntouched, 6, 6},
        // Anything outside 1..19 is served like 20.
        {0, "Choc_MakeMixtureScene", kUntouched, 6, 6},
        {21, "Choc_MakeMixtureScene", kUntouched, 6, 6},
        {-4, "Choc_MakeMixtureScene", kUntouched, 6, 6},
    };
    GameSharedService* game = GameSharedService::getGameInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE("cake type " + std::to_string(c.cakeType));
        // The singleton keeps its values from row to row, so without this reset type 12 would
        // still see the 6 that type 11 left in presetTaste. For type 5, brownieTaste goes from 99
        // to 1 while the other two must still read 99.
        game->brownieTaste = game->presetTaste = game->chocolateTaste = kUntouched;
        engine::Scene* scene = startRecipeLine(c.cakeType);
        // A null scene ends the whole test here, before holdsStep is given it; the remaining rows
        // are then not run.
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(holdsStep(scene, c.firstScene)) << "expected " << c.firstScene;
        EXPECT_EQ(game->brownieTaste, c.brownieTaste);
        EXPECT_EQ(game->presetTaste, c.presetTaste);
        EXPECT_EQ(game->chocolateTaste, c.chocolateTaste);
    }
}

}  // namespace
