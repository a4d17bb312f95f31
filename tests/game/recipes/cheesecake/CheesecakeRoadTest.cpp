// The cheesecake from the shop's dispatch (its first step) through mixing, the mould and the
// oven to the decorate step, played with injected touches and tilts only.
#include "../common/StepPlay.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "hall/RecipeDispatch.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace {

class CheesecakeRoadTest : public recipes_test::StepPlayTest {
protected:
    // The first item found in mainLayer under `tag`, once it can be dragged.
    KRTouchableSprite* toolWhenReady(CK_ChargingHandleScene* step, int tag) {
        KRTouchableSprite* tool = nullptr;
        stepUntil(
            [&] {
                tool = dynamic_cast<KRTouchableSprite*>(step->getMainLayer()->getChildByTag(tag));
                return tool && tool->getTouchEnabled();
            },
            5);
        return tool;
    }
};

TEST_F(CheesecakeRoadTest, FromTheFirstStepToTheDecorateStepByHand) {
    setPlayer(100, 1);
    GameSharedService::getGameInstance()->cakeType = 1;
    runScene(startRecipeLine(1));
    auto* mixing = running<CK_ChargingHandleScene>();
    ASSERT_NE(mixing, nullptr) << "mixing: no step scene";
    const engine::Point bowl = mixing->getMixingBowl()->getPosition();

    KRTouchableSprite* bag = toolWhenReady(mixing, CK_ChargingHandleScene::kFlourBagTag);
    ASSERT_NE(bag, nullptr) << "mixing: the flour bag never arrived";
    dropOn(bag, bowl);
    ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 6))
        << "mixing: the flour did not pour";
    ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getSugarShaker() && mixing->getSugarShaker()->isTouchEnabled(); }, 6))
        << "mixing: tilting did not pour the milk";
    ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == CK_ChargingHandleScene::Stage::EggsAndCheese; }, 4))
        << "mixing: shaking did not pour the sugar";
    for (int tag : {CK_ChargingHandleScene::kCheeseTag, CK_ChargingHandleScene::kSecondEggTag,
                    CK_ChargingHandleScene::kFirstEggTag}) {
        KRTouchableSprite* item = toolWhenReady(mixing, tag);
        ASSERT_NE(item, nullptr) << "mixing: item " << tag << " never came free";
        dropOn(item, bowl);
    }
    KRTouchableSprite* whisk = toolWhenReady(mixing, CK_ChargingHandleScene::kWhiskTag);
    ASSERT_NE(whisk, nullptr) << "mixing: the whisk never came";
    grab(whisk);
    moveFingerTo(engine::Point(bowl.x, bowl.y / 0.7f));
    wiggle(engine::Point(bowl.x, bowl.y / 0.7f), 130);
    release();
    ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";

    auto* mould = stepUntilRunning<CK_FillingMoldScene>(2);
    ASSERT_NE(mould, nullptr) << "mould: Next did not lead here";
    ASSERT_TRUE(stepUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Waiting; }, 1))
        << "mould: the bowl never arrived";
    ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Pouring; }, 2))
        << "mould: tilting did not pour";
    ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";

    auto* oven = stepUntilRunning<CK_BakeCakeScene>(2);
    ASSERT_NE(oven, nullptr) << "oven: Next did not lead here";
    turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30);
    ASSERT_TRUE(pressNext(oven, 3)) << "oven: no Next after baking";

    ASSERT_TRUE(stepUntil([&] { return !inTransition() && runningScene() && !running<CK_BakeCakeScene>(); }, 2))
        << "oven: Next did not leave";
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);
    EXPECT_TRUE(sound().activeEffects().empty() ||
                sound().effectFile(sound().activeEffects().back()) == "sub_button.wav");
}

}  // namespace
