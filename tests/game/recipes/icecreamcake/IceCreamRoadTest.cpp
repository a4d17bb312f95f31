// The ice-cream cakes from the shop's dispatch to their display scene, played with injected
// input only, each flavour with the presets the dispatch writes: the mixing, the mould, the
// oven, the filling, the freezer, a topping placed in decorating, the reward; on the display
// a bite out of the cake and one out of the topping while the pedestal stays whole; Done.
#include "IceCreamPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/RecipeDispatch.h"
#include "recipes/icecreamcake/IC_DisplayScene.h"

namespace {

class IceCreamRoadTest : public recipes_test::IceCreamPlayTest {
protected:
    static int alphaAt(engine::RenderTexture* texture, engine::Point p) {
        return texture->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a;
    }
};

TEST_F(IceCreamRoadTest, FromTheDispatchToTheDisplayByHand) {
    const engine::Point cake(160, 0.39f * 480);
    const engine::Point topping(230, 250);
    for (int cakeType : {8, 9, 10, 11}) {
        SCOPED_TRACE(cakeType);
        startOver();
        setPlayer(100, cakeType);
        GameSharedService* game = GameSharedService::getGameInstance();
        game->cakeType = cakeType;
        runScene(startRecipeLine(cakeType));
        ASSERT_NO_FATAL_FAILURE(playIceCreamMixing());
        ASSERT_NO_FATAL_FAILURE(playIceCreamMould());
        ASSERT_NO_FATAL_FAILURE(playIceCreamOven());
        ASSERT_NO_FATAL_FAILURE(playIceCreamFilling());
        EXPECT_EQ(game->iceCreamTasteIndex, recipeLineStartForCakeType(cakeType).presetTaste - 1);
        ASSERT_NO_FATAL_FAILURE(playIceCreamFreezer());
        ASSERT_NO_FATAL_FAILURE(playIceCreamDecorate(topping));

        auto* display = stepUntilRunning<IC_DisplayScene>(2);
        ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the ice-cream display";
        EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(cakeType - 1)->getMakeKeyName().c_str(), false));
        engine::Sprite* pedestal = testing_support::findByPicture(display->getContentNode(), "IceCreamCake/ui_pz.png");
        ASSERT_NE(pedestal, nullptr) << "display: no pedestal";
        engine::RenderTexture* eaten = display->getEatTexture();
        ASSERT_NE(eaten, nullptr) << "display: nothing to eat";
        EXPECT_TRUE(display->isHintShowing());
        for (engine::Point bite : {cake, topping}) {
            EXPECT_GT(alphaAt(eaten, bite), 0) << "display: nothing to bite at " << bite.x << ", " << bite.y;
            input().tap(bite);
            EXPECT_EQ(alphaAt(eaten, bite), 0) << "display: the bite at " << bite.x << ", " << bite.y << " took nothing";
        }
        EXPECT_FALSE(display->isHintShowing());
        EXPECT_EQ(pedestal->getParent(), display->getContentNode());
        EXPECT_TRUE(pedestal->isVisible());
        EXPECT_EQ(pedestal->getOpacity(), 255);
        tapNode(display->getDoneItem());
        ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    }
}

}  // namespace
