// The fruit cakes' steps as a child plays them, for the road tests: the cheesecake's, with
// the juice or the tea tilted in before the whisk; each fails naming the step and the action
// that got no response.
#pragma once

#include "../cheesecake/CheesecakePlay.h"

#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"

#include <vector>

namespace recipes_test {

class FruitCakePlayTest : public virtual CheesecakePlayTest {
protected:
    // Every stage of the mixing, the eggs and the cheese in `order`, the cake's own flavour
    // (the tea for the green-tea cake, the juice otherwise) poured before the whisk, then Next.
    // The phone is laid flat again after each tilted stage.
    void playFruitMixing(int cakeType,
                         const std::vector<int>& order = {CK_ChargingHandleScene::kCheeseTag,
                                                          CK_ChargingHandleScene::kSecondEggTag,
                                                          CK_ChargingHandleScene::kFirstEggTag}) {
        auto* mixing = stepUntilRunning<FR_ChargingHandleScene>(2);
        ASSERT_NE(mixing, nullptr) << "mixing: no step scene";
        ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
        ASSERT_NO_FATAL_FAILURE(addMilk(mixing));
        ASSERT_NO_FATAL_FAILURE(addSugar(mixing));
        input().tilt(0, 0, -1);
        ASSERT_NO_FATAL_FAILURE(addEggsAndCheese(mixing, order));
        const bool tea = cakeType == FR_ChargingHandleScene::kGreenTeaCake;
        ASSERT_TRUE(stepUntil(
            [&] {
                KRPourOutAccelerateSprite* flavour = tea ? mixing->getTeaContainer() : mixing->getJuiceBottle();
                return flavour && flavour->isTouchEnabled();
            },
            3))
            << "mixing: the flavour never came";
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getWhisk() && mixing->getWhisk()->getTouchEnabled(); }, 6))
            << "mixing: tilting did not pour the flavour";
        input().tilt(0, 0, -1);
        ASSERT_NO_FATAL_FAILURE(stir(mixing));
        ASSERT_TRUE(pressNext(mixing, 1)) << "mixing: stirring did not finish";
    }
};

}  // namespace recipes_test
