// A donut from the shop's dispatch to the display scene, played with injected touches,
// tilts and shakes only: mixing, rolling, cutting, frying, decorating, the reward and OK;
// then the purse, the made-cake key, the used-up materials and Done back to the hall.
#include "DonutPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/DisplayScene.h"
#include "hall/RecipeDispatch.h"

namespace {

class DonutRoadTest : public recipes_test::DonutPlayTest {};

TEST_F(DonutRoadTest, FromTheDispatchToTheDisplaySceneByHand) {
    setPlayer(200, 4);
    const char* materials[] = {"Material_Count_01", "Material_Count_02", "Material_Count_03",
                               "Material_Count_04", "Material_Count_05", "Material_Count_16",
                               "Material_Count_17", "Material_Count_20", "Material_Count_21"};
    for (const char* key : materials) store().setIntegerForKey(key, 1);
    store().flush();
    GameSharedService::getGameInstance()->cakeType = 4;
    runScene(startRecipeLine(4));

    ASSERT_NO_FATAL_FAILURE(playMixing());
    ASSERT_NO_FATAL_FAILURE(playRolling());
    ASSERT_NO_FATAL_FAILURE(playCutting());
    ASSERT_NO_FATAL_FAILURE(playFrying());
    ASSERT_NO_FATAL_FAILURE(playDecorate());

    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display scene";
    EXPECT_NE(testing_support::findByPicture(display->getContentNode(), "Donut/dn_wct_pzt.png"), nullptr);
    input().tap({200, 170});  // a bite out of the topping
    EXPECT_EQ(display->getEatTexture()->getTexture()->getSurface().pixel(200, 170).a, 0);

    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(3);
    EXPECT_EQ(coins(), 200 + reward);
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(3)->getMakeKeyName().c_str(), false));
    for (const char* key : materials) EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // the line's first step only

    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
}

}  // namespace
