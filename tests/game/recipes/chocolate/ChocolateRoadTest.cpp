// Every chocolate cake from the hall's order through the shop to the display scene and back
// to the hall, by injected taps, drags, tilts and shakes only: the shop presets the cake's
// taste, the batter (a different tool order and input for each cake), the mould pour, the
// oven, the melting, the glaze, a topping from a different tab for each cake, the reward;
// each step comes up with no sound of the earlier steps left playing. On the display a bite
// out of the cake leaves the plate whole; Done returns to the hall with the purse, the make
// key and the materials' counts in the store as the finished cake leaves them.
#include "ChocolateFinishPlay.h"
#include "ChocolatePlay.h"
#include "../common/RandomRoad.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/DisplayScene.h"

#include <array>
#include <map>
#include <ostream>
#include <string>

using recipes_test::ChocTool;

namespace {

struct ChocolateCake {
    int cakeType;
    int taste;
    std::array<ChocTool, 3> tools;
    bool byTouch;
};

void PrintTo(const ChocolateCake& cake, std::ostream* out) { *out << "cake type " << cake.cakeType; }

const ChocolateCake kCakes[] = {
    {16, 1, {ChocTool::Sugar, ChocTool::Vanilla, ChocTool::Water}, false},
    {17, 5, {ChocTool::Water, ChocTool::Sugar, ChocTool::Vanilla}, true},
    {18, 3, {ChocTool::Vanilla, ChocTool::Water, ChocTool::Sugar}, false},
    {19, 4, {ChocTool::Sugar, ChocTool::Water, ChocTool::Vanilla}, true},
    {20, 6, {ChocTool::Water, ChocTool::Vanilla, ChocTool::Sugar}, false},
};

class ChocolateRoadTest : public recipes_test::ChocolatePlayTest,
                          public recipes_test::ChocolateFinishPlayTest,
                          public recipes_test::RandomRoadTest,
                          public ::testing::WithParamInterface<ChocolateCake> {
protected:
    // How many units of each material key the cake's list uses.
    static std::map<std::string, int> usesOf(int cakeType) {
        std::map<std::string, int> uses;
        for (const auto& item : QBUtilities::getCakeByIndex(cakeType - 1)->materials->snapshot())
            if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[material->getKeyName()];
        return uses;
    }
};

}  // namespace

TEST_P(ChocolateRoadTest, FromTheOrderToTheDisplayAndBackToTheHall) {
    const ChocolateCake& cake = GetParam();
    ASSERT_NO_FATAL_FAILURE(orderAndShop(cake.cakeType));

    auto* batter = stepUntilRunning<Choc_MakeMixtureScene>(2);
    ASSERT_NE(batter, nullptr) << "shop: Next did not open the batter";
    GameSharedService* game = GameSharedService::getGameInstance();
    EXPECT_EQ(game->chocolateTaste, cake.taste);
    EXPECT_EQ(game->presetTaste, cake.taste);
    ASSERT_NO_FATAL_FAILURE(playBatter(batter, cake.tools, cake.byTouch));

    auto* pour = stepUntilRunning<Choc_PourChocolateMixtureScene>(2);
    ASSERT_NE(pour, nullptr) << "batter: Next did not lead to the mould pour";
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "after the batter";
    ASSERT_NO_FATAL_FAILURE(playPour(pour, cake.byTouch));

    auto* oven = stepUntilRunning<Choc_BakeChocolateMixtureScene>(2);
    ASSERT_NE(oven, nullptr) << "mould pour: Next did not lead to the oven";
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "after the mould pour";
    ASSERT_NO_FATAL_FAILURE(playOven(oven));

    auto* melting = stepUntilRunning<Choc_SelectTasteToBoilScene>(2);
    ASSERT_NE(melting, nullptr) << "oven: Next did not lead to the melting step";
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "after the oven";
    EXPECT_EQ(game->chocolateTaste, cake.taste);
    EXPECT_NE(testing_support::findByPicture(melting->getBottomLayer(),
                                             recipes_test::tastePicture("Chocolate/xz_qklt_%d.png", cake.taste)),
              nullptr);
    ASSERT_NO_FATAL_FAILURE(meltChocolate());

    auto* glaze = stepUntilRunning<Choc_PourChocolateJamOnCake>(2);
    ASSERT_NE(glaze, nullptr) << "melting: Next did not lead to the glaze";
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "after the melting";
    ASSERT_NO_FATAL_FAILURE(pourGlaze(!cake.byTouch));

    auto* decorate = stepUntilRunning<Choc_DecorateScene>(2);
    ASSERT_NE(decorate, nullptr) << "glaze: Next did not lead to the decorate step";
    EXPECT_NE(testing_support::findByPicture(decorate->getCoverSprite(),
                                             recipes_test::tastePicture("Chocolate/tj_jam_cover_%d.png", cake.taste)),
              nullptr);
    const int purse = coins();
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(cake.cakeType - 1);
    const int tab = (cake.cakeType - 16) % 4;
    const engine::Point topping(200, 190);
    ASSERT_NO_FATAL_FAILURE(decorateAndFinish(tab, topping));

    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display scene";
    EXPECT_EQ(coins(), purse + reward);
    CH_CakeInfo* info = QBUtilities::getCakeByIndex(cake.cakeType - 1);
    EXPECT_TRUE(store().getBoolForKey(info->getMakeKeyName().c_str(), false));
    for (const auto& [key, uses] : usesOf(cake.cakeType)) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 9 - uses) << key;

    engine::Sprite* plate = testing_support::findByPicture(display->getContentNode(), "Chocolate/tj_pz.png");
    ASSERT_NE(plate, nullptr) << "display: no plate";
    engine::RenderTexture* eaten = display->getEatTexture();
    for (engine::Point bite : {topping, engine::Point(110, 150)}) {
        EXPECT_GT(eaten->pixelAt(static_cast<int>(bite.x), static_cast<int>(bite.y)).a, 0) << "display: nothing at " << bite.x;
        input().tap(bite);
        EXPECT_EQ(eaten->pixelAt(static_cast<int>(bite.x), static_cast<int>(bite.y)).a, 0) << "display: the bite took nothing";
    }
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_EQ(plate->getOpacity(), 255);

    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    EXPECT_EQ(coins(), purse + reward);
    EXPECT_EQ(game->chocolateTaste, 0);
}

// The same road with two more fingers playing at random on every step after the batter (the
// line's first step) before it is played (see RandomRoad.h).
TEST_P(ChocolateRoadTest, WithTwoFingersAtRandomOnEveryStepTheRoadStillLeadsOn) {
    const ChocolateCake& cake = GetParam();
    ASSERT_NO_FATAL_FAILURE(orderAndShop(cake.cakeType));
    const std::vector<recipes_test::RoadStep> steps = {
        {[&] { return running<Choc_MakeMixtureScene>() != nullptr; },
         [&] { playBatter(running<Choc_MakeMixtureScene>(), cake.tools, cake.byTouch); }, false, false},
        {[&] { return running<Choc_PourChocolateMixtureScene>() != nullptr; },
         [&] { playPour(running<Choc_PourChocolateMixtureScene>(), cake.byTouch); }},
        {[&] { return running<Choc_BakeChocolateMixtureScene>() != nullptr; },
         [&] { playOven(running<Choc_BakeChocolateMixtureScene>()); }},
        {[&] { return running<Choc_SelectTasteToBoilScene>() != nullptr; }, [&] { meltChocolate(); }},
        {[&] { return running<Choc_PourChocolateJamOnCake>() != nullptr; }, [&] { pourGlaze(!cake.byTouch); }},
        {[&] { return running<Choc_DecorateScene>() != nullptr; },
         [&] { decorateAndFinish((cake.cakeType - 16) % 4, engine::Point(200, 190)); }},
        {[&] { return running<DisplayScene>() != nullptr; }, nullptr},
    };
    walkWithRandomFingers(steps, 0xC40C0000u + static_cast<unsigned>(cake.cakeType));
    EXPECT_NE(running<DisplayScene>(), nullptr) << "cake type " << cake.cakeType;
}

INSTANTIATE_TEST_SUITE_P(EveryChocolateCake, ChocolateRoadTest, ::testing::ValuesIn(kCakes));
