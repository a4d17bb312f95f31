// The cupcake's mixing step where it differs from the cheesecake's: the Back button that
// only clicks, the milk hint on a new bubble once the carton has stopped, the eggs-and-
// cheese hint again as the items arrive, and Next fading to the cup chooser.
#include "../common/MixingPlay.h"

#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/Menu.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBLanguages.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"

#include <string>
#include <vector>

using testing_support::findAllByPicture;

namespace {

class CupcakeMixingStepTest : public recipes_test::MixingPlayTest {
protected:
    void SetUp() override {
        MixingPlayTest::SetUp();
        mixing = openStep<CUPC_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr);
    }
    std::vector<engine::Sprite*> bubbles() {
        return findAllByPicture(mixing->getButtonLayer(), "Uicommon/ui_srk.png");
    }

    CUPC_ChargingHandleScene* mixing = nullptr;
};

TEST_F(CupcakeMixingStepTest, BackOnlyClicksAndFadesTheHint) {
    engine::Menu* back = mixing->getBackMenu();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getParent(), mixing->getButtonLayer());
    EXPECT_EQ(back->getPosition(), engine::Point(0.15f * 320, 0.85f * 480));
    EXPECT_LT(back->getZOrder(), mixing->getTipBubble()->getZOrder());
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // init and entering
    EXPECT_FALSE(mixing->getTopToolBar()->getNextItem()->isVisible());

    engine::Scene* own = runningScene();
    stepSeconds(0.5);
    ASSERT_EQ(mixing->getTipBubble()->getOpacity(), 255);
    tapNode(back->getChildren().front().get());
    EXPECT_EQ(plays("sub_button.wav"), 1);
    stepSeconds(0.5);
    EXPECT_EQ(mixing->getTipBubble()->getOpacity(), 0);
    EXPECT_EQ(runningScene(), own);
    EXPECT_EQ(mixing->getStage(), MixingStage::Flour);
}

TEST_F(CupcakeMixingStepTest, TheMilkHintComesOnANewBubbleOnceTheCartonHasStopped) {
    KRMessageSprite* flourBubble = mixing->getTipBubble();
    ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
    // The carton slides in; the flour's bubble has faded and nothing new shows yet.
    step();
    ASSERT_FALSE(mixing->getMilkCarton()->isTouchEnabled());
    EXPECT_EQ(mixing->getTipBubble(), flourBubble);
    stepSeconds(0.3);
    EXPECT_EQ(flourBubble->getOpacity(), 0);
    EXPECT_EQ(bubbles().size(), 1u);

    ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton()->isTouchEnabled(); }, 1));
    KRMessageSprite* milkBubble = mixing->getTipBubble();
    ASSERT_NE(milkBubble, flourBubble);
    EXPECT_EQ(milkBubble->getParent(), mixing->getButtonLayer());
    EXPECT_EQ(milkBubble->getPosition(), engine::Point(160, 48));
    EXPECT_EQ(milkBubble->getZOrder(), 10);
    EXPECT_EQ(milkBubble->getLabel()->getString(),
              QBSupports::QBLanguages::curLanguages()->valueForString("tilt_milk"));
    EXPECT_EQ(bubbles().size(), 2u);  // the faded one stays
    EXPECT_EQ(flourBubble->getOpacity(), 0);
    stepSeconds(0.35);
    EXPECT_EQ(milkBubble->getOpacity(), 255);

    // Later stages use the new bubble.
    ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
    EXPECT_EQ(mixing->getTipBubble(), milkBubble);
}

TEST_F(CupcakeMixingStepTest, TheEggsHintFadesInAgainAsTheThreeArrive) {
    ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
    ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
    ASSERT_NO_FATAL_FAILURE(addSugar(mixing));
    KRMessageSprite* bubble = mixing->getTipBubble();
    // Faded in when the three start to slide (0.3 s), then again from nothing as they
    // arrive at 0.35 s.
    stepSeconds(0.32);
    EXPECT_EQ(bubble->getOpacity(), 255);
    ASSERT_TRUE(stepUntil([&] { return mixing->getCheeseSprite()->getTouchEnabled(); }, 1));
    step(2);
    EXPECT_LT(bubble->getOpacity(), 100);
    stepSeconds(0.35);
    EXPECT_EQ(bubble->getOpacity(), 255);
}

TEST_F(CupcakeMixingStepTest, NextFadesToTheCupChooser) {
    ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
    ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
    ASSERT_NO_FATAL_FAILURE(addSugar(mixing));
    ASSERT_NO_FATAL_FAILURE(addEggsAndCheese(mixing));
    ASSERT_NO_FATAL_FAILURE(stir(mixing));
    ASSERT_NE(mixing->getNextItem(), nullptr);
    EXPECT_EQ(mixing->getNextItem()->getParent()->getPosition(), engine::Point(0.82f * 320, 0.04f * 480));
    const int clicks = plays("sub_button.wav");
    ASSERT_TRUE(pressNext(mixing, 1));
    EXPECT_EQ(plays("sub_button.wav"), clicks + 1);
    step();
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(runningScene()), nullptr);
    stepSeconds(0.4);
    EXPECT_TRUE(inTransition());
    EXPECT_NE(stepUntilRunning<CUPC_SelectCupScene>(0.2), nullptr);
}

}  // namespace
