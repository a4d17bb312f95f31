// The chocolate melting and glaze under the mini-game hub: the melting run with its frying
// wait, and the pour, stand still while the hub covers the step, silent, and go on where
// they stopped after it.
#include "ChocolateFinishPlay.h"

#include "engine/render/Sprite.h"

#include <functional>

namespace {

class ChocolateCoveredStepTest : public recipes_test::ChocolateFinishPlayTest {};

TEST_F(ChocolateCoveredStepTest, TheMeltingAndThePourWaitUnderTheHub) {
    struct Case {
        const char* name;
        std::function<RecipeStepScene*()> startTimedStage;
        double secondsToNext;  // from the stage's start, uncovered
    };
    const Case cases[] = {
        {"the melting and frying",
         [this]() -> RecipeStepScene* {
             auto* melting = openStep<Choc_SelectTasteToBoilScene>(16);
             turnKnob(melting->getTimerSwitch()->getKnobSprite(), -80, 30);
             return melting->getStage() == Choc_SelectTasteToBoilScene::Stage::Melting ? melting : nullptr;
         },
         2.25 + 1.0},
        {"the pour",
         [this]() -> RecipeStepScene* {
             auto* glaze = openStep<Choc_PourChocolateJamOnCake>(16);
             using Stage = Choc_PourChocolateJamOnCake::Stage;
             stepUntil([&] { return glaze->getStage() == Stage::Waiting; }, 1);
             tapNode(glaze->getPotSprite());
             stepUntil([&] { return glaze->getStage() == Stage::Pouring; }, 1);
             return glaze->getStage() == Stage::Pouring ? glaze : nullptr;
         },
         3.0 + 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        GameSharedService::getGameInstance()->chocolateTaste = 4;
        RecipeStepScene* step = c.startTimedStage();
        ASSERT_NE(step, nullptr) << "the timed stage did not start";
        const double started = director().getTotalTime();
        stepSeconds(1);
        ASSERT_NO_FATAL_FAILURE(visitHub(step, 3));
        const double away = director().getTotalTime() - started - 1;
        EXPECT_FALSE(step->getNextItem()->isVisible()) << "the stage ran on under the hub";
        ASSERT_TRUE(stepUntil([&] { return step->getNextItem()->isVisible(); }, c.secondsToNext));
        EXPECT_NEAR(director().getTotalTime() - started - away, c.secondsToNext, 0.1);
        ASSERT_TRUE(pressNext(step, 1));
    }
}

}  // namespace
