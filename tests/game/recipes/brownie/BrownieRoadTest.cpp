// Both brownies from the customer's order through the shop, every step of the line,
// decorating and the reward to the display scene and back to the hall, by injected touches
// and tilts only, on a 2:3 and a 9:16 window; then the purse, the made key and the
// materials used up. The same road with random fingers runs to the decorate step.
#include "../common/RandomRoad.h"
#include "BrowniePlay.h"

#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"

#include <map>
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

TEST_P(BrownieRoadTest, FromTheOrderToTheDisplayAndBackByHand) {
    const Road& road = GetParam();
    setFrameSize(320, road.windowHeight);
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << "the road stops before the melting step";
    const int purse = coins();
    ASSERT_NO_FATAL_FAILURE(playMelting());
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, road.taste);
    ASSERT_NO_FATAL_FAILURE(playBatter(road.order));
    ASSERT_NO_FATAL_FAILURE(playTin());
    ASSERT_NO_FATAL_FAILURE(playOven());
    ASSERT_NO_FATAL_FAILURE(playSlicing());
    ASSERT_NO_FATAL_FAILURE(playDecorate());
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // the line's first step only

    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(road.cakeType - 1);
    EXPECT_EQ(coins(), purse + QBUtilities::getMaterialsNeedCoinsByCakeIndex(road.cakeType - 1));
    EXPECT_TRUE(store().getBoolForKey(cake->getMakeKeyName().c_str(), false));
    // orderAndShop owns 9 of each material; every use in the list takes one.
    std::map<std::string, int> uses;
    for (const auto& item : cake->materials->snapshot())
        if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[material->getKeyName()];
    ASSERT_FALSE(uses.empty());
    for (const auto& [key, n] : uses) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 9 - n) << key;

    ASSERT_NO_FATAL_FAILURE(playDisplay());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, 0);
    EXPECT_EQ(GameSharedService::getGameInstance()->cakeType, 1);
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
