// The cupcake's cup chooser: the two picks (the same cup twice allowed), cups 3 to 8 locked
// until the topping set is bought (a locked cup opens the set's dialog and picks nothing),
// the first Next pouring, Undo emptying the mould but keeping the indices, the second Next
// sliding in the oven with the two chosen cups on its tray.
#include "../common/StepPlay.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBLanguages.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"

#include <string>

using testing_support::findByPicture;
using testing_support::findByTag;
using testing_support::findNode;
using Stage = CUPC_SelectCupScene::Stage;

namespace {

// Each test starts with the chooser already running. SetUp builds it, and the tests then drive it
// by tapping its nodes and stepping time, reading the outcome from the nodes, from the chooser's
// stage and from the cup indices in the shared game object. pickCup goes through openPicker and
// cell, so it needs the cup button on show, which stops being the case once two cups are picked.
class CupChooserTest : public recipes_test::StepPlayTest {
protected:
    // The cake type goes into the shared game object before the scene is built, so the chooser
    // opens with it in place. The closing ASSERT ends the setup with a fatal failure, and
    // GoogleTest then skips the test body, so no test runs with a null `chooser`.
    void SetUp() override {
        StepPlayTest::SetUp();
        setPlayer(100, 3);
        GameSharedService::getGameInstance()->cakeType = 3;
        runScene(CUPC_SelectCupScene::scene());
        chooser = running<CUPC_SelectCupScene>();
        ASSERT_NE(chooser, nullptr);
    }
    // Writes the purchase straight into the store instead of going through the dialog.
    // getCakeByIndex counts from 0, so index 2 is the cake that SetUp calls cakeType 3. Call it
    // before the picker opens, as the tests see the change in the next opening.
    void buyToppingSet() {
        store().setBoolForKey(QBUtilities::getCakeByIndex(2)->getDecorationKeyName().c_str(), true);
        store().flush();
    }
    // Null when no such cell is in the running scene, which is how the tests tell that the picker
    // is closed or that an index lies past the last cup.
    QBMenuLockItemImage* cell(int index) {
        return dynamic_cast<QBMenuLockItemImage*>(findByTag(runningScene(), CUPC_SelectCupScene::kCupCellTagBase + index));
    }
    // Leaves the picker open; the 0.4 s go by before the caller looks up or taps a cell.
    void openPicker() {
        tapNode(chooser->getCupButton());
        stepSeconds(0.4);
    }
    // The cup button, then cup `index` (0-based) in the picker; the picker gone.
    void pickCup(int index) {
        // A failed ASSERT returns from this helper alone, not from the test that called it, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(chooser->getCupButton()->isVisible()) << "no cup button to tap";
        openPicker();
        QBMenuLockItemImage* c = cell(index);
        ASSERT_NE(c, nullptr) << "no cell " << index;
        tapNode(c);
        stepSeconds(0.4);
    }
    // Gives null both for a missing tag and for a node that is not a sprite, so an expected null
    // means that no sprite stands there.
    engine::Sprite* inMould(int tag) { return dynamic_cast<engine::Sprite*>(chooser->getBottomLayer()->getChildByTag(tag)); }
    // Compares texture pointers: the cache hands back the texture it already holds for a picture,
    // so equal pointers mean the same picture. A null sprite counts as not showing it.
    static bool shows(engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(picture.c_str());
    }
    // Tests compare this with text(key), which reads the current language's table, so they hold
    // whatever language is set.
    std::string tipText() { return chooser->getTipBubble()->getLabel()->getString(); }
    static std::string text(const char* key) { return QBSupports::QBLanguages::curLanguages()->valueForString(key); }

    // Borrowed from the running scene, so it must not be used once the oven has taken over.
    CUPC_SelectCupScene* chooser = nullptr;
};

TEST_F(CupChooserTest, TheSceneAsItOpens) {
    engine::Scene* scene = runningScene();
    EXPECT_EQ(chooser->getBackgroundLayer()->getParent(), scene);
    // The casts give the braced list one element type, without which its type could not be
    // deduced. All four nodes are siblings at z 0.
    for (engine::Node* node : {static_cast<engine::Node*>(chooser->getBackgroundLayer()), static_cast<engine::Node*>(chooser),
                               static_cast<engine::Node*>(chooser->getTopLeftLayer()),
                               static_cast<engine::Node*>(chooser->getBottomLayer())}) {
        EXPECT_EQ(node->getParent(), scene);
        EXPECT_EQ(node->getZOrder(), 0);
    }
    // With equal z the order of arrival alone sets these layers apart: the chooser first, then the
    // top-left layer, then the bottom layer with the mould.
    EXPECT_LT(chooser->getOrderOfArrival(), chooser->getTopLeftLayer()->getOrderOfArrival());
    EXPECT_LT(chooser->getTopLeftLayer()->getOrderOfArrival(), chooser->getBottomLayer()->getOrderOfArrival());
    EXPECT_EQ(chooser->getTopToolBar()->getZOrder(), 5);
    EXPECT_FALSE(chooser->getTopToolBar()->getNextItem()->isVisible());
    EXPECT_GE(bridgeCalls("showAD"), 2);

    // Positions are fractions of the 320 x 480 design size, here x 160 and y 345.6.
    EXPECT_EQ(chooser->getCupButton()->getPosition(), engine::Point(160, 0.72f * 480));
    EXPECT_NE(findByPicture(chooser->getCupButton(), "CupCake/slx_zb.png"), nullptr);
    EXPECT_EQ(chooser->getCupButton()->getParent()->getParent(), chooser->getTopLeftLayer());
    EXPECT_NE(findByPicture(chooser->getTopLeftLayer(), "Uicommon/ui_ad.png"), nullptr);
    EXPECT_FALSE(chooser->getNextItem()->isVisible());
    EXPECT_FALSE(chooser->getUndoItem()->isVisible());
    EXPECT_EQ(chooser->getNextItem()->getPosition(), engine::Point(0.82f * 320, 0.04f * 480));
    EXPECT_EQ(chooser->getUndoItem()->getPosition(), engine::Point(0.18f * 320, 0.06f * 480));
    // The mould is drawn in two halves, the back at z 3 and the front at z 5, at the same
    // position. The cups and the batter go in at z 4, so they look as if they sit inside it.
    EXPECT_EQ(chooser->getMouldBackSprite()->getZOrder(), 3);
    engine::Sprite* front = findByPicture(chooser->getBottomLayer(), "CupCake/mj_mold_q.png");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getZOrder(), 5);
    EXPECT_EQ(front->getPosition(), chooser->getMouldBackSprite()->getPosition());
    EXPECT_EQ(chooser->getTipBubble()->getPosition(), engine::Point(160, 240));
    EXPECT_EQ(tipText(), text("click_to_choose_cup1"));
    EXPECT_EQ(chooser->getStage(), Stage::NoCup);
}

TEST_F(CupChooserTest, CupsThreeToEightFollowTheToppingSetAndALockedCupPicksNothing) {
    openPicker();
    EXPECT_EQ(plays("main_button.wav"), 1);
    for (int i = 0; i < CUPC_SelectCupScene::kCupCount; ++i) {
        SCOPED_TRACE(i);
        QBMenuLockItemImage* c = cell(i);
        ASSERT_NE(c, nullptr);
        // Indices count from 0 and pictures from 1: index 2 is the first locked cell and shows
        // picture 3. The child tagged 4000 has to be there on locked cells and absent on open
        // ones.
        EXPECT_EQ(c->isLocked, i >= 2);
        EXPECT_EQ(c->getChildByTag(4000) != nullptr, i >= 2);
        EXPECT_NE(findByPicture(c, "CupCake/sl_ducp_ducp_" + std::to_string(i + 1) + ".png"), nullptr);
    }
    // One past the last index, so a surplus cell would be noticed.
    EXPECT_EQ(cell(CUPC_SelectCupScene::kCupCount), nullptr);
    tapNode(cell(4));
    stepSeconds(0.4);
    auto* dialog = findNode<CH_GetAllToppingDialog>(runningScene());
    ASSERT_NE(dialog, nullptr);
    // The dialog hangs on the scene itself at z 50, above the layers at z 0, and not inside the
    // chooser.
    EXPECT_EQ(dialog->getParent(), runningScene());
    EXPECT_EQ(dialog->getZOrder(), 50);
    EXPECT_EQ(chooser->getStage(), Stage::NoCup);
    EXPECT_EQ(inMould(CUPC_SelectCupScene::kFirstCupTag), nullptr);
    EXPECT_TRUE(chooser->getCupButton()->isVisible());
    dialog->clickClose();
    step();

    // Bought: the next opening shows every cup open.
    buyToppingSet();
    openPicker();
    for (int i = 0; i < CUPC_SelectCupScene::kCupCount; ++i) EXPECT_FALSE(cell(i)->isLocked) << i;
}

TEST_F(CupChooserTest, TwoPicksThenNextPoursAndUndoAsksForTheFirstCupAgain) {
    GameSharedService* game = GameSharedService::getGameInstance();
    // The picks are 1 and then 0, so a chooser that sorted the cups, or mixed up first and second,
    // would fail the index checks.
    ASSERT_NO_FATAL_FAILURE(pickCup(1));
    EXPECT_EQ(chooser->getStage(), Stage::FirstCup);
    EXPECT_EQ(game->firstCupIndex, 1);
    engine::Sprite* first = inMould(CUPC_SelectCupScene::kFirstCupTag);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shows(first, "CupCake/zl_ducp_ducp_2.png"));
    // That is (86.4, 172.8); the second cup stands at the same height at x 227.2.
    EXPECT_EQ(first->getPosition(), engine::Point(0.27f * 320, 0.36f * 480));
    EXPECT_EQ(first->getZOrder(), 4);
    EXPECT_EQ(tipText(), text("click_to_choose_cup2"));
    // One cup is not enough to go on: Next appears with the second pick.
    EXPECT_FALSE(chooser->getNextItem()->isVisible());

    ASSERT_NO_FATAL_FAILURE(pickCup(0));
    EXPECT_EQ(chooser->getStage(), Stage::BothCups);
    EXPECT_EQ(game->secondCupIndex, 0);
    engine::Sprite* second = inMould(CUPC_SelectCupScene::kSecondCupTag);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shows(second, "CupCake/zl_ducp_ducp_1.png"));
    EXPECT_EQ(second->getPosition(), engine::Point(0.71f * 320, 0.36f * 480));
    EXPECT_TRUE(chooser->getNextItem()->isVisible());
    EXPECT_TRUE(chooser->getUndoItem()->isVisible());
    EXPECT_FALSE(chooser->getCupButton()->isVisible());
    EXPECT_EQ(chooser->getTipBubble()->getOpacity(), 0);
    // No third pick: the hidden cup button takes no tap.
    tapNode(chooser->getCupButton());
    stepSeconds(0.4);
    EXPECT_EQ(cell(0), nullptr);

    // The first Next pours the batter into both cups, fading in over 0.5 s.
    const int clicks = plays("sub_button.wav");
    tapNode(chooser->getNextItem());
    EXPECT_EQ(plays("sub_button.wav"), clicks + 1);
    EXPECT_EQ(chooser->getStage(), Stage::BatterPoured);
    // The batter shares the cups' z of 4, so it too stays behind the mould's front at z 5.
    for (int tag : {CUPC_SelectCupScene::kFirstBatterTag, CUPC_SelectCupScene::kSecondBatterTag}) {
        engine::Sprite* batter = inMould(tag);
        ASSERT_NE(batter, nullptr) << tag;
        EXPECT_TRUE(shows(batter, "CupCake/zl_ducp_ducp_21.png"));
        EXPECT_EQ(batter->getZOrder(), 4);
    }
    EXPECT_EQ(inMould(CUPC_SelectCupScene::kFirstBatterTag)->getPosition(), first->getPosition());
    EXPECT_EQ(inMould(CUPC_SelectCupScene::kSecondBatterTag)->getPosition(), second->getPosition());
    // Halfway through the fade the batter must still be partly transparent; the next 0.3 s bring
    // the total to 0.55 s, just past its end.
    stepSeconds(0.25);
    EXPECT_LT(inMould(CUPC_SelectCupScene::kFirstBatterTag)->getOpacity(), 255);
    stepSeconds(0.3);
    EXPECT_EQ(inMould(CUPC_SelectCupScene::kFirstBatterTag)->getOpacity(), 255);
    // The first Next stays in this scene; leaving it takes a second one.
    EXPECT_FALSE(inTransition());

    // Undo: the mould empty, the first cup asked for again, the indices kept.
    tapNode(chooser->getUndoItem());
    EXPECT_EQ(chooser->getStage(), Stage::NoCup);
    for (int tag : {5000, 5001, 8000, 8001}) EXPECT_EQ(inMould(tag), nullptr) << tag;
    EXPECT_FALSE(chooser->getNextItem()->isVisible());
    EXPECT_FALSE(chooser->getUndoItem()->isVisible());
    EXPECT_TRUE(chooser->getCupButton()->isVisible());
    EXPECT_EQ(tipText(), text("click_to_choose_cup1"));
    // The tip went to opacity 0 with the second pick, so Undo has to fade it in again as well as
    // change its text.
    stepSeconds(0.35);
    EXPECT_EQ(chooser->getTipBubble()->getOpacity(), 255);
    // The old 1 and 0 stay until new picks overwrite them, so the stage, not the indices, tells
    // whether cups are chosen.
    EXPECT_EQ(game->firstCupIndex, 1);
    EXPECT_EQ(game->secondCupIndex, 0);

    // Again, and this time the next Next pours anew.
    ASSERT_NO_FATAL_FAILURE(pickCup(0));
    // The picks are swapped from the first round, so the kept values 1 and 0 cannot pass for the
    // new 0 and 1.
    ASSERT_NO_FATAL_FAILURE(pickCup(1));
    EXPECT_EQ(game->firstCupIndex, 0);
    EXPECT_EQ(game->secondCupIndex, 1);
    tapNode(chooser->getNextItem());
    // Had Undo left the pouring marked as done, this Next would head for the oven instead.
    EXPECT_EQ(chooser->getStage(), Stage::BatterPoured);
    EXPECT_NE(inMould(CUPC_SelectCupScene::kSecondBatterTag), nullptr);
}

TEST_F(CupChooserTest, TheSameCupTwiceGoesOnTheOvensTrayTwice) {
    // Cup index 4 is locked without the set, and its tap would open the dialog instead of picking.
    buyToppingSet();
    ASSERT_NO_FATAL_FAILURE(pickCup(4));
    ASSERT_NO_FATAL_FAILURE(pickCup(4));
    EXPECT_TRUE(shows(inMould(CUPC_SelectCupScene::kFirstCupTag), "CupCake/zl_ducp_ducp_5.png"));
    EXPECT_TRUE(shows(inMould(CUPC_SelectCupScene::kSecondCupTag), "CupCake/zl_ducp_ducp_5.png"));
    tapNode(chooser->getNextItem());
    // Lets the 0.5 s fade of the batter finish before the second Next.
    stepSeconds(0.6);
    tapNode(chooser->getNextItem());
    step();
    // While the slide lasts the running scene is the transition itself, so the oven can be reached
    // only after stepping to its end.
    EXPECT_NE(dynamic_cast<engine::TransitionSlideIn*>(runningScene()), nullptr);
    auto* oven = stepUntilRunning<CUPC_BakeCupcakeScene>(1);
    ASSERT_NE(oven, nullptr);
    // Both places on the tray must be filled, each with picture 5 for index 4; a repeated cup is
    // not merged into one.
    EXPECT_TRUE(shows(oven->getFirstCup(), "CupCake/zl_ducp_ducp_5.png"));
    EXPECT_TRUE(shows(oven->getSecondCup(), "CupCake/zl_ducp_ducp_5.png"));
}

}  // namespace
