// Every cake of the catalogue, 1 to 20, from the customer's order to its display scene and
// back: the hall orders the cake of the player's level, the shop (materials already owned)
// leads into the line, each step is played as a child plays it, decorating ends with the
// reward and OK, the display takes a touch and Done returns to the hall; on the way the
// purse, the made-cake key and the material counts in the store are checked. A road that
// stops fails naming the cake type and the step (and the helper's message the action).
// A program of its own so that it runs beside the line tests rather than after them.
#include "../brownie/BrowniePlay.h"
#include "../cakepop/PopDecoratePlay.h"
#include "../cakepop/PopMakingPlay.h"
#include "../chocolate/ChocolateFinishPlay.h"
#include "../chocolate/ChocolatePlay.h"
#include "../common/RandomRoad.h"
#include "../cupcake/CupcakePlay.h"
#include "../donut/DonutPlay.h"
#include "../fruitcake/FruitCakePlay.h"
#include "../icecreamcake/IceCreamPlay.h"
#include "../yogurt/YogurtPlay.h"

#include "engine/ui/Menu.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/QBUtilities.h"
#include "hall/DisplayScene.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Road {
    int cakeType;
    // The screens from the line's first step to the display scene, by class name.
    std::vector<std::string> steps;
};

void PrintTo(const Road& road, std::ostream* out) { *out << "cake type " << road.cakeType; }

const std::vector<std::string> kCheesecakeRoad = {"CK_ChargingHandleScene", "CK_FillingMoldScene", "CK_BakeCakeScene",
                                                  "CK_OrnamentCakeScene", "DisplayScene"};

// The fruit cakes: the juicer first, except for the green-tea cake.
const std::vector<std::string> kJuiceCakeRoad = {"FR_MakeStrawberryJuicerScene", "FR_ChargingHandleScene",
                                                 "FR_FillingMoldScene", "CK_BakeCakeScene", "CK_OrnamentCakeScene",
                                                 "DisplayScene"};
const std::vector<std::string> kTeaCakeRoad = {"FR_ChargingHandleScene", "FR_FillingMoldScene", "CK_BakeCakeScene",
                                               "CK_OrnamentCakeScene", "DisplayScene"};

const std::vector<std::string> kCupcakeRoad = {"CUPC_ChargingHandleScene", "CUPC_SelectCupScene",
                                               "CUPC_BakeCupcakeScene", "CUPC_OrnamentCakeScene", "DisplayScene"};

// The ice-cream cakes: their own mould, oven, filling, freezer, decorate and display steps.
const std::vector<std::string> kIceCreamCakeRoad = {"IC_ChargingHandleScene", "IC_FillingMoldScene",
                                                    "IC_BakedCakeScene",      "IC_FillingIceCreamScene",
                                                    "IC_ColdstoreScene",      "IC_OrnamentCakeScene",
                                                    "IC_DisplayScene"};

// The donut: rolled, cut and fried instead of moulded and baked.
const std::vector<std::string> kDonutRoad = {"DT_ChargingHandleScene", "DT_RollingPinScene", "DT_MakeDonutShapeScene",
                                             "DT_FryDonutScene", "DT_OrnamentDonutScene", "DisplayScene"};

const std::vector<std::string> kCakePopRoad = {"NCP_PrepareMakingScene", "NCP_FillMaterialScene",
                                               "NCP_BakeMaterialScene",  "NCP_PrepareMakingJamScene",
                                               "NCP_MakingJamScene",     "NCP_DipSauceScene",
                                               "NCP_DecorateScene",      "NCP_DisplayScene"};

const std::vector<std::string> kBrownieRoad = {"Br_SelectTasteToBoilScene",    "Br_MakeMixtureScene",
                                               "Br_FillContainerWithJamScene", "Br_BakeBrowniesScene",
                                               "Br_SliceBrowniesScene",        "Br_DecorateScene",
                                               "Br_DisplayScene"};

const std::vector<std::string> kYogurtRoad = {"HeatMilkScene",        "MakeMixtureScene", "MakeYogurtMaterialScene",
                                              "MakeYogurtSolidScene", "DecorateScene",    "DisplayScene"};

const std::vector<std::string> kChocolateRoad = {"Choc_MakeMixtureScene",          "Choc_PourChocolateMixtureScene",
                                                 "Choc_BakeChocolateMixtureScene", "Choc_SelectTasteToBoilScene",
                                                 "Choc_PourChocolateJamOnCake",    "Choc_DecorateScene",
                                                 "DisplayScene"};

const Road kRoads[] = {
    {1, kCheesecakeRoad},     {2, kCakePopRoad},       {3, kCupcakeRoad},       {4, kDonutRoad},
    {5, kBrownieRoad},        {6, kBrownieRoad},       {7, kYogurtRoad},        {8, kIceCreamCakeRoad},
    {9, kIceCreamCakeRoad},   {10, kIceCreamCakeRoad}, {11, kIceCreamCakeRoad}, {12, kJuiceCakeRoad},
    {13, kJuiceCakeRoad},     {14, kTeaCakeRoad},      {15, kJuiceCakeRoad},    {16, kChocolateRoad},
    {17, kChocolateRoad},     {18, kChocolateRoad},    {19, kChocolateRoad},    {20, kChocolateRoad},
};

// The batter cakes, whose steps the random fingers can play on from any stage.
const Road kBatterRoads[] = {
    {1, kCheesecakeRoad},    {3, kCupcakeRoad},       {4, kDonutRoad},         {8, kIceCreamCakeRoad},
    {9, kIceCreamCakeRoad},  {10, kIceCreamCakeRoad}, {11, kIceCreamCakeRoad}, {12, kJuiceCakeRoad},
    {13, kJuiceCakeRoad},    {14, kTeaCakeRoad},      {15, kJuiceCakeRoad},
};

std::string roadName(const ::testing::TestParamInfo<Road>& info) { return "type" + std::to_string(info.param.cakeType); }

class EveryCakeRoadTest : public recipes_test::CupcakePlayTest,
                          public recipes_test::DonutPlayTest,
                          public recipes_test::FruitCakePlayTest,
                          public recipes_test::IceCreamPlayTest,
                          public recipes_test::PopMakingMovesTest,
                          public recipes_test::PopDecorateMovesTest,
                          public recipes_test::BrowniePlayTest,
                          public recipes_test::YogurtPlayTest,
                          public recipes_test::ChocolatePlayTest,
                          public recipes_test::ChocolateFinishPlayTest,
                          public recipes_test::RandomRoadTest,
                          public ::testing::WithParamInterface<Road> {
protected:
    // The screen running now, by class name; empty during a transition.
    std::string runningStep() { return inTransition() ? "" : testing_support::screenName(runningRoot()); }

    // Units of each material key the cake's list uses.
    static std::map<std::string, int> usesOf(int cakeType) {
        std::map<std::string, int> uses;
        for (const auto& item : QBUtilities::getCakeByIndex(cakeType - 1)->materials->snapshot())
            if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get())) ++uses[material->getKeyName()];
        return uses;
    }

    void playStep(const std::string& step) {
        const int cakeType = GetParam().cakeType;
        if (step == "CK_ChargingHandleScene") return CheesecakePlayTest::playMixing();
        if (step == "CK_FillingMoldScene") return playMould<CK_FillingMoldScene>();
        if (step == "CK_BakeCakeScene") return CheesecakePlayTest::playOven();
        if (step == "CK_OrnamentCakeScene") return playDecorate();
        if (step == "FR_MakeStrawberryJuicerScene") return playJuicer();
        if (step == "FR_ChargingHandleScene") return playFruitMixing(cakeType);
        if (step == "FR_FillingMoldScene") return playMould<FR_FillingMoldScene>();
        if (step == "CUPC_ChargingHandleScene") return playCupcakeMixing();
        if (step == "CUPC_SelectCupScene") return playCupChooser(0, 1);
        if (step == "CUPC_BakeCupcakeScene") return playCupcakeOven();
        if (step == "CUPC_OrnamentCakeScene") return playCupcakeDecorate();
        if (step == "DT_ChargingHandleScene") return DonutPlayTest::playMixing();
        if (step == "DT_RollingPinScene") return playRolling();
        if (step == "DT_MakeDonutShapeScene") return playCutting();
        if (step == "DT_FryDonutScene") return playFrying();
        if (step == "DT_OrnamentDonutScene") return DonutPlayTest::playDecorate();
        if (step == "IC_ChargingHandleScene") return playIceCreamMixing();
        if (step == "IC_FillingMoldScene") return playIceCreamMould();
        if (step == "IC_BakedCakeScene") return playIceCreamOven();
        if (step == "IC_FillingIceCreamScene") return playIceCreamFilling();
        if (step == "IC_ColdstoreScene") return playIceCreamFreezer();
        if (step == "IC_OrnamentCakeScene") return playIceCreamDecorate();
        if (step == "NCP_PrepareMakingScene") return PopMakingMovesTest::playBatter(running<NCP_PrepareMakingScene>());
        if (step == "NCP_FillMaterialScene") return PopMakingMovesTest::playMould(running<NCP_FillMaterialScene>());
        if (step == "NCP_BakeMaterialScene") return PopMakingMovesTest::playOven(running<NCP_BakeMaterialScene>());
        if (step == "NCP_PrepareMakingJamScene") return playSauceMixing(running<NCP_PrepareMakingJamScene>());
        if (step == "NCP_MakingJamScene") return playCooking(running<NCP_MakingJamScene>());
        if (step == "NCP_DipSauceScene") return watchDip(running<NCP_DipSauceScene>());
        if (step == "NCP_DecorateScene") return playPopDecorate();
        if (step == "Br_SelectTasteToBoilScene") return playMelting();
        if (step == "Br_MakeMixtureScene") return BrowniePlayTest::playBatter();
        if (step == "Br_FillContainerWithJamScene") return playTin();
        if (step == "Br_BakeBrowniesScene") return BrowniePlayTest::playOven();
        if (step == "Br_SliceBrowniesScene") return playSlicing();
        if (step == "Br_DecorateScene") return BrowniePlayTest::playDecorate();
        if (step == "HeatMilkScene") return playHeatMilk();
        if (step == "MakeMixtureScene") return playMixture();
        if (step == "MakeYogurtMaterialScene") return playMachine();
        if (step == "MakeYogurtSolidScene") return playDispensing();
        if (step == "DecorateScene") return YogurtPlayTest::playDecorate();
        if (step == "Choc_MakeMixtureScene") return ChocolatePlayTest::playBatter(running<Choc_MakeMixtureScene>());
        if (step == "Choc_PourChocolateMixtureScene") return playPour(running<Choc_PourChocolateMixtureScene>());
        if (step == "Choc_BakeChocolateMixtureScene")
            return ChocolatePlayTest::playOven(running<Choc_BakeChocolateMixtureScene>());
        if (step == "Choc_SelectTasteToBoilScene") return meltChocolate();
        if (step == "Choc_PourChocolateJamOnCake") return pourGlaze();
        if (step == "Choc_DecorateScene") return decorateAndFinish((cakeType - 16) % 4, engine::Point(200, 190));
        FAIL() << "no way to play " << step;
    }

    // One press on the switch, Next once the juice is in the glass.
    void playJuicer() {
        auto* juicer = stepUntilRunning<FR_MakeStrawberryJuicerScene>(2);
        ASSERT_NE(juicer, nullptr) << "juicer: the step is not running";
        tapNode(juicer->getSwitchItem());
        ASSERT_TRUE(pressNext(juicer, 7)) << "juicer: no Next after the press";
    }

    // The bowl tilted into the mould, the phone laid flat, Next.
    template <class Mould>
    void playMould() {
        auto* mould = stepUntilRunning<Mould>(2);
        ASSERT_NE(mould, nullptr) << "mould: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pourIntoMould(mould));
        input().tilt(0, 0, -1);
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";
    }

    // One of the two cupcakes onto the plate, then as every decorate step.
    void playCupcakeDecorate() {
        auto* decorate = stepUntilRunning<CUPC_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        tapNode(testing_support::findByTag(decorate->getCupcakeMenu(), CUPC_OrnamentCakeScene::kSecondCupcakeTag));
        ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 1)) << "decorate: the cupcake never landed";
        playDecorate();
    }

    // Next at once, the reward counted, OK in the finish dialog.
    void playDecorate() {
        auto* decorate = stepUntilRunning<CK_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        ASSERT_NE(decorate->getNextItem(), nullptr) << "decorate: no Next";
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate, 5));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }

    // A sprinkle pasted on the pops, then Next, the reward and OK.
    void playPopDecorate() {
        auto* decorate = stepUntilRunning<NCP_DecorateScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        ASSERT_NO_FATAL_FAILURE(decoratePops(decorate, centreOf(decorate->getPopsSprite())));
        ASSERT_NO_FATAL_FAILURE(finishPops(decorate));
    }
};

TEST_P(EveryCakeRoadTest, FromTheOrderToTheDisplayAndBackToTheHall) {
    const Road& road = GetParam();
    const std::string cake = "cake type " + std::to_string(road.cakeType);
    SCOPED_TRACE(cake);
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << cake << ": the road stops before its first step";
    const int purse = coins();

    std::string left = "CH_PrepareMaterialScene";  // the screen the last Next left
    for (const std::string& expected : road.steps) {
        std::string step;
        stepUntil(
            [&] {
                step = runningStep();
                return !step.empty() && step != left;
            },
            3);
        ASSERT_EQ(step, expected) << cake << ": the road stops after " << left;
        if (&expected == &road.steps.back()) break;
        SCOPED_TRACE("at " + step);
        playStep(step);
        ASSERT_FALSE(HasFatalFailure()) << cake << ": the road stops at " << step;
        left = step;
    }

    auto* display = running<DisplayScene>();
    ASSERT_NE(display, nullptr) << cake << ": the road ends at " << road.steps.back() << ", not a display scene";
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(road.cakeType - 1);
    EXPECT_GT(reward, 0) << cake;
    EXPECT_EQ(coins(), purse + reward) << cake << ": the reward";
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(road.cakeType - 1)->getMakeKeyName().c_str(), false))
        << cake << ": not marked made";
    // orderAndShop owns 9 of each material; every use in the cake's list takes one.
    const std::map<std::string, int> uses = usesOf(road.cakeType);
    EXPECT_FALSE(uses.empty()) << cake;
    for (const auto& [key, n] : uses) EXPECT_EQ(store().getIntegerForKey(key.c_str(), -1), 9 - n) << cake << ": " << key;

    input().tap({160, 200});
    tapNode(display->getDoneItem());
    ASSERT_TRUE(stepUntil([&] { return runningStep() == "CH_CakeHallScene"; }, 2))
        << cake << ": Done on " << road.steps.back() << " did not return to the hall but to " << runningStep();
    EXPECT_EQ(coins(), purse + reward) << cake << ": the purse changed on the way back";
}

INSTANTIATE_TEST_SUITE_P(EveryCake, EveryCakeRoadTest, ::testing::ValuesIn(kRoads), roadName);

// The batter roads with two more fingers playing at random on every step before it is played
// (see RandomRoad.h).
class EveryBatterCakeWithFingersTest : public EveryCakeRoadTest {};

TEST_P(EveryBatterCakeWithFingersTest, TheRoadStillLeadsOn) {
    const Road& road = GetParam();
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << "cake type " << road.cakeType << ": the road stops before its first step";
    std::vector<recipes_test::RoadStep> steps;
    for (const std::string& name : road.steps)
        steps.push_back({[this, name] { return runningStep() == name; }, [this, name] { playStep(name); }});
    walkWithRandomFingers(steps, 0x5EED0000u + static_cast<unsigned>(road.cakeType));
    EXPECT_NE(running<DisplayScene>(), nullptr) << "cake type " << road.cakeType;
}

INSTANTIATE_TEST_SUITE_P(BatterCakes, EveryBatterCakeWithFingersTest, ::testing::ValuesIn(kBatterRoads), roadName);

}  // namespace
