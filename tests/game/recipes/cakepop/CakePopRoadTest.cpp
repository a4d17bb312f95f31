// A cake pop from the hall's order through the shop and every step by touches alone, on a
// 2:3 and a 9:16 window: batter, mould, oven, both sauce scenes, the dip, a sprinkle pasted on
// the pops, the reward, a bite in bite mode, Done and back in the hall; then the purse, the
// made-cake key and the use of the materials.
#include "../common/RandomRoad.h"
#include "PopDecoratePlay.h"
#include "PopMakingPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"

#include <map>
#include <string>

namespace {

class CakePopRoadTest : public recipes_test::PopMakingMovesTest,
                        public recipes_test::PopDecorateMovesTest,
                        public recipes_test::RandomRoadTest,
                        public ::testing::WithParamInterface<recipes_test::Window> {
protected:
    template <class Step>
    Step* arrive(const char* what) {
        Step* step = stepUntilRunning<Step>(3);
        EXPECT_NE(step, nullptr) << what << ": the step before did not lead here";
        return step;
    }
};

TEST_P(CakePopRoadTest, FromTheOrderToTheDisplayAndBackToTheHallByHand) {
    setFrameSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(orderAndShop(2));
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 2);

    auto* batter = arrive<NCP_PrepareMakingScene>("batter");
    ASSERT_NE(batter, nullptr);
    ASSERT_NO_FATAL_FAILURE(playBatter(batter));
    auto* mould = arrive<NCP_FillMaterialScene>("mould");
    ASSERT_NE(mould, nullptr);
    ASSERT_NO_FATAL_FAILURE(playMould(mould));
    auto* oven = arrive<NCP_BakeMaterialScene>("oven");
    ASSERT_NE(oven, nullptr);
    ASSERT_NO_FATAL_FAILURE(playOven(oven));
    auto* sauce = arrive<NCP_PrepareMakingJamScene>("sauce");
    ASSERT_NE(sauce, nullptr);
    ASSERT_NO_FATAL_FAILURE(playSauceMixing(sauce));
    auto* cooking = arrive<NCP_MakingJamScene>("cooking");
    ASSERT_NE(cooking, nullptr);
    ASSERT_NO_FATAL_FAILURE(playCooking(cooking));
    auto* dip = arrive<NCP_DipSauceScene>("dip");
    ASSERT_NE(dip, nullptr);
    ASSERT_NO_FATAL_FAILURE(watchDip(dip));

    auto* decorate = arrive<NCP_DecorateScene>("decorate");
    ASSERT_NE(decorate, nullptr);
    const engine::Point onPops = centreOf(decorate->getPopsSprite());
    ASSERT_NO_FATAL_FAILURE(decoratePops(decorate, onPops));
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(1);
    ASSERT_NO_FATAL_FAILURE(finishPops(decorate));
    EXPECT_EQ(coins(), 1000 + reward);

    auto* display = arrive<NCP_DisplayScene>("display");
    ASSERT_NE(display, nullptr);
    // The sprinkle is in the eating texture where it was pasted, and a bite there takes it.
    const engine::Point texel = display->getContentNode()->convertToNodeSpace(onPops);
    const engine::Surface& eaten = display->getEatTexture()->getTexture()->getSurface();
    const int x = static_cast<int>(texel.x), y = static_cast<int>(texel.y);
    EXPECT_GT(eaten.pixel(x, y).a, 0);
    ASSERT_NO_FATAL_FAILURE(eatAndLeave(display, onPops));
    EXPECT_EQ(eaten.pixel(x, y).a, 0) << "display: the bite took nothing";
    ASSERT_NE(arrive<CH_CakeHallScene>("hall"), nullptr);

    CH_CakeInfo* pop = QBUtilities::getCakeByIndex(1);
    std::map<std::string, int> uses;
    for (const auto& item : pop->materials->snapshot())
        if (auto* m = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[m->getKeyName()];
    EXPECT_EQ(coins(), 1000 + reward);
    EXPECT_TRUE(store().getBoolForKey(pop->getMakeKeyName().c_str(), false));
    for (const auto& [key, n] : uses) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 9 - n) << key;
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
}

// The same road with two more fingers playing at random on every step after the first before
// it is played (see RandomRoad.h); the decorate step is finished without a topping of its own.
TEST_P(CakePopRoadTest, WithTwoFingersAtRandomOnEveryStepTheRoadStillLeadsOn) {
    setFrameSize(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(orderAndShop(2));
    const std::vector<recipes_test::RoadStep> steps = {
        {[&] { return running<NCP_PrepareMakingScene>() != nullptr; },
         [&] { playBatter(running<NCP_PrepareMakingScene>()); }, false, false},
        {[&] { return running<NCP_FillMaterialScene>() != nullptr; },
         [&] { playMould(running<NCP_FillMaterialScene>()); }},
        {[&] { return running<NCP_BakeMaterialScene>() != nullptr; },
         [&] { playOven(running<NCP_BakeMaterialScene>()); }},
        {[&] { return running<NCP_PrepareMakingJamScene>() != nullptr; },
         [&] { playSauceMixing(running<NCP_PrepareMakingJamScene>()); }},
        {[&] { return running<NCP_MakingJamScene>() != nullptr; },
         [&] { playCooking(running<NCP_MakingJamScene>()); }},
        {[&] { return running<NCP_DipSauceScene>() != nullptr; }, [&] { watchDip(running<NCP_DipSauceScene>()); }},
        {[&] { return running<NCP_DecorateScene>() != nullptr; }, [&] { finishPops(running<NCP_DecorateScene>()); },
         true},
        {[&] { return running<NCP_DisplayScene>() != nullptr; }, nullptr},
    };
    walkWithRandomFingers(steps, 0xCA4E0000u + static_cast<unsigned>(GetParam().height));
    EXPECT_NE(running<NCP_DisplayScene>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, CakePopRoadTest,
                         ::testing::ValuesIn(recipes_test::kWindows), recipes_test::windowName);

}  // namespace
