// A step still to come: named, with the tool bar above it, and Back to the hall.
#include "PlayTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/common/StepStandInScene.h"

namespace {

class StepStandInTest : public testing_support::PlayTest {};

TEST_F(StepStandInTest, NamesItsStepHidesNextAndGoesBackToTheHall) {
    setPlayer(100, 1);
    engine::Scene* scene = StepStandInScene::sceneNamed("CK_OrnamentCakeScene");
    runScene(scene);
    auto* layer = running<StepStandInScene>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getStepName(), "CK_OrnamentCakeScene");
    CH_CommonTopToolBarLayer* bar = layer->getToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getZOrder(), 5);
    EXPECT_FALSE(bar->getNextItem()->isVisible());
    ASSERT_NE(bar->getBackItem(), nullptr);

    tapNode(bar->getBackItem());
    EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(), nullptr);
}

}  // namespace
