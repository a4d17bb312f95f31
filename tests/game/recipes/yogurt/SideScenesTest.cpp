// The frozen yogurt's side scenes: the taste chooser's tags to tastes, its tick and Next by
// taste; the juicer writing the plain taste, its sounds ending 4 s after the button and its
// Next 0.5 s later; the cup and spoon chooser's 30 open cells a category, a pick changing
// the cup front or the spoon, and Next handing both to the decorate step; the host's names.
#include "YogurtPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "jni/EngineHost.h"
#include "recipes/yogurt/DecorateScene.h"
#include "recipes/yogurt/HeatMilkScene.h"
#include "recipes/yogurt/MakeStrawberryJuicerScene.h"
#include "recipes/yogurt/SelectCupAndScoopScene.h"
#include "recipes/yogurt/SelectTasteScene.h"

#include <string>

namespace {

// Each test opens a scene directly instead of playing up to it. Results are read from the scene's
// getters, the shared game service and the sounds played so far.
class SideScenesTest : public recipes_test::YogurtPlayTest {
protected:
    // The count is a running total, so a later check must allow for plays already counted.
    int played(const std::string& file) { return effectsPlayed(file); }
};

TEST_F(SideScenesTest, TheTasteChooserWritesItsTagsTasteAndNextFollowsIt) {
    struct Case {
        int tag;
        int taste;
    };
    // Each case pairs the tag to tap with the taste it must write. startOver() runs at the top of
    // each pass, so the second case does not inherit the first one's choice.
    for (const Case& c : {Case{SelectTasteScene::kStrawberryTag, 1}, Case{SelectTasteScene::kPlainTag, 0}}) {
        SCOPED_TRACE(c.tag);
        startOver();
        // 5 is neither expected taste, so the 0 or 1 read later can only have been written after
        // this point.
        GameSharedService::getGameInstance()->yogurtTaste = 5;
        auto* chooser = openStep<SelectTasteScene>(7);
        ASSERT_NE(chooser, nullptr);
        EXPECT_FALSE(chooser->getNextItem()->isVisible());
        EXPECT_NE(chooser->getTipBubble(), nullptr);
        // The other taste first: the tick moves and the taste changes.
        const int other = c.tag == SelectTasteScene::kPlainTag ? SelectTasteScene::kStrawberryTag : SelectTasteScene::kPlainTag;
        tapNode(chooser->getTasteItem(other));
        // This pointer is only checked for null and not used after the second tap, so the test
        // does not care whether one tick sprite moves or a new one is made.
        engine::Sprite* firstTick = chooser->getCheckMarkSprite();
        ASSERT_NE(firstTick, nullptr);
        tapNode(chooser->getTasteItem(c.tag));
        EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, c.taste);
        EXPECT_EQ(chooser->getChosenTaste(), c.taste);
        ASSERT_NE(chooser->getCheckMarkSprite(), nullptr);
        // The tick is a child of the item it marks. Checking its parent here and searching the
        // other item for the picture below proves that only the last tapped taste stays ticked.
        EXPECT_EQ(chooser->getCheckMarkSprite()->getParent(), chooser->getTasteItem(c.tag));
        EXPECT_EQ(testing_support::findByPicture(chooser->getTasteItem(other), "FrozenYogurt/xzkw_xzkw_3.png"), nullptr);
        EXPECT_TRUE(chooser->getNextItem()->isVisible());
        tapNode(chooser->getNextItem());
        // Strawberry goes by way of the juicer, which sets the taste back to 0 as it opens. The
        // check for taste 1 therefore has to come before Next is tapped; plain goes straight to
        // heating the milk.
        if (c.taste == 1) {
            auto* juicer = stepUntilRunning<MakeStrawberryJuicerScene>(2);
            ASSERT_NE(juicer, nullptr);
            EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, 0) << "the juicer makes the line plain";
        } else {
            EXPECT_NE(stepUntilRunning<HeatMilkScene>(2), nullptr);
        }
    }
}

TEST_F(SideScenesTest, TheJuicerStopsFourSecondsAfterItsButtonAndShowsNextHalfASecondLater) {
    // Strawberry is set first so that the 0 read after opening shows the scene's own write and not
    // a default.
    GameSharedService::getGameInstance()->yogurtTaste = 1;
    auto* juicer = openStep<MakeStrawberryJuicerScene>(7);
    ASSERT_NE(juicer, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->yogurtTaste, 0);
    EXPECT_FALSE(juicer->getNextItem()->isVisible());
    tapNode(juicer->getSwitchItem());
    EXPECT_EQ(juicer->getStage(), MakeStrawberryJuicerScene::Stage::Juicing);
    EXPECT_FALSE(juicer->getSwitchItem()->isEnabled());
    EXPECT_EQ(played("icemaker.mp3"), 1);
    EXPECT_EQ(played("pour_water.mp3"), 1);
    // The two steps bracket the 4 s limit: at 3.9 s the juicer must still run, and 0.2 s later, at
    // 4.1 s, it must have stopped.
    stepSeconds(3.9);
    EXPECT_EQ(juicer->getStage(), MakeStrawberryJuicerScene::Stage::Juicing);
    EXPECT_EQ(played("icemaker.mp3"), 2);  // again at 2 s
    stepSeconds(0.2);
    EXPECT_EQ(juicer->getStage(), MakeStrawberryJuicerScene::Stage::Stopped);
    EXPECT_FALSE(juicer->getJuiceSprite()->isVisible());
    EXPECT_FALSE(juicer->getNextItem()->isVisible());
    // Both totals are taken after the stop. The later 4 s wait spans two of the machine's 2 s
    // repeats, so a repeat left running would raise the count.
    const int machine = played("icemaker.mp3"), water = played("pour_water.mp3");
    // This brings the time since the button to 4.5 s, half a second after the stop at 4 s.
    stepSeconds(0.4);
    EXPECT_TRUE(juicer->getNextItem()->isVisible());
    stepSeconds(4);
    EXPECT_EQ(played("icemaker.mp3"), machine) << "the machine's sound ended";
    EXPECT_EQ(played("pour_water.mp3"), water);
    EXPECT_FALSE(juicer->getSwitchItem()->isEnabled()) << "the juicer runs once";
    tapNode(juicer->getNextItem());
    EXPECT_NE(stepUntilRunning<HeatMilkScene>(2), nullptr);
}

TEST_F(SideScenesTest, EveryCupAndSpoonCanBeChosenAndNextTakesBothToDecorating) {
    auto* chooser = openStep<SelectCupAndScoopScene>(7);
    ASSERT_NE(chooser, nullptr);
    // Next shows before anything is picked, because the scene opens with a cup front already in
    // place.
    EXPECT_TRUE(chooser->getNextItem()->isVisible());
    EXPECT_TRUE(shows(chooser->getCupFrontSprite(), "zl_zb_zb_32.png"));
    EXPECT_TRUE(shows(chooser->getYogurtSprite(), "zl_zb_zb_33.png"));
    struct Category {
        int tag;
        const char* cell;
        const char* result;
        // The sprite is fetched once, before the first pick, so a pick has to change the picture
        // on this same sprite; swapping in a new sprite would fail the check.
        engine::Sprite* sprite;
    };
    for (const Category& c : {Category{SelectCupAndScoopScene::kCupsTag, "sl_zb_zb_%d.png", "zl_zb_zb_%d.png",
                                       chooser->getCupFrontSprite()},
                              Category{SelectCupAndScoopScene::kSpoonsTag, "sl_sz_sz_%d.png", "zl_sz_sz_%d.png",
                                       chooser->getSpoonSprite()}}) {
        // Cells are tagged from 1, and the same number goes into both file names: cup cell 7 shows
        // sl_zb_zb_7.png and puts zl_zb_zb_7.png on the cup front.
        for (int n = 1; n <= SelectCupAndScoopScene::kChoices; ++n) {
            SCOPED_TRACE(std::to_string(c.tag) + " cell " + std::to_string(n));
            tapNode(testing_support::findByTag(chooser->getTopLayer(), c.tag));
            stepSeconds(0.4);
            // The search starts at the scene's root, so the first node found with tag n must be
            // the cell. A node of another type makes the cast null and stops the test.
            auto* cell = dynamic_cast<QBMenuLockItemImage*>(testing_support::findByTag(runningRoot(), n));
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->isLocked);
            char picture[32];
            std::snprintf(picture, sizeof picture, c.cell, n);
            EXPECT_NE(testing_support::findByPicture(cell, (std::string("FrozenYogurt/") + picture).c_str()), nullptr);
            tapNode(cell);
            stepSeconds(0.4);
            std::snprintf(picture, sizeof picture, c.result, n);
            EXPECT_TRUE(shows(c.sprite, picture));
        }
    }
    // Both pointers are read before Next, while the chooser is still the running scene. Comparing
    // them with the decorate step's children proves that the very same nodes were handed over, not
    // copies of them.
    engine::Sprite* cup = chooser->getCupFrontSprite();
    engine::Sprite* spoon = chooser->getSpoonSprite();
    tapNode(chooser->getNextItem());
    auto* decorate = stepUntilRunning<DecorateScene>(2);
    ASSERT_NE(decorate, nullptr);
    EXPECT_EQ(decorate->getBottomLayer()->getChildByTag(DecorateScene::kCupFrontTag), cup);
    EXPECT_EQ(decorate->getBottomLayer()->getChildByTag(DecorateScene::kSpoonTag), spoon);
}

// No screen opens them: the host starts on each by name.
TEST_F(SideScenesTest, TheHostCanStartOnEachOfThem) {
    using Screen = EngineHost::StartScreen;
    struct Start {
        Screen screen;
        // findNode needs the scene type at compile time, so each row carries its own function;
        // lambdas without captures convert to this plain pointer.
        bool (*runs)(engine::Node*);
    };
    const Start starts[] = {
        {Screen::YogurtTaste, [](engine::Node* n) { return testing_support::findNode<SelectTasteScene>(n) != nullptr; }},
        {Screen::YogurtJuicer,
         [](engine::Node* n) { return testing_support::findNode<MakeStrawberryJuicerScene>(n) != nullptr; }},
        {Screen::YogurtCup,
         [](engine::Node* n) { return testing_support::findNode<SelectCupAndScoopScene>(n) != nullptr; }},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(static_cast<int>(s.screen));
        EngineHost::instance().showStartScreen(s.screen);
        step(2);
        EXPECT_TRUE(s.runs(runningRoot()));
        // One scene on the stack means that the start screen replaced the one from the previous
        // pass instead of being pushed on top of it.
        EXPECT_EQ(director().getSceneCount(), 1u);
    }
}

}  // namespace
