// The brownie taste chooser: eight tastes in four rows, tastes 1 and 2 at the top; each
// touch writes its taste and moves the tick (a fresh one, fading in again, for the same
// taste); Next hidden until the first choice, then to the melting step once; the bar's own
// Next left showing; the host reaching it by name.
#include "BrowniePlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "jni/EngineHost.h"
#include "recipes/brownie/Br_SelectTasteScene.h"

#include <string>

using testing_support::findByPicture;

namespace {

class TasteChooserTest : public recipes_test::BrowniePlayTest {
protected:
    void SetUp() override {
        BrowniePlayTest::SetUp();
        GameSharedService::getGameInstance()->brownieTaste = 3;
        chooser = openStep<Br_SelectTasteScene>(5);
        ASSERT_NE(chooser, nullptr);
    }
    Br_SelectTasteScene* chooser = nullptr;
};

TEST_F(TasteChooserTest, EightTastesInFourRowsAndNoNextBeforeAChoice) {
    EXPECT_NE(findByPicture(runningRoot(), "Brownie/xzzl_bg.png"), nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        engine::Node* item = chooser->getTasteItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(findByPicture(item, ("Brownie/xzzl_xzzl_" + std::to_string(i + 1) + ".png").c_str()), nullptr);
        // Row r at (4 - r) fifths of the height, the two items side by side, no gap.
        EXPECT_NEAR(item->getParent()->getPositionY(), 480 - 96.0 * (i / 2 + 1), 0.01);
        if (i % 2 == 1) {
            engine::Node* left = chooser->getTasteItem(i - 1);
            EXPECT_NEAR(item->getPositionX() - left->getPositionX(),
                        (left->getContentSize().width + item->getContentSize().width) / 2, 0.01);
        }
    }
    EXPECT_FALSE(chooser->getNextItem()->isVisible());
    EXPECT_EQ(chooser->getCheckMarkSprite(), nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, 3) << "unchanged until a choice";
    EXPECT_TRUE(chooser->getTopToolBar()->getNextItem()->isVisible());
}

TEST_F(TasteChooserTest, EachTasteWritesItsNumberAndTheTickMovesToIt) {
    for (int taste : {1, 2, 3, 4, 5, 6, 7, 8, 8}) {
        SCOPED_TRACE(taste);
        engine::Sprite* before = chooser->getCheckMarkSprite();
        tapNode(chooser->getTasteItem(taste - 1));
        EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, taste);
        engine::Sprite* tick = chooser->getCheckMarkSprite();
        ASSERT_NE(tick, nullptr);
        EXPECT_NE(tick, before) << "a fresh tick every time";
        EXPECT_EQ(tick->getParent(), chooser->getTasteItem(taste - 1));
        EXPECT_EQ(tick->getOpacity(), 0);
        stepSeconds(0.35);
        EXPECT_EQ(tick->getOpacity(), 255);
        int ticks = 0;
        for (int i = 0; i < 8; ++i)
            if (findByPicture(chooser->getTasteItem(i), "Brownie/xzzl_qd.png")) ++ticks;
        EXPECT_EQ(ticks, 1);
        EXPECT_TRUE(chooser->getNextItem()->isVisible());
    }
}

TEST_F(TasteChooserTest, NextOpensTheMeltingStepOnce) {
    tapNode(chooser->getTasteItem(6));
    const engine::Point next = centreOf(chooser->getNextItem());
    input().tap(next);
    input().tap(next);
    tapNode(chooser->getTasteItem(1));
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, 7) << "a taste after Next changes nothing";
    auto* melting = stepUntilRunning<Br_SelectTasteToBoilScene>(2);
    ASSERT_NE(melting, nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(GameSharedService::getGameInstance()->brownieTaste, 7);
}

// No screen opens the chooser: the host starts on it by name.
TEST_F(TasteChooserTest, TheHostCanStartOnIt) {
    EngineHost::instance().showStartScreen(EngineHost::StartScreen::CakeChooser);
    step();
    EngineHost::instance().showStartScreen(EngineHost::StartScreen::BrownieTaste);
    step();
    EXPECT_NE(running<Br_SelectTasteScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

}  // namespace
