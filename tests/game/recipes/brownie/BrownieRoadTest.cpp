// Both brownies from the customer's order through the shop and the line's first five steps
// to the slicing step's Next, by injected touches and tilts only, on a 2:3 and a 9:16 window.
#include "../common/RandomRoad.h"
#include "BrowniePlay.h"

#include "recipes/common/StepStandInScene.h"

#include <ostream>
#include <string>

namespace {

struct Road {
    int cakeType;
    int taste;
    float windowHeight;
    const char* order;  // of egg, vanilla and sugar
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << "cake type " << road.cakeType << " at 320 x " << road.windowHeight;
}

const Road kRoads[] = {
    {5, 1, 480, "evs"},
    {6, 7, 480, "sve"},
    {5, 1, 568, "vse"},
    {6, 7, 568, "esv"},
};

class BrownieRoadTest : public recipes_test::BrowniePlayTest,
                        public recipes_test::RandomRoadTest,
                        public ::testing::WithParamInterface<Road> {};

TEST_P(BrownieRoadTest, FromTheOrderToTheDecorateStep) {
    const Road& road = GetParam();
    setFrameSize(320, road.windowHeight);
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << "the road stops before the melting step";
    ASSERT_NO_FATAL_FAILURE(playMelting());
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, road.taste);
    ASSERT_NO_FATAL_FAILURE(playBatter(road.order));
    ASSERT_NO_FATAL_FAILURE(playTin());
    ASSERT_NO_FATAL_FAILURE(playOven());
    ASSERT_NO_FATAL_FAILURE(playSlicing());
    auto* decorate = stepUntilRunning<StepStandInScene>(2);
    ASSERT_NE(decorate, nullptr) << "slicing: Next did not lead to the decorate step";
    EXPECT_EQ(decorate->getStepName(), "Br_DecorateScene");
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);
}

// The same road with two more fingers playing at random on every step after the first before
// it is played (see RandomRoad.h), up to the decorate step; the moves of the batter and
// the tin need them untouched.
TEST_P(BrownieRoadTest, WithTwoFingersAtRandomOnEveryStepTheRoadStillLeadsOn) {
    const Road& road = GetParam();
    setFrameSize(320, road.windowHeight);
    ASSERT_NO_FATAL_FAILURE(orderAndShop(road.cakeType));
    const std::vector<recipes_test::RoadStep> steps = {
        {[&] { return running<Melting>() != nullptr; }, [&] { playMelting(); }, false, false},
        {[&] { return running<Batter>() != nullptr; }, [&] { playBatter(road.order); }, false, false},
        {[&] { return running<Tin>() != nullptr; }, [&] { playTin(); }, false, false},
        {[&] { return running<Oven>() != nullptr; }, [&] { playOven(); }},
        {[&] { return running<Slicing>() != nullptr; }, [&] { playSlicing(); }},
        {[&] { return testing_support::holdsStep(runningRoot(), "Br_DecorateScene"); }, nullptr},
    };
    walkWithRandomFingers(steps, 0xB4000000u + static_cast<unsigned>(road.cakeType * 1000 + road.windowHeight));
    EXPECT_TRUE(testing_support::holdsStep(runningRoot(), "Br_DecorateScene"));
}

INSTANTIATE_TEST_SUITE_P(Brownies, BrownieRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "type" + std::to_string(info.param.cakeType) + "_height" +
                                    std::to_string(static_cast<int>(info.param.windowHeight));
                         });

}  // namespace
