// The ice-cream cakes' mixing step where it differs from the cheesecake's: the ice-cream
// Next button with its label centred on it, and Next sliding in the ice-cream mould step.
#include "../common/MixingPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

using testing_support::findByPicture;

namespace {

class IceCreamMixingStepTest : public recipes_test::MixingPlayTest {};

TEST_F(IceCreamMixingStepTest, NextIsTheIceCreamButtonAndSlidesInTheIceCreamMould) {
    setPlayer(100, 8);
    GameSharedService::getGameInstance()->cakeType = 8;
    runScene(IC_ChargingHandleScene::scene());
    auto* mixing = running<IC_ChargingHandleScene>();
    ASSERT_NE(mixing, nullptr);
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);
    // A fatal failure inside a helper returns from that helper alone. The wrapper ends the test
    // too, so a stage that stuck is not followed by misleading failures in the next ones.
    ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
    ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
    ASSERT_NO_FATAL_FAILURE(addSugar(mixing));
    ASSERT_NO_FATAL_FAILURE(addEggsAndCheese(mixing));
    ASSERT_NO_FATAL_FAILURE(stir(mixing));

    engine::MenuItemImage* next = mixing->getNextItem();
    ASSERT_NE(next, nullptr);
    // The position is set on the item's parent, not on the item: 0.82 of 320 is 262.4 and 0.04 of
    // 480 is 19.2.
    EXPECT_EQ(next->getParent()->getPosition(), engine::Point(0.82f * 320, 0.04f * 480));
    EXPECT_NE(findByPicture(next, "IceCreamCake/ui_botton_an.png"), nullptr);
    engine::Sprite* label = findByPicture(next, "IceCreamCake/ui_nx_btn.png");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), next);
    // The label is a child of the item, so its centre is half the item's size in the item's own
    // coordinates, wherever the button stands on the screen.
    const engine::Size item = next->getContentSize();
    EXPECT_EQ(label->getPosition(), engine::Point(item.width / 2, item.height / 2));
    // Pressed, the label stays centred on the pressed picture.
    input().touchDown(centreOf(next));
    EXPECT_TRUE(next->isSelected());
    ASSERT_NE(findByPicture(next, "IceCreamCake/ui_botton_an1.png"), nullptr);
    EXPECT_TRUE(findByPicture(next, "IceCreamCake/ui_botton_an1.png")->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getPosition(), engine::Point(item.width / 2, item.height / 2));
    // Releasing over the same point activates the item. One step later the running scene is the
    // transition itself, so its type must be checked before waiting for the mould step, which
    // takes over when the slide ends.
    input().touchUp(centreOf(next));
    step();
    EXPECT_NE(dynamic_cast<engine::TransitionSlideIn*>(runningScene()), nullptr);
    EXPECT_NE(stepUntilRunning<IC_FillingMoldScene>(1), nullptr);
}

}  // namespace
