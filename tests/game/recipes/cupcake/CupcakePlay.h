// The cupcake's steps as a child plays them, one call a step, for the road tests: each waits
// for what it needs, acts with touches and tilts only, and fails naming the step and the
// action that got no response.
#pragma once

#include "../common/MixingPlay.h"

#include "engine/scene/Layer.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/MicroWaveSwitchSptrite.h"
#include "foundation/QBMenuLockItemImage.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"
#include "recipes/cupcake/CUPC_SelectCupScene.h"

namespace recipes_test {

class CupcakePlayTest : public virtual MixingPlayTest {
protected:
    void playCupcakeMixing() {
        auto* mixing = stepUntilRunning<CUPC_ChargingHandleScene>(3);
        ASSERT_NE(mixing, nullptr) << "mixing: the cupcake's step is not running";
        playMixing(mixing);
    }

    // Cups `first` and `second` (0-based) from the picker, Next to pour, Next to the oven.
    void playCupChooser(int first, int second) {
        auto* chooser = stepUntilRunning<CUPC_SelectCupScene>(2);
        ASSERT_NE(chooser, nullptr) << "cups: the mixing's Next did not lead here";
        for (int index : {first, second}) {
            tapNode(chooser->getCupButton());
            QBMenuLockItemImage* cell = nullptr;
            ASSERT_TRUE(stepUntil([&] {
                cell = dynamic_cast<QBMenuLockItemImage*>(
                    testing_support::findByTag(runningScene(), CUPC_SelectCupScene::kCupCellTagBase + index));
                return cell != nullptr;
            }, 1)) << "cups: the picker did not open";
            stepSeconds(0.3);
            tapNode(cell);
            stepSeconds(0.4);
        }
        ASSERT_EQ(chooser->getStage(), CUPC_SelectCupScene::Stage::BothCups) << "cups: the two picks did not land";
        tapNode(chooser->getNextItem());
        ASSERT_EQ(chooser->getStage(), CUPC_SelectCupScene::Stage::BatterPoured) << "cups: Next did not pour";
        stepSeconds(0.6);
        tapNode(chooser->getNextItem());
    }

    void playCupcakeOven() {
        auto* oven = stepUntilRunning<CUPC_BakeCupcakeScene>(2);
        ASSERT_NE(oven, nullptr) << "oven: the chooser's Next did not lead here";
        turnKnob(oven->getOvenSwitch()->getKnobSprite(), -80, 30);
        ASSERT_TRUE(pressNext(oven, 4)) << "oven: no Next after baking";
    }
};

}  // namespace recipes_test
