// The test menu: every button's text, cake type, presets, slide and first scene.
#include "PlayTest.h"
#include "RandomFingers.h"

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBLanguages.h"
#include "hall/CS_BloodTestScene.h"
#include "hall/StartScene.h"
#include "jni/EngineHost.h"
#include "recipes/cheesecake/CK_SelectCakeScene.h"

#include <string>

namespace {

using testing_support::findNode;
using testing_support::holdsStep;

class TestMenuTest : public testing_support::PlayTest {};

TEST_F(TestMenuTest, EveryButtonEntersItsLineWithItsPresets) {
    // A marker outside the presets in the table, which run from 1 to 7. A field still at 99 after
    // the tap was not written by the button.
    constexpr int kUntouched = 99;
    struct Case {
        int tag;
        // Compared character by character and also used to look up the translation, so the
        // trailing blanks in some keys matter.
        const char* key;
        const char* firstScene;
        // The values expected after the tap; kUntouched means that the button must leave that
        // field alone.
        int brownieTaste, presetTaste, chocolateTaste;
    } cases[] = {
        {5000, "CheeseCake", "CK_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {5001, "PopCake ", "NCP_PrepareMakingScene", kUntouched, kUntouched, kUntouched},
        {5002, "CupCake ", "CUPC_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {5003, "Donut ", "DT_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {5004, "Brownie ", "Br_SelectTasteToBoilScene", 1, kUntouched, kUntouched},
        {5005, "BrownieChipsCake ", "Br_SelectTasteToBoilScene", 7, kUntouched, kUntouched},
        {5006, "FrozenYogurt ", "HeatMilkScene", kUntouched, kUntouched, kUntouched},
        {5007, "StrawberryIceCreamCake", "IC_ChargingHandleScene", kUntouched, 1, kUntouched},
        {5008, "VanillaIceCreamCake", "IC_ChargingHandleScene", kUntouched, 2, kUntouched},
        {5009, "MangoIceCreamCake", "IC_ChargingHandleScene", kUntouched, 3, kUntouched},
        {5010, "ChocolateIceCreamCake", "IC_ChargingHandleScene", kUntouched, 6, kUntouched},
        {5011, "StrawberryCake", "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {5012, "OrangeCake", "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {5013, "Matcha cake", "FR_ChargingHandleScene", kUntouched, kUntouched, kUntouched},
        {5014, "Mango Cake", "FR_MakeStrawberryJuicerScene", kUntouched, kUntouched, kUntouched},
        {5015, "DarkChocolateCake ", "Choc_MakeMixtureScene", kUntouched, 1, 1},
        {5016, "StrawberryChocolateCake", "Choc_MakeMixtureScene", kUntouched, 5, 5},
        {5017, "OrangeChocolateCake", "Choc_MakeMixtureScene", kUntouched, 3, 3},
        {5018, "MilkChocolateCake", "Choc_MakeMixtureScene", kUntouched, 4, 4},
        {5019, "WhiteChocolateCake", "Choc_MakeMixtureScene", kUntouched, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        startOver();
        GameSharedService* game = GameSharedService::getGameInstance();
        // Set before the menu runs, so that any value other than 99 found later was written after
        // this point.
        game->brownieTaste = game->presetTaste = game->chocolateTaste = kUntouched;
        runScene(StartScene::scene());
        auto* menu = running<StartScene>();
        ASSERT_NE(menu, nullptr);
        // Items are indexed from 0 while tags start at 5000: tag 5007 is item 7.
        engine::MenuItemImage* item = menu->getItem(c.tag - 5000);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), c.tag);
        EXPECT_STREQ(StartScene::keyForTag(c.tag), c.key);
        auto* label = findNode<engine::Label>(item);
        ASSERT_NE(label, nullptr);
        // The button shows the text in the current language, so the expectation is looked up from
        // the key rather than written out.
        EXPECT_EQ(label->getString(), QBSupports::QBLanguages::curLanguages()->valueForString(c.key));
        EXPECT_EQ(label->getFontName(), "Aria");
        EXPECT_EQ(label->getColor(), (engine::Color3B{104, 81, 51}));

        tapNode(item);
        // Cake types count from 1: tag 5000 gives 1 and tag 5019 gives 20.
        const int cakeType = c.tag - 5000 + 1;
        // Checked before any further step, because the first scene may already rely on the type
        // and presets when it is built.
        EXPECT_EQ(game->cakeType, cakeType);
        EXPECT_EQ(game->brownieTaste, c.brownieTaste);
        EXPECT_EQ(game->presetTaste, c.presetTaste);
        EXPECT_EQ(game->chocolateTaste, c.chocolateTaste);
        // The slide starts at once: 0.5 s for the cheesecake, 0.3 s for the others.
        step();
        EXPECT_TRUE(inTransition());
        // Stops 0.1 s short of the expected end, at 0.4 of 0.5 s or 0.2 of 0.3 s, to show that the
        // slide is not too short. The wait below then allows 0.2 s for it to finish, which limits
        // it from above.
        stepSeconds(cakeType == 1 ? 0.4 : 0.2);
        EXPECT_TRUE(inTransition());
        ASSERT_TRUE(stepUntil([&] { return !inTransition(); }, 0.2));
        EXPECT_TRUE(holdsStep(runningRoot(), c.firstScene)) << "expected " << c.firstScene;
    }
}

// Every line's first step as the test menu enters it, with two fingers at random on it (and
// on the steps they lead to): after every event the director keeps a scene and the purse
// drops only by a purchase; afterwards what the fingers opened over the step closes again,
// unless they led on from it.
TEST_F(TestMenuTest, WithTwoFingersAtRandomOnEveryLinesFirstStepEachStillLeadsOn) {
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        startOver();
        // Set after startOver() and before the menu opens, so every button is tried with the same
        // purse and level.
        setPlayer(200, 20);
        runScene(StartScene::scene());
        auto* menu = running<StartScene>();
        ASSERT_NE(menu, nullptr);
        tapNode(menu->getItem(i));
        // Both conditions are needed: before the slide begins there is no transition either, but
        // the menu is still running.
        ASSERT_TRUE(stepUntil([&] { return !inTransition() && !running<StartScene>(); }, 2));
        // The strong reference keeps the first scene alive even if the fingers lead on and the
        // director drops it; closeWhatCovers() is still given its pointer afterwards.
        engine::RefPtr<engine::Scene> first(runningScene());
        // The seed depends only on the button's index, so a failure at one button can be repeated
        // with the same finger movements.
        testing_support::RandomFingers fingers(input(), [this](int frames) { step(frames); },
                                               0x7E570000u + static_cast<unsigned>(i));
        // A fatal assertion inside a helper ends only that helper, so the wrapper is needed to end
        // this test as well.
        ASSERT_NO_FATAL_FAILURE(fingers.play(120));
        ASSERT_NO_FATAL_FAILURE(fingers.closeWhatCovers(first.get()));
        EXPECT_GE(director().getSceneCount(), 1u);
    }
}

TEST_F(TestMenuTest, TheButtonsStandInTwoColumnsOfTen) {
    runScene(StartScene::scene());
    auto* menu = running<StartScene>();
    ASSERT_NE(menu, nullptr);
    // The tags just outside 5000 to 5019 have no key and must give null.
    EXPECT_EQ(StartScene::keyForTag(4999), nullptr);
    EXPECT_EQ(StartScene::keyForTag(5020), nullptr);
    for (int i = 0; i < StartScene::kItemCount; ++i) {
        SCOPED_TRACE(i);
        const engine::Point centre = centreOf(menu->getItem(i));
        // Items 0 to 9 form the left column, centred at 0.27 x 320 = 86.4, and the rest the right
        // one, at 233.6.
        const float column = i < 10 ? 0.27f : 0.73f;
        EXPECT_NEAR(centre.x, column * 320, 0.5f);
        // The top item of a column has none above it; for i = 10 the previous item is the bottom
        // of the other column.
        if (i % 10 != 0) {
            // Top to bottom, 4 points apart.
            const engine::Point above = centreOf(menu->getItem(i - 1));
            // y grows upwards, so the upper item has the larger value. Centres of equal items lie
            // one height plus the gap of 4 apart.
            EXPECT_NEAR(above.y - centre.y, menu->getItem(i)->getContentSize().height + 4, 0.5f);
        }
    }
    // The columns are centred on half the height.
    EXPECT_NEAR((centreOf(menu->getItem(0)).y + centreOf(menu->getItem(9)).y) / 2, 240, 0.5f);
}

// Whatever state the director is in, the menu must end up as the only scene, without a transition.
TEST_F(TestMenuTest, TheHostCanStartOnTheMenu) {
    struct Case {
        const char* name;
        bool launchScene;  // a scene run before, as the launch does
        // Without this frame the launch scene has been handed to the director but not yet stepped,
        // so the switch has to cope with a scene that is still waiting.
        bool frameBetween;  // a frame drawn between the launch and the switch
    } cases[] = {
        {"no scene yet", false, false},
        {"right after the launch, before its first frame", true, false},
        {"after the launch's first frame", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.launchScene) director().runWithScene(engine::Scene::create());
        if (c.frameBetween) step();
        EngineHost::instance().showTestMenu();
        step();
        EXPECT_NE(running<StartScene>(), nullptr);
        EXPECT_FALSE(inTransition());
        // One scene on the stack shows that the menu took the launch scene's place instead of
        // being pushed on top of it.
        EXPECT_EQ(director().getSceneCount(), 1u);
    }
}

// The screens no screen of the game opens are reached by starting the host on them.
TEST_F(TestMenuTest, TheHostCanStartOnTheMicroscopeAndTheCakeChooser) {
    startOver();
    director().runWithScene(engine::Scene::create());
    step();
    EngineHost::instance().showStartScreen(EngineHost::StartScreen::Microscope);
    step();
    EXPECT_NE(running<CS_BloodTestScene>(), nullptr);
    // Asked for while the microscope is running, so this also covers switching from one start
    // screen to another; the final count of 1 shows that neither switch left a scene underneath.
    EngineHost::instance().showStartScreen(EngineHost::StartScreen::CakeChooser);
    step();
    EXPECT_NE(running<CK_SelectCakeScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

}  // namespace
