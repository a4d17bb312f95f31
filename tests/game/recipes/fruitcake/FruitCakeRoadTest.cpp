// A juice cake and the green-tea cake from the shop's dispatch through the juicer (juice
// cakes only), mixing, the mould, the oven and the decorate step to the display scene and
// back to the hall, played with injected touches and tilts only.
#include "../common/StepPlay.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/DisplayScene.h"
#include "hall/RecipeDispatch.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

namespace {

class FruitCakeRoadTest : public recipes_test::StepPlayTest {
protected:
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

TEST_F(FruitCakeRoadTest, FromTheDispatchToTheDisplayAndBackToTheHallByHand) {
    struct Cake {
        const char* name;
        int cakeType;
        bool juicer;
    };
    const Cake cakes[] = {{"orange juice cake", 13, true}, {"green-tea cake", 14, false}};
    for (const Cake& cake : cakes) {
        SCOPED_TRACE(cake.name);
        startOver();
        setPlayer(100, 15);
        GameSharedService::getGameInstance()->cakeType = cake.cakeType;
        runScene(startRecipeLine(cake.cakeType));

        if (cake.juicer) {
            auto* juicer = running<FR_MakeStrawberryJuicerScene>();
            ASSERT_NE(juicer, nullptr) << "juicer: the dispatch did not lead here";
            tapNode(juicer->getSwitchItem());
            ASSERT_TRUE(pressNext(juicer, 7)) << "juicer: no Next after the press";
        }

        auto* mixing = stepUntilRunning<FR_ChargingHandleScene>(2);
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
        input().tilt(0, 0, -1);
        for (int tag : {CK_ChargingHandleScene::kFirstEggTag, CK_ChargingHandleScene::kCheeseTag,
                        CK_ChargingHandleScene::kSecondEggTag}) {
            KRTouchableSprite* item = toolWhenReady(mixing, tag);
            ASSERT_NE(item, nullptr) << "mixing: item " << tag << " never came free";
            dropOn(item, bowl);
        }
        KRPourOutAccelerateSprite* flavour = nullptr;
        ASSERT_TRUE(stepUntil(
            [&] {
                flavour = cake.juicer ? mixing->getJuiceBottle() : mixing->getTeaContainer();
                return flavour && flavour->isTouchEnabled();
            },
            3))
            << "mixing: the flavour never came";
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getWhisk() && mixing->getWhisk()->getTouchEnabled(); }, 6))
            << "mixing: tilting did not pour the flavour";
        input().tilt(0, 0, -1);
        grab(mixing->getWhisk());
        moveFingerTo(engine::Point(bowl.x, bowl.y / 0.7f));
        wiggle(engine::Point(bowl.x, bowl.y / 0.7f), 130);
        release();
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";

        auto* mould = stepUntilRunning<FR_FillingMoldScene>(2);
        ASSERT_NE(mould, nullptr) << "mould: Next did not lead here";
        EXPECT_EQ(mould->getCakeType(), cake.cakeType);
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Waiting; }, 1))
            << "mould: the bowl never arrived";
        ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == MouldFillingStep::Stage::Pouring; }, 2))
            << "mould: tilting did not pour";
        input().tilt(0, 0, -1);
        ASSERT_TRUE(pressNext(mould, 4)) << "mould: no Next after the pour";

        auto* oven = stepUntilRunning<CK_BakeCakeScene>(2);
        ASSERT_NE(oven, nullptr) << "oven: Next did not lead here";
        turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30);
        ASSERT_TRUE(pressNext(oven, 3)) << "oven: no Next after baking";

        auto* decorate = stepUntilRunning<CK_OrnamentCakeScene>(2);
        ASSERT_NE(decorate, nullptr) << "oven: Next did not lead to decorating";
        const int purse = coins();
        tapNode(decorate->getNextItem());
        ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == CK_OrnamentCakeScene::Stage::Finished; }, 5))
            << "decorate: the reward never arrived";
        stepSeconds(0.3);
        EXPECT_EQ(coins(), purse + QBUtilities::getMaterialsNeedCoinsByCakeIndex(cake.cakeType - 1));
        engine::Node* ok = testing_support::findByPicture(decorate->getFinishDialog(), "UiHall/ui_done_1.png");
        ASSERT_NE(ok, nullptr) << "decorate: the finish dialog has no OK";
        tapNode(ok);

        auto* display = stepUntilRunning<DisplayScene>(2);
        ASSERT_NE(display, nullptr) << "decorate: OK did not lead to the display";
        EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(cake.cakeType - 1)->getMakeKeyName().c_str(), false));
        tapNode(display->getDoneItem());
        ASSERT_NE(stepUntilRunning<CH_CakeHallScene>(2), nullptr) << "display: Done did not return to the hall";
    }
}

}  // namespace
