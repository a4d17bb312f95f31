// The six-cake chooser: a pick moves the check mark, shows Next and is kept in the game
// state; Next leads to the cheesecake's mixing step; Back only clicks.
#include "PlayTest.h"

#include "engine/audio/SoundCall.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "recipes/cheesecake/CK_SelectCakeScene.h"

#include <string>

namespace {

using testing_support::findAllByPicture;
using testing_support::holdsStep;

// The tests tap the chooser's real buttons and read the outcome from the scene's getters, the
// shared game state and the recorded sound calls.
class SelectCakeSceneTest : public testing_support::PlayTest {
protected:
    // EXPECT is used because a googletest ASSERT can't stand in a function that returns a value;
    // the callers assert on the returned pointer instead.
    CK_SelectCakeScene* open() {
        engine::Scene* scene = CK_SelectCakeScene::scene();
        EXPECT_NE(scene, nullptr);
        runScene(scene);
        return running<CK_SelectCakeScene>();
    }
    // Adds up the comparison's result, 0 or 1, over the recorded effect calls. The count isn't
    // reset between taps, so the tests compare it with an earlier reading or with a running total.
    std::size_t clicks() {
        std::size_t n = 0;
        for (const auto& call : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            n += call.file == "sub_button.wav";
        return n;
    }
};

TEST_F(SelectCakeSceneTest, APickMovesTheCheckMarkShowsNextAndIsKept) {
    CK_SelectCakeScene* chooser = open();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->getNextItem(), nullptr);
    EXPECT_FALSE(chooser->getNextItem()->isVisible());
    for (int i = 0; i < CK_SelectCakeScene::kCakeCount; ++i) {
        ASSERT_NE(chooser->getCakeItem(i), nullptr);
        EXPECT_EQ(chooser->getCakeItem(i)->getTag(), 10000 + i);
    }
    GameSharedService* game = GameSharedService::getGameInstance();
    // Index 0 comes last, so the stored choice has to change from 5 back to 0 and can't pass
    // merely by being zero from the start.
    for (int pick : {2, 5, 0}) {
        SCOPED_TRACE(pick);
        const std::size_t before = clicks();
        tapNode(chooser->getCakeItem(pick));
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(game->selectedCakeIndex, pick);
        EXPECT_TRUE(chooser->getNextItem()->isVisible());
        // One check mark, on the picked cake, fading in over 0.3 s.
        ASSERT_EQ(findAllByPicture(runningRoot(), "PopCake/ui_dgt.png").size(), 1u);
        engine::Sprite* mark = chooser->getCheckMark();
        ASSERT_NE(mark, nullptr);
        // The mark has to hang on the newly picked cake; with the count of one above, this shows
        // that none stayed on the cake picked before.
        EXPECT_EQ(mark->getParent(), chooser->getCakeItem(pick));
        EXPECT_EQ(mark->getOpacity(), 0);
        stepSeconds(0.35);
        EXPECT_EQ(mark->getOpacity(), 255);
    }
}

TEST_F(SelectCakeSceneTest, BackOnlyClicksAndNextOpensTheMixingStep) {
    CK_SelectCakeScene* chooser = open();
    ASSERT_NE(chooser, nullptr);
    tapNode(chooser->getBackItem());
    step(30);
    EXPECT_EQ(running<CK_SelectCakeScene>(), chooser);
    // The totals run on through the test: Back makes 1, the cake 2 and Next 3.
    EXPECT_EQ(clicks(), 1u);

    tapNode(chooser->getCakeItem(3));
    tapNode(chooser->getNextItem());
    EXPECT_EQ(clicks(), 3u);
    step();
    EXPECT_TRUE(inTransition());
    // The slide must still be running after one step and 0.4 s, then end within the 0.3 s allowed
    // below.
    stepSeconds(0.4);
    EXPECT_TRUE(inTransition());  // a 0.5 s slide
    ASSERT_TRUE(stepUntil([&] { return !inTransition(); }, 0.3));
    EXPECT_TRUE(holdsStep(runningRoot(), "CK_ChargingHandleScene"));
}

}  // namespace
