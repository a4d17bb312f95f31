// Every batter cake of the catalogue from the customer's order to its display scene: the
// hall orders the cake of the player's level, the shop (materials already owned) leads into
// the line, each step is played as a child plays it, the display takes a bite and Done
// returns to the hall. A road that stops fails naming the cake type and the step.
#include "../cupcake/CupcakePlay.h"
#include "../donut/DonutPlay.h"
#include "../fruitcake/FruitCakePlay.h"
#include "../icecreamcake/IceCreamPlay.h"
#include "RandomRoad.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/DisplayScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"
#include "recipes/common/StepStandInScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_DisplayScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// One test parameter. The step names are plain strings that have to match what runningStep()
// returns and what playStep() looks up, so a renamed scene class has to be changed in the lists
// and in both methods.
struct Road {
    // Counted from 1, while QBUtilities::getCakeByIndex counts from 0: type 8 is looked up as
    // index 7.
    int cakeType;
    std::vector<std::string> steps;  // from the line's first step to its display scene
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Road.
// Without it, a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const Road& road, std::ostream* out) { *out << "cake type " << road.cakeType; }

// The step lists have to stay above kRoads: they are built at start-up in the order they are
// written, and kRoads copies them.
const std::vector<std::string> kCheesecakeRoad = {"CK_ChargingHandleScene", "CK_FillingMoldScene", "CK_BakeCakeScene",
                                                  "CK_OrnamentCakeScene", "DisplayScene"};

// The fruit cakes: the juicer first, except for the green-tea cake.
const std::vector<std::string> kJuiceCakeRoad = {"FR_MakeStrawberryJuicerScene", "FR_ChargingHandleScene",
                                                 "FR_FillingMoldScene", "CK_BakeCakeScene", "CK_OrnamentCakeScene",
                                                 "DisplayScene"};
// The juice road without its first step, so this cake type must never wait for the juicer.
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

// Every batter cake of the catalogue.
const Road kRoads[] = {
    {1, kCheesecakeRoad},    {3, kCupcakeRoad},       {4, kDonutRoad},         {8, kIceCreamCakeRoad},
    {9, kIceCreamCakeRoad},  {10, kIceCreamCakeRoad}, {11, kIceCreamCakeRoad}, {12, kJuiceCakeRoad},
    {13, kJuiceCakeRoad},    {14, kTeaCakeRoad},      {15, kJuiceCakeRoad},
};

// Joins the play helpers of all the lines in one fixture. Unqualified calls such as running() or
// input() compile only while the bases share one StepPlayTest, so a fixture added here has to
// inherit it virtually, as DecorateMovesTest does. WithParamInterface supplies GetParam(), which
// the play fixtures don't bring.
class EveryBatterCakeRoadTest : public recipes_test::CupcakePlayTest,
                                public recipes_test::DonutPlayTest,
                                public recipes_test::FruitCakePlayTest,
                                public recipes_test::IceCreamPlayTest,
                                public recipes_test::RandomRoadTest,
                                public ::testing::WithParamInterface<Road> {
protected:
    // The step the running scene is, by its class (or the stand-in's name); empty during a
    // transition.
    std::string runningStep() {
        // Asked first, so that a scene still coming in or going out is not taken for a step that
        // can be played.
        if (inTransition()) return "";
        if (auto* standIn = running<StepStandInScene>()) return "the stand-in of " + standIn->getStepName();
        // Derived classes have to be asked before their bases. An ice-cream display also answers
        // to DisplayScene; with these two lines swapped it would be reported as "DisplayScene" and
        // fail against the last entry of kIceCreamCakeRoad.
        if (running<IC_DisplayScene>()) return "IC_DisplayScene";
        if (running<DisplayScene>()) return "DisplayScene";
        if (running<CUPC_ChargingHandleScene>()) return "CUPC_ChargingHandleScene";
        if (running<CUPC_SelectCupScene>()) return "CUPC_SelectCupScene";
        if (running<CUPC_BakeCupcakeScene>()) return "CUPC_BakeCupcakeScene";
        // The cupcake, donut and ice-cream decorate steps are all CK_OrnamentCakeScene as well, so
        // their lines have to stay above that one.
        if (running<CUPC_OrnamentCakeScene>()) return "CUPC_OrnamentCakeScene";
        if (running<DT_ChargingHandleScene>()) return "DT_ChargingHandleScene";
        if (running<DT_RollingPinScene>()) return "DT_RollingPinScene";
        if (running<DT_MakeDonutShapeScene>()) return "DT_MakeDonutShapeScene";
        if (running<DT_FryDonutScene>()) return "DT_FryDonutScene";
        if (running<DT_OrnamentDonutScene>()) return "DT_OrnamentDonutScene";
        if (running<IC_ChargingHandleScene>()) return "IC_ChargingHandleScene";
        if (running<FR_MakeStrawberryJuicerScene>()) return "FR_MakeStrawberryJuicerScene";
        if (running<FR_ChargingHandleScene>()) return "FR_ChargingHandleScene";
        if (running<IC_OrnamentCakeScene>()) return "IC_OrnamentCakeScene";
        if (running<FR_FillingMoldScene>()) return "FR_FillingMoldScene";
        if (running<CK_ChargingHandleScene>()) return "CK_ChargingHandleScene";
        if (running<CK_FillingMoldScene>()) return "CK_FillingMoldScene";
        if (running<CK_BakeCakeScene>()) return "CK_BakeCakeScene";
        if (running<CK_OrnamentCakeScene>()) return "CK_OrnamentCakeScene";
        if (running<IC_FillingMoldScene>()) return "IC_FillingMoldScene";
        if (running<IC_BakedCakeScene>()) return "IC_BakedCakeScene";
        if (running<IC_FillingIceCreamScene>()) return "IC_FillingIceCreamScene";
        if (running<IC_ColdstoreScene>()) return "IC_ColdstoreScene";
        // Also the answer for scenes outside the lines, such as the hall; the walk below keeps
        // waiting when it gets this text.
        return "an unknown scene";
    }

    // Chooses the helper by name. A failed ASSERT in a helper only returns from that helper, so
    // the caller has to check HasFatalFailure() before going on. The display scenes have no entry,
    // because the walk stops before playing them.
    void playStep(const std::string& step) {
        if (step == "CUPC_ChargingHandleScene") return playCupcakeMixing();
        if (step == "CUPC_SelectCupScene") return playCupChooser(0, 1);
        if (step == "CUPC_BakeCupcakeScene") return playCupcakeOven();
        if (step == "CUPC_OrnamentCakeScene") return playCupcakeDecorate();
        if (step == "DT_ChargingHandleScene") return DonutPlayTest::playMixing();
        if (step == "DT_RollingPinScene") return playRolling();
        if (step == "DT_MakeDonutShapeScene") return playCutting();
        if (step == "DT_FryDonutScene") return playFrying();
        // The qualifier matters: a bare playDecorate() would call this fixture's own version,
        // which hides the donut's.
        if (step == "DT_OrnamentDonutScene") return DonutPlayTest::playDecorate();
        if (step == "IC_ChargingHandleScene") return playIceCreamMixing();
        if (step == "IC_OrnamentCakeScene") return playIceCreamDecorate();
        if (step == "FR_MakeStrawberryJuicerScene") return playJuicer();
        // The fruit cakes share this one scene class, so the helper needs the cake type to tell
        // them apart.
        if (step == "FR_ChargingHandleScene") return playFruitMixing(GetParam().cakeType);
        if (step == "FR_FillingMoldScene") return playMould<FR_FillingMoldScene>();
        if (step == "CK_ChargingHandleScene") return playCheesecakeMixing();
        if (step == "CK_FillingMoldScene") return playMould<CK_FillingMoldScene>();
        if (step == "CK_BakeCakeScene") return playOven();
        if (step == "CK_OrnamentCakeScene") return playDecorate();
        if (step == "IC_FillingMoldScene") return playIceCreamMould();
        if (step == "IC_BakedCakeScene") return playIceCreamOven();
        if (step == "IC_FillingIceCreamScene") return playIceCreamFilling();
        if (step == "IC_ColdstoreScene") return playIceCreamFreezer();
        FAIL() << "no way to play " << step;
    }

    // One press on the switch, Next once the juice is in the glass.
    void playJuicer() {
        auto* juicer = stepUntilRunning<FR_MakeStrawberryJuicerScene>(2);
        ASSERT_NE(juicer, nullptr) << "juicer: the step is not running";
        tapNode(juicer->getSwitchItem());
        ASSERT_TRUE(pressNext(juicer, 7)) << "juicer: no Next after the press";
    }

    // The bowl tilted into the mould, Next.
    template <class Mould>
    void playMould() {
        auto* mould = stepUntilRunning<Mould>(2);
        ASSERT_NE(mould, nullptr) << "mould: the step is not running";
        ASSERT_NO_FATAL_FAILURE(pourIntoMould(mould));
        // Puts the tilt back to the (0, 0, -1) that HostScriptReplayTest also starts from, so the
        // pour's tilt is not the last one reported when Next is pressed.
        input().tilt(0, 0, -1);
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";
    }

    void playCheesecakeMixing() {
        auto* mixing = stepUntilRunning<CK_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the step is not running";
        // Qualified because the donut fixture brings a playMixing() too.
        MixingPlayTest::playMixing(mixing);
    }

    // The knob turned to its end, Next.
    void playOven() {
        // The cheesecake and the fruit cakes bake in the same scene, so this one helper serves
        // both roads.
        auto* oven = stepUntilRunning<CK_BakeCakeScene>(2);
        ASSERT_NE(oven, nullptr) << "oven: the step is not running";
        turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30);
        ASSERT_TRUE(pressNext(oven, 3)) << "oven: no Next after baking";
    }

    // One of the two cupcakes onto the plate, then as every decorate step.
    void playCupcakeDecorate() {
        auto* decorate = stepUntilRunning<CUPC_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        // A cupcake has to be on the plate before the step can be decorated, so the landing is
        // waited for before Next is pressed in playDecorate().
        tapNode(testing_support::findByTag(decorate->getCupcakeMenu(), CUPC_OrnamentCakeScene::kSecondCupcakeTag));
        ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 1)) << "decorate: the cupcake never landed";
        playDecorate();
    }

    // Next at once, the reward counted, OK in the finish dialog.
    void playDecorate() {
        // Asks for the base class, which is why playCupcakeDecorate() can end here with a
        // CUPC_OrnamentCakeScene running.
        auto* decorate = stepUntilRunning<CK_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "decorate: the step is not running";
        ASSERT_NE(decorate->getNextItem(), nullptr) << "decorate: no Next";
        // Allows 5 seconds for the reward instead of the default 6. The call also waits out the
        // dialog's pop-in, so OK can be tapped straight after it.
        ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate, 5));
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    }
};

// Walks the road one step at a time: wait for a new scene, compare its name, play it. The name is
// checked before anything is tapped, so a wrong turn is reported where it happens and not as a
// failure inside some helper.
TEST_P(EveryBatterCakeRoadTest, FromTheOrderToTheDisplay) {
    const Road& road = GetParam();
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << "cake type " << road.cakeType << ": the road stops before its first step";

    std::vector<std::string> played;
    for (const std::string& expected : road.steps) {
        // The scene the last Next led to, once it has come in.
        const std::string left = played.empty() ? "" : played.back();
        std::string step;
        // The result of the wait is left unused on purpose of the check below: after a timeout
        // `step` still holds the last answer, either empty, the old step or an unknown scene, and
        // the ASSERT_EQ prints it.
        stepUntil(
            [&] {
                step = runningStep();
                // The step just played may still be running for some frames after its Next, so its
                // name does not count as an arrival. For the first step `left` is empty and any
                // known scene ends the wait.
                return !step.empty() && step != left && step != "an unknown scene";
            },
            3);
        ASSERT_EQ(step, expected) << "cake type " << road.cakeType << ": the road stops after "
                                  << (played.empty() ? std::string("the shop") : played.back());
        // Compares addresses, not text, so it is true for the last element alone. It works because
        // `road` and `expected` are references into the parameter, not copies.
        if (&expected == &road.steps.back()) break;
        playStep(step);
        ASSERT_FALSE(HasFatalFailure()) << "cake type " << road.cakeType << ": the road stops at " << step;
        played.push_back(step);
    }

    // Finds the ice-cream display too, since that is a DisplayScene, so the bite and Done below
    // serve every road.
    auto* display = running<DisplayScene>();
    ASSERT_NE(display, nullptr);
    // The make key is what the decorate step stores when its reward is paid, so this shows that
    // the road finished the cake and didn't merely reach the last scene.
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(road.cakeType - 1)->getMakeKeyName().c_str(), false))
        << "cake type " << road.cakeType << ": not marked made";
    input().tap({160, 200});
    tapNode(display->getDoneItem());
    ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr)
        << "cake type " << road.cakeType << ": Done on the display did not return to the hall";
}

// The same roads with two more fingers playing at random on every step before it is played
// (see RandomRoad.h).
TEST_P(EveryBatterCakeRoadTest, WithTwoFingersAtRandomOnEveryStepTheRoadStillLeadsOn) {
    const Road& road = GetParam();
    orderAndShop(road.cakeType);
    ASSERT_FALSE(HasFatalFailure()) << "cake type " << road.cakeType << ": the road stops before its first step";
    // Each entry pairs a test for "this step is running" with the way to play it. The lambdas copy
    // `name`, so they don't depend on the loop variable.
    std::vector<recipes_test::RoadStep> steps;
    for (const std::string& name : road.steps)
        steps.push_back({[this, name] { return runningStep() == name; }, [this, name] { playStep(name); }});
    // The seed is fixed for each cake type, for example 0x5EED000C for type 12, so a failing run
    // can be repeated with the same seed while the roads still differ from one another.
    walkWithRandomFingers(steps, 0x5EED0000u + static_cast<unsigned>(road.cakeType));
    EXPECT_NE(running<DisplayScene>(), nullptr) << "cake type " << road.cakeType;
}

INSTANTIATE_TEST_SUITE_P(BatterCakes, EveryBatterCakeRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. A second road for a cake type already in kRoads would
                             // therefore clash here.
                             return "type" + std::to_string(info.param.cakeType);
                         });

}  // namespace
