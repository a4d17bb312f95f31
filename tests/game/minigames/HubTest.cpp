// The mini-game hub: locks per player level, the level pop-up, the way through the
// how-to-play page into a game, the coin count-up after a payment, closing, and the grid's
// scrolling on short windows.
#include "MiniGameTest.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameReminder.h"
#include "minigames/MiniGameScrollView.h"

#include <vector>

namespace {

using minigame_testing::findNode;
using minigame_testing::MiniGameTest;

// A stand-in game the tests put in the id switch.
class StandInGame : public engine::Scene {
public:
    // Has the shape of a factory for the id switch. The count goes up before the scene is made, so
    // a test can tell the frame span in which the switch was used even before the scene is
    // running.
    static engine::Scene* scene() {
        ++built;
        return engine::createObject<StandInGame>();
    }
    // Static because the factory has no object to count in; SetUp must therefore zero it for each
    // test.
    static int built;
};
int StandInGame::built = 0;

class HubTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        StandInGame::built = 0;
    }
    void TearDown() override {
        // Entries go back in the order they were taken, so a test should stand in for an id only
        // once.
        for (auto& [id, factory] : replaced) MiniGameIdSwitch::setFactory(id, factory);
        MiniGameTest::TearDown();
    }
    void standIn(int id, MiniGameIdSwitch::SceneFactory factory) {
        // setFactory hands back the factory it replaces, which is what gets stored for TearDown.
        replaced.emplace_back(id, MiniGameIdSwitch::setFactory(id, factory));
    }
    // Compares texture pointers, not file names: this works because the cache gives the same
    // texture for the same path. Only direct children are searched, so a picture nested deeper is
    // not found.
    static bool showsPicture(engine::Node* node, const std::string& file) {
        for (const auto& child : node->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getTexture() ==
                              engine::TextureCache::instance().addImage("MiniGames/UICommon/" + file))
                return true;
        }
        return false;
    }
    // Finds the cover sprite among the cell's direct children by its texture. Null is a normal
    // answer and means that the cell is open.
    static engine::Sprite* lockCover(engine::Node* cell) {
        for (const auto& child : cell->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getTexture() ==
                              engine::TextureCache::instance().addImage("MiniGames/UICommon/gbar3.png"))
                return sprite;
        }
        return nullptr;
    }
    std::vector<std::pair<int, MiniGameIdSwitch::SceneFactory>> replaced;
};

TEST_F(HubTest, CellsOpenByPlayerLevelAndALockedCellShowsTheLevelItNeeds) {
    struct Case {
        int level;
        int openCells;
    };
    // The levels are the very thresholds at which a cell opens. At level 3 cells 1 and 2 are open,
    // while 3 and 4 are covered and show 7 and 12.
    const Case cases[] = {{1, 1}, {3, 2}, {7, 3}, {12, 4}};
    const int needed[] = {1, 3, 7, 12};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setPlayer(50, c.level);
        runCaller();
        MiniGameMainPage* page = pushHub();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shownText(page->getLevelLabel(), "score_"), std::to_string(c.level));
        EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "50");
        for (int id = 1; id <= 4; ++id) {
            SCOPED_TRACE(id);
            engine::Node* cell = hubCell(page, id);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(showsPicture(cell, "game" + std::to_string(id) + ".png"));
            EXPECT_TRUE(showsPicture(cell, "name" + std::to_string(id) + ".png"));
            engine::Sprite* cover = lockCover(cell);
            // Checks both directions at once: an open cell must have no cover and a locked one
            // must have it.
            ASSERT_EQ(cover == nullptr, id <= c.openCells);
            if (cover)
                EXPECT_EQ(shownText(findNode<MiniGameImageLabelSprite>(cover), "shuzi1-"),
                          std::to_string(needed[id - 1]));
        }
        // The last cell: the level pop-up when locked, the how-to-play page when open.
        engine::Scene* hub = director().getRunningScene();
        tapNode(hubCell(page, 4));
        // The id is set by the tap itself, for a locked cell as well as an open one.
        EXPECT_EQ(globle_GameId, 4);
        step();
        MiniGameLevel* popup = findNode<MiniGameLevel>(hub);
        // Cell 4 needs level 12, so the first three cases must give the pop-up and the last one
        // the how-to-play page.
        EXPECT_EQ(popup != nullptr, c.openCells < 4);
        if (popup) {
            EXPECT_EQ(shownText(popup->getLevelLabel(), "shuzi2-"), "12");
            EXPECT_EQ(director().getRunningScene(), hub);
            // The pop-up blocks the cells until its OK closes it.
            tapNode(hubCell(page, 1));
            step();
            EXPECT_EQ(director().getRunningScene(), hub);
            // Closed by a direct call rather than a tap; the same tap on cell 1 that was blocked
            // before must now get through.
            popup->close();
            tapNode(hubCell(page, 1));
            step();
            EXPECT_NE(findNode<MiniGameReminder>(director().getRunningScene()), nullptr);
        } else {
            EXPECT_NE(findNode<MiniGameReminder>(director().getRunningScene()), nullptr);
            EXPECT_EQ(targetScore, 60);
        }
        // Each case leaves its scenes on the stack, so the director is emptied before the next
        // one. The frame size is set before the view is created again.
        director().resetForTests();
        setFrameSize(320, 480);
        director().setOpenGLView();
    }
}

TEST_F(HubTest, ACellLeadsThroughItsHowToPlayPageToItsGame) {
    standIn(1, &StandInGame::scene);
    setPlayer(50, 1);
    engine::Scene* caller = runCaller();
    MiniGameMainPage* page = pushHub();
    engine::Scene* hub = director().getRunningScene();
    tapNode(hubCell(page, 1));
    EXPECT_EQ(effectsPlayed("button.wav"), 1);
    // The target is already set by the tap, before the page is shown in the next step.
    EXPECT_EQ(targetScore, 120);
    step();
    auto* reminder = findNode<MiniGameReminder>(director().getRunningScene());
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->getGameId(), 1);
    ASSERT_NE(reminder->getStartItem(), nullptr);
    tapNode(reminder->getStartItem());
    // The start is delayed after the press: nothing is built at 0.45 s and the scene exists by
    // 0.55 s.
    stepSeconds(0.45);
    EXPECT_EQ(StandInGame::built, 0);
    stepSeconds(0.1);
    EXPECT_EQ(StandInGame::built, 1);
    step();
    EXPECT_NE(dynamic_cast<StandInGame*>(director().getRunningScene()), nullptr);
    // Caller, hub and game make three: the game takes the place of the how-to-play page instead of
    // lying on top of it.
    ASSERT_EQ(director().getSceneCount(), 3u);
    EXPECT_TRUE(director().isSceneInStack(caller));
    EXPECT_TRUE(director().isSceneInStack(hub));
}

TEST_F(HubTest, AGameNotInTheSwitchSaysSoInsteadOfStarting) {
    // A null factory is how a game is marked as absent from the switch. The page still opens, but
    // without a start item.
    standIn(2, nullptr);
    setPlayer(50, 3);
    runCaller();
    MiniGameMainPage* page = pushHub();
    tapNode(hubCell(page, 2));
    step();
    auto* reminder = findNode<MiniGameReminder>(director().getRunningScene());
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->getStartItem(), nullptr);
    auto* soon = findNode<engine::Label>(reminder->getTopLayer());
    ASSERT_NE(soon, nullptr);
    EXPECT_EQ(soon->getString(), "Coming soon");
    const std::size_t scenes = director().getSceneCount();
    input().tap(engine::Point(280, 455));
    // A whole second is longer than the start delay, so a game started by the tap would have
    // changed the scene count by now.
    stepSeconds(1);
    EXPECT_EQ(director().getSceneCount(), scenes);
}

TEST_F(HubTest, APaymentFliesInAndCountsUpWhileTheHubTakesNoPresses) {
    // 12 coins won at game 1: the purse already holds them.
    setPlayer(92, 1);
    // These two globals are what a paid game leaves for the hub. The hub shows 92 - 12 = 80 at
    // first and counts up to the purse.
    getCoin = 12;
    globle_GameId = 1;
    engine::Scene* caller = runCaller();
    MiniGameMainPage* page = pushHub();
    ASSERT_FALSE(page->getIsInteractive());
    EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "80");
    // Presses do nothing during the count.
    tapNode(hubCell(page, 1));
    tapNode(page->getCloseItem());
    // At 60 frames a second 0.3 s is 18 frames, so after 17 there is still no coin.
    step(17);
    EXPECT_EQ(page->getFlyingCoin(), nullptr);
    step();  // the coin sets off 0.3 s after the grid
    ASSERT_NE(page->getFlyingCoin(), nullptr);
    // The flight takes no more than 30 frames, half a second; the count starts 6 frames after
    // that.
    step(30);
    EXPECT_EQ(page->getFlyingCoin()->getPosition(), page->getAimPoint());
    step(5);
    EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "80");
    step();  // the first coin 0.6 s after the coin set off
    EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "81");
    step(30);  // then one every 0.05 s
    // Ten more coins at 3 frames each: 81 + 10 = 91. The twelfth is due 3 frames later, which is
    // why 2 frames must still leave the hub locked.
    EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "91");
    step(2);
    EXPECT_FALSE(page->getIsInteractive());
    step();
    EXPECT_EQ(shownText(page->getCoinLabel(), "score_"), "92");
    EXPECT_TRUE(page->getIsInteractive());
    EXPECT_FALSE(page->getFlyingCoin()->isVisible());
    // The payment is used up, so a hub opened later would not count the same coins again.
    EXPECT_EQ(getCoin, 0);
    // The page is a direct child of its scene, so this shows that the hub is still running and
    // that neither press during the count was kept for later.
    EXPECT_EQ(director().getRunningScene(), MiniGameMainPage::pageOf(director().getRunningScene())->getParent());
    // Now the close works.
    tapNode(page->getCloseItem());
    step(2);
    EXPECT_EQ(director().getRunningScene(), caller);
}

TEST_F(HubTest, CloseWorksOnceAndEndsTheTimedEvent) {
    engine::Scene* caller = runCaller();
    MiniGameMainPage* page = pushHub();
    // Drops the calls made while the hub opened, so the list below holds those of the close alone.
    jni().clearCalls();
    engine::MenuItem* close = page->getCloseItem();
    tapNode(close);
    EXPECT_FALSE(close->isEnabled());
    // The second tap comes before any frame has run, so only the disabled button can stop it. One
    // sound and one call at the end show that it did.
    tapNode(close);
    step();
    EXPECT_EQ(jni().described(), std::vector<std::string>{"endFlurryTimedEvent(\"MiniGames\")"});
    step();
    EXPECT_EQ(director().getRunningScene(), caller);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(effectsPlayed("button.wav"), 1);
}

TEST_F(HubTest, TheGridScrollsOnlyWhenItsRowsDoNotFitAndADragDisablesTheCells) {
    struct Case {
        float height;
        bool scrolls;
    };
    // At width 320 the rows fit a height of 480 or 533 but not 427.
    const Case cases[] = {{480, false}, {427, true}, {533, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        director().resetForTests();
        setFrameSize(320, c.height);
        director().setOpenGLView();
        setPlayer(50, 12);
        runCaller();
        MiniGameMainPage* page = pushHub();
        auto* grid = findNode<MiniGameScrollView>(director().getRunningScene());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getIsScrollEnabled(), c.scrolls);
        engine::Node* cell = hubCell(page, 3);
        const engine::Point at = centreOf(cell);
        // The finger goes down on a cell and drags 16 points in all, in two moves, as the start of
        // a scroll would.
        input().touchDown(at);
        input().touchMove(at + engine::Point(0, 4));
        input().touchMove(at + engine::Point(0, 16));
        // Read while the finger is still down: where the grid scrolls the drag takes the press
        // away from the cell, elsewhere the cell stays enabled.
        EXPECT_EQ(cell->isRunning() && static_cast<engine::MenuItem*>(cell)->isEnabled(), !c.scrolls);
        input().touchUp(at + engine::Point(0, 16));
        // Lifting the finger must give the cell back, or it would stay dead after the first
        // scroll.
        EXPECT_TRUE(static_cast<engine::MenuItem*>(cell)->isEnabled());
        step();
    }
}

// Both buttons are held by different fingers before either is lifted, so each has a press of its
// own that could act. The first lift must decide, whether the second comes in the same frame or
// one later.
TEST_F(HubTest, CloseAndACellLiftedCloseTogetherDoOnlyOneOfTheTwo) {
    struct Case {
        const char* name;
        bool closeFirst;
        int framesApart;
    };
    const Case cases[] = {{"close, then the cell a frame later", true, 1},
                          {"the cell, then close a frame later", false, 1},
                          {"both in one frame, close first", true, 0},
                          {"both in one frame, the cell first", false, 0}};
    standIn(1, &StandInGame::scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(50, 1);
        engine::Scene* caller = runCaller();
        MiniGameMainPage* page = pushHub();
        // Held by reference so that the pointer stays valid after a close has taken the hub off
        // the stack.
        engine::RefPtr<engine::Scene> hub(director().getRunningScene());
        // Both points are measured before any touch, as the later lifts must land where the
        // fingers went down.
        const engine::Point close = centreOf(page->getCloseItem());
        const engine::Point cell = centreOf(hubCell(page, 1));
        input().touchesDown({{0, close}, {1, cell}});
        step();
        input().touchUp(c.closeFirst ? close : cell, c.closeFirst ? 0 : 1);
        // With 0 frames apart both lifts reach the hub before it runs another frame, so neither
        // scene change has taken place yet.
        step(c.framesApart);
        input().touchUp(c.closeFirst ? cell : close, c.closeFirst ? 1 : 0);
        stepSeconds(0.5);
        // One scene left means that the close won. Otherwise caller, hub and how-to-play page are
        // on the stack.
        const bool closed = director().getSceneCount() == 1;
        if (closed) {
            EXPECT_EQ(director().getRunningScene(), caller);
        } else {
            ASSERT_EQ(director().getSceneCount(), 3u) << "the page must lie over the hub";
            EXPECT_TRUE(director().isSceneInStack(hub.get()));
            EXPECT_NE(findNode<MiniGameReminder>(director().getRunningScene()), nullptr);
        }
        EXPECT_EQ(closed, c.closeFirst) << "the first lift wins";
    }
}

}  // namespace
