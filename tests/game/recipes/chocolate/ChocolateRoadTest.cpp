// Every chocolate cake from the hall's order through the shop to the oven's Next, by
// injected taps, drags, tilts and shakes only: the shop presets the cake's taste, the batter
// (a different tool order and input for each cake), the mould pour, the oven, and the
// melting step comes up with no sound of the earlier steps left playing.
#include "ChocolatePlay.h"

#include "foundation/GameSharedService.h"
#include "recipes/common/StepStandInScene.h"

#include <array>
#include <ostream>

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

class ChocolateRoadTest : public recipes_test::ChocolatePlayTest, public ::testing::WithParamInterface<ChocolateCake> {};

}  // namespace

TEST_P(ChocolateRoadTest, FromTheOrderToTheMeltingStep) {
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

    ASSERT_TRUE(stepUntil([&] { return !inTransition() && testing_support::holdsStep(runningRoot(), "Choc_SelectTasteToBoilScene"); }, 2))
        << "oven: Next did not lead to the melting step";
    EXPECT_TRUE(effectsLeftPlaying().empty()) << "after the oven";
    EXPECT_EQ(game->chocolateTaste, cake.taste);
}

INSTANTIATE_TEST_SUITE_P(EveryChocolateCake, ChocolateRoadTest, ::testing::ValuesIn(kCakes));
