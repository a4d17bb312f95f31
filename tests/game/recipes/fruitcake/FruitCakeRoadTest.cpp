// A juice cake and the green-tea cake from the shop's dispatch through the juicer (juice
// cakes only), mixing, the mould, the oven and the decorate step to the display scene and
// back to the hall, played with injected touches and tilts only.
#include "FruitCakePlay.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/DisplayScene.h"
#include "hall/RecipeDispatch.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

namespace {

// Adds nothing of its own; it gives these tests their suite name over the shared steps of
// `FruitCakePlayTest`.
class FruitCakeRoadTest : public recipes_test::FruitCakePlayTest {};

TEST_F(FruitCakeRoadTest, FromTheDispatchToTheDisplayAndBackToTheHallByHand) {
    struct Cake {
        const char* name;
        int cakeType;
        bool juicer;
    };
    // One cake for each way through the line. Type 13 passes the juicer first, while type 14 goes
    // from the dispatch straight to mixing, where tea takes the place of juice.
    const Cake cakes[] = {{"orange juice cake", 13, true}, {"green-tea cake", 14, false}};
    for (const Cake& cake : cakes) {
        SCOPED_TRACE(cake.name);
        startOver();
        setPlayer(100, 15);
        // The chosen cake is stored in the shared service before the line starts, as well as being
        // passed to it.
        GameSharedService::getGameInstance()->cakeType = cake.cakeType;
        runScene(startRecipeLine(cake.cakeType));

        if (cake.juicer) {
            auto* juicer = running<FR_MakeStrawberryJuicerScene>();
            ASSERT_NE(juicer, nullptr) << "juicer: the dispatch did not lead here";
            tapNode(juicer->getSwitchItem());
            ASSERT_TRUE(pressNext(juicer, 7)) << "juicer: no Next after the press";
        }

        // An egg lands last here, unlike in a run that ends on the cheese. The macro is needed
        // because a fatal failure inside the helper returns only from the helper, and the road
        // would otherwise go on with a missing scene.
        ASSERT_NO_FATAL_FAILURE(playFruitMixing(cake.cakeType, {CK_ChargingHandleScene::kFirstEggTag,
                                                                CK_ChargingHandleScene::kCheeseTag,
                                                                CK_ChargingHandleScene::kSecondEggTag}));

        auto* mould = stepUntilRunning<FR_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mould: Next did not lead here";
        // The mould scene must have been handed the same cake, not merely have opened.
        EXPECT_EQ(mould->getCakeType(), cake.cakeType);
        ASSERT_NO_FATAL_FAILURE(pourIntoMould(mould));
        // The phone is laid flat again so that the tilt of the pour does not carry over into the
        // steps after it.
        input().tilt(0, 0, -1);
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";

        ASSERT_NO_FATAL_FAILURE(playOven());

        auto* decorate = stepUntilRunning<CK_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "oven: Next did not lead to decorating";
        // Read just before the decorating ends, so the difference is the reward alone.
        const int purse = coins();
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate, 5));
        // Cake types count from 1 and the index from 0, so type 13 asks for index 12.
        EXPECT_EQ(coins(), purse + QBUtilities::getMaterialsNeedCoinsByCakeIndex(cake.cakeType - 1));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));

        auto* display = stepUntilRunning<DisplayScene>(2);
        ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display";
        // The made flag uses the same index, type less one, and must be in the store by the time
        // the display is shown.
        EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(cake.cakeType - 1)->getMakeKeyName().c_str(), false));
        tapNode(display->getDoneItem());
        ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    }
}

}  // namespace
