// The cupcake from the shop's dispatch to the display scene, played with injected touches,
// tilts and shakes only: mixing, two cups, the oven, the second cupcake decorated with a
// cream dragged to the cake top's corner, the reward, OK, the display scene and back to the
// hall; then the purse, the made-cake key and the use of the materials.
#include "../common/DecoratePlay.h"
#include "CupcakePlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/DisplayScene.h"
#include "hall/RecipeDispatch.h"

#include <map>
#include <string>

using testing_support::findByPicture;
using testing_support::findByTag;

namespace {

class CupcakeRoadTest : public recipes_test::CupcakePlayTest, public recipes_test::DecorateMovesTest {
protected:
    std::map<std::string, int> usesOfTheCupcakesMaterials() {
        std::map<std::string, int> uses;
        for (const auto& item : QBUtilities::getCakeByIndex(2)->materials->snapshot())
            if (auto* m = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[m->getKeyName()];
        return uses;
    }
};

TEST_F(CupcakeRoadTest, FromTheDispatchToTheDisplayByHand) {
    setPlayer(100, 3);
    const std::map<std::string, int> uses = usesOfTheCupcakesMaterials();
    for (const auto& [key, n] : uses) store().setIntegerForKey(key.c_str(), n + 1);
    store().flush();
    GameSharedService* game = GameSharedService::getGameInstance();
    game->cakeType = 3;
    runScene(startRecipeLine(3));

    playCupcakeMixing();
    playCupChooser(1, 0);
    EXPECT_EQ(game->firstCupIndex, 1);
    EXPECT_EQ(game->secondCupIndex, 0);
    playCupcakeOven();

    auto* decorate = stepUntilRunning<CUPC_OrnamentCakeScene>(2);
    ASSERT_NE(decorate, nullptr) << "oven: Next did not lead to decorating";
    // The second cupcake (cup 1) onto the plate.
    tapNode(findByTag(decorate->getCupcakeMenu(), CUPC_OrnamentCakeScene::kSecondCupcakeTag));
    ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 1)) << "decorate: the cupcake never landed";
    EXPECT_EQ(decorate->getChosenCupNumber(), 1);
    // A cream, dragged towards the top left: it stops at the cake top's corner.
    tapNode(findByTag(decorate->getTabLayer(), 1001));
    stepSeconds(0.4);
    auto* cream = dynamic_cast<QBMenuLockItemImage*>(findByTag(runningScene(), 20002));
    ASSERT_NE(cream, nullptr) << "decorate: the cream picker did not open";
    tapNode(cream);
    stepSeconds(0.4);
    ASSERT_NE(decorate->getPendingTopping(), nullptr) << "decorate: no cream";
    dropOn(decorate->getPendingTopping(), {20, 460});
    EXPECT_NEAR(decorate->getPendingTopping()->getPositionX(), 128, 0.01);
    EXPECT_NEAR(decorate->getPendingTopping()->getPositionY(), 0.58f * 480, 0.01);

    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(2);
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate, 5));
    EXPECT_EQ(coins(), 100 + reward);
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));

    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display";
    EXPECT_NE(findByPicture(display->getContentNode(), "CupCake/zl_ducp_ducp_1.png"), nullptr);
    // The cream, stamped at the corner where it stopped, is eaten by a bite there.
    const engine::Point corner(128, 0.58f * 480 + 17);
    EXPECT_GT(display->getEatTexture()->getTexture()->getSurface().pixel(128, 295).a, 0);
    input().tap(corner);
    EXPECT_EQ(display->getEatTexture()->getTexture()->getSurface().pixel(128, 295).a, 0);
    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";

    EXPECT_EQ(coins(), 100 + reward);
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(2)->getMakeKeyName().c_str(), false));
    for (const auto& [key, n] : uses) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 1) << key;
}

}  // namespace
