// The step bases under a second finger and under a pushed scene: a tab, Undo or the gift
// button held across Next and lifted after it, the mini-game hub visited during the reward
// count, a process ended at any frame between Next and OK, and a looping sound after a
// visit to the hub.
#include "DecoratePlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/QBScrollView.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/DisplayScene.h"
#include "recipes/cakepop/NCP_DecorateScene.h"
#include "minigames/MiniGameMainPage.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include <map>
#include <string>

using testing_support::findNode;

namespace {

using Stage = CK_OrnamentCakeScene::Stage;

// Drives the decorate step through its base class. `decorate` is set by open() or by the test
// itself, and has to be set again after each startOver(), which is followed by a new scene.
class HeldAndCoveredStepTest : public recipes_test::DecoratePlayTest<CK_OrnamentCakeScene> {
protected:
    // Starts the cheesecake's step with 100 coins, the sum the purse checks count from. The cake
    // type is set before the scene is made, because cake() and the step's reward depend on it.
    void open() {
        setPlayer(100, 1);
        GameSharedService::getGameInstance()->cakeType = 1;
        runScene(CK_OrnamentCakeScene::scene());
        decorate = running<CK_OrnamentCakeScene>();
        ASSERT_NE(decorate, nullptr);
    }
    // Finger 1 held on `node`, Next tapped with finger 0, then finger 1 lifted where it was.
    void holdAcrossNext(const engine::Node* node) {
        // The point is taken once, before Next, so the finger lifts exactly where it went down
        // even if the node has moved or gone by then. The steps between the events give each of
        // them a frame of its own.
        const engine::Point held = centreOf(node);
        input().touchDown(held, 1);
        step();
        tapNode(decorate->getNextItem());
        step();
        input().touchUp(held, 1);
        step();
    }
    // Index 0 is cake type 1, so this holds only for the cake that open() sets.
    int reward() { return QBUtilities::getMaterialsNeedCoinsByCakeIndex(0); }
    // Frames until the decorate step reaches Finished, OK pressed, the display scene up.
    void finishAndHandOver() {
        // Expects Next to have been pressed already; this only waits for the count to end.
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == Stage::Finished; }, 6))
            << "the reward wait never ended";
        // The dialog's pop-in, as in finishDecorating(); OK is tapped where it stands after it.
        stepSeconds(0.3);
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
        EXPECT_NE(stepUntilRunning<DisplayScene>(2), nullptr) << "OK did not hand the cake over";
    }
};

TEST_F(HeldAndCoveredStepTest, ATabOrUndoHeldAcrossNextDoesNothingAndOkStillHandsOver) {
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "Undo" : "a tab");
        startOver();
        ASSERT_NO_FATAL_FAILURE(open());
        pick(2, 1);  // a jam: Undo shows, and there is a cake to wipe
        // The stroke runs from x 110 to 140 at y 190, and the cake is read at its middle, (125,
        // 190), so the sample lies on the jam.
        input().drag({110, 190}, {140, 190}, 12);
        const recipes_test::Rgb before = shownAt({125, 190});
        const engine::Node* held =
            undo ? decorate->getUndoMenu()->getChildren().front().get() : tab(3);
        ASSERT_TRUE(decorate->getUndoMenu()->isVisible());
        holdAcrossNext(held);
        // The count must still be running after the finger lifts: the late release neither ended
        // it nor sent the step back to decorating.
        EXPECT_EQ(decorate->getStage(), Stage::Rewarding);
        // Longer than the 0.4 seconds openTab() gives a picker to appear, so one opened by the
        // release would be found here.
        stepSeconds(0.5);
        EXPECT_EQ(findNode<QBScrollView>(runningScene()), nullptr) << "a picker opened under the dialog";
        const recipes_test::Rgb after = shownAt({125, 190});
        // near() allows a difference of 3 in each colour channel, so small rounding differences
        // pass.
        EXPECT_TRUE(near(before, after)) << "the cake changed after Next";
        ASSERT_NO_FATAL_FAILURE(finishAndHandOver());
    }
}

TEST_F(HeldAndCoveredStepTest, EveryDecorateStepOpensNoPickerForATabHeldAcrossNext) {
    struct Line {
        const char* name;
        int cakeType;
        engine::Scene* (*scene)();
    };
    // Each of these scenes is a CK_OrnamentCakeScene, so the fixture's helpers work on all three
    // unchanged.
    const Line lines[] = {{"cupcake", 3, &CUPC_OrnamentCakeScene::scene},
                          {"donut", 4, &DT_OrnamentDonutScene::scene},
                          {"ice-cream cake", 8, &IC_OrnamentCakeScene::scene}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        startOver();
        setPlayer(100, line.cakeType);
        GameSharedService::getGameInstance()->cakeType = line.cakeType;
        runScene(line.scene());
        decorate = running<CK_OrnamentCakeScene>();
        ASSERT_NE(decorate, nullptr);
        if (auto* cupcake = dynamic_cast<CUPC_OrnamentCakeScene*>(decorate)) {
            // The cupcake step decorates once a cupcake is on the plate.
            tapNode(testing_support::findByTag(cupcake->getCupcakeMenu(), CUPC_OrnamentCakeScene::kSecondCupcakeTag));
            ASSERT_TRUE(stepUntil([&] { return cupcake->isCupcakeChosen(); }, 1));
        }
        engine::Node* held = nullptr;
        // Takes the first tab that exists and is visible, as a step need not show all three kinds.
        for (int kind = 2; kind <= 4 && !held; ++kind)
            if (tab(kind) && tab(kind)->isVisible()) held = tab(kind);
        ASSERT_NE(held, nullptr) << "no tab shows";
        holdAcrossNext(held);
        stepSeconds(0.5);
        EXPECT_EQ(findNode<QBScrollView>(runningScene()), nullptr) << "a picker opened under the dialog";
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == Stage::Finished; }, 6));
        stepSeconds(0.3);
        ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
        // Waits for the decorate step to be gone, not for a particular display class, and not
        // while the change of scene is still under way.
        EXPECT_TRUE(stepUntil([&] { return running<CK_OrnamentCakeScene>() == nullptr && !inTransition(); }, 2))
            << "OK did not hand the cake over";
    }
}

TEST_F(HeldAndCoveredStepTest, TheHubOpenedDuringTheCountPausesItAndItEndsOnReturnWithHubWinsToo) {
    for (const int hubWins : {0, 40}) {
        SCOPED_TRACE(hubWins);
        startOver();
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NE(decorate->getTopToolBar()->getGiftItem(), nullptr);
        // The button is pressed before Next and released after it, so the hub opens while the
        // reward is being counted.
        holdAcrossNext(decorate->getTopToolBar()->getGiftItem());
        ASSERT_TRUE(stepUntil([&] { return MiniGameMainPage::pageOf(runningScene()) != nullptr; }, 2))
            << "the gift button did not open the hub";
        stepSeconds(0.5);
        if (hubWins) {
            // A game's payout writes the purse directly.
            store().setIntegerForKey("My_Coins", coins() + hubWins);
            store().flush();
        }
        MiniGameMainPage* page = MiniGameMainPage::pageOf(runningScene());
        // The close button is tapped only once the page takes input.
        ASSERT_TRUE(stepUntil([&] { return page->getIsInteractive(); }, 3));
        tapNode(page->getCloseItem());
        // Compares the pointer: the same step has to come back from under the hub, not a new one.
        ASSERT_TRUE(stepUntil([&] { return running<CK_OrnamentCakeScene>() == decorate; }, 2));
        ASSERT_NO_FATAL_FAILURE(finishAndHandOver());
        // Both payments have to survive. With 40 won in the hub, a count that wrote back a purse
        // remembered from before the visit would lose those 40 coins.
        EXPECT_EQ(coins(), 100 + reward() + hubWins);
    }
}

// Checks that coins, materials and make key reach the disk together: whichever frame the process
// ends on, the store shows either all of them changed or none.
TEST_F(HeldAndCoveredStepTest, AProcessEndedBetweenNextAndOkKeepsRewardMaterialsAndMakeKeyTogether) {
    struct Line {
        const char* name;
        int cakeType;
        engine::Scene* (*scene)();
    };
    // The batter lines' decorate base and the cake pop's own decorate step.
    const Line lines[] = {{"cheesecake", 1, &CK_OrnamentCakeScene::scene}, {"cake pop", 2, &NCP_DecorateScene::scene}};
    for (const Line& line : lines) {
        // Frames after Next at which the process ends; the last ones fall after the count.
        for (const int frames : {0, 1, 12, 20, 30, 45, 90, 200}) {
            SCOPED_TRACE(std::string(line.name) + ", frame " + std::to_string(frames));
            startOver();
            setPlayer(100, 1);
            GameSharedService::getGameInstance()->cakeType = line.cakeType;
            // Keyed by material, so one listed twice in the recipe is still owned 3 times, and the
            // loop below takes it down to 1.
            std::map<std::string, int> owned;
            for (const auto& object : cake()->materials->items()) {
                const std::string key = dynamic_cast<CH_CakeMaterialInfo*>(object.get())->getKeyName();
                store().setIntegerForKey(key, 3);
                owned[key] = 3;
            }
            store().flush();
            std::map<std::string, int> used = owned;
            for (const auto& object : cake()->materials->items())
                --used[dynamic_cast<CH_CakeMaterialInfo*>(object.get())->getKeyName()];
            const std::string makeKey = cake()->getMakeKeyName();
            const int paid = 100 + QBUtilities::getMaterialsNeedCoinsByCakeIndex(line.cakeType - 1);
            runScene(line.scene());
            // The base class of both lines' steps, since the cake pop's decorate step is run
            // through the same code here.
            auto* layer = running<RecipeStepScene>();
            ASSERT_NE(layer, nullptr);
            ASSERT_TRUE(pressNext(layer, 2)) << "no Next";
            step(frames);

            engine::SettingsStore::resetForTests();  // the process ended: only what was flushed
            const bool made = store().getBoolForKey(makeKey.c_str(), false);
            // The make key decides which outcome is expected for the purse and for every material.
            // A half-stored state, such as coins paid with the materials still there, fails either
            // way.
            EXPECT_EQ(coins(), made ? paid : 100) << "made: " << made;
            for (const auto& [key, count] : made ? used : owned)
                EXPECT_EQ(store().getIntegerForKey(key, 0), count) << key << ", made: " << made;
            // Without this, a step that never stored anything would pass, as "nothing changed" is
            // accepted for the earlier frames.
            if (frames >= 90) {
                EXPECT_TRUE(made) << "the finished count was not stored";
            }
        }
    }
}

TEST_F(HeldAndCoveredStepTest, OkAfterTheCountUsesTheMaterialsOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string key =
        dynamic_cast<CH_CakeMaterialInfo*>(cake()->materials->objectAtIndex(0))->getKeyName();
    store().setIntegerForKey(key, 5);
    store().flush();
    // A recipe may list the same material more than once: one entry should leave 4 of the 5, two
    // entries 3. Using the materials again on OK would take the number off twice.
    int uses = 0;
    for (const auto& object : cake()->materials->items())
        if (dynamic_cast<CH_CakeMaterialInfo*>(object.get())->getKeyName() == key) ++uses;
    tapNode(decorate->getNextItem());
    ASSERT_NO_FATAL_FAILURE(finishAndHandOver());
    EXPECT_EQ(store().getIntegerForKey(key, 0), 5 - uses);
    EXPECT_TRUE(store().getBoolForKey(cake()->getMakeKeyName().c_str(), false));
}

TEST_F(HeldAndCoveredStepTest, TheOvenTickStopsWhileTheHubCoversTheStepAndGoesOnAfterIt) {
    setPlayer(100, 8);
    runScene(IC_BakedCakeScene::scene());
    auto* oven = running<IC_BakedCakeScene>();
    ASSERT_NE(oven, nullptr);
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    stepSeconds(1);
    // The id is asked for anew at each check, so a tick that was restarted under another id is
    // still found.
    ASSERT_TRUE(sounds->isEffectPlaying(oven->getTickSoundId()));

    tapNode(oven->getTopToolBar()->getGiftItem());
    ASSERT_TRUE(stepUntil([&] { return MiniGameMainPage::pageOf(runningScene()) != nullptr; }, 2));
    EXPECT_FALSE(sounds->isEffectPlaying(oven->getTickSoundId())) << "the tick goes on under the hub";
    stepSeconds(1);
    // Pops the scene directly, so this test doesn't depend on the hub's own close button.
    director().popScene();
    ASSERT_TRUE(stepUntil([&] { return running<IC_BakedCakeScene>() == oven; }, 1));
    EXPECT_TRUE(sounds->isEffectPlaying(oven->getTickSoundId())) << "the tick did not come back";
    EXPECT_TRUE(sounds->isEffectLooping(oven->getTickSoundId()));
    // A second has passed under the hub, and it must not count towards the baking time.
    EXPECT_FALSE(oven->isBaked());  // the bake waited for the player

    // The bake still has to finish by itself after the visit, and then stop the tick and show
    // Next.
    ASSERT_TRUE(stepUntil([&] { return oven->isBaked(); }, 4));
    EXPECT_FALSE(sounds->isEffectPlaying(oven->getTickSoundId()));
    EXPECT_TRUE(oven->getNextItem()->isVisible());
}

}  // namespace
