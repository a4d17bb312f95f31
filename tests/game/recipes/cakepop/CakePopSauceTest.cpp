// The cake pop's sauce: the third ingredient once after the other two in either order, the
// pot's contents over the pot the player sees, one stirring sound paused and resumed by the
// whisk, the 127th move ending the mixing; then the cooker knob's one run on its timeline.
#include "PopMakingPlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/StepStandInScene.h"

#include <string>

namespace {

using MixStage = NCP_PrepareMakingJamScene::Stage;

class CakePopSauceMixingTest : public recipes_test::PopMakingMovesTest, public ::testing::WithParamInterface<recipes_test::Window> {
protected:
    void open() {
        setFrameSize(GetParam().width, GetParam().height);
        sauce = openStep<NCP_PrepareMakingJamScene>(2);
        ASSERT_NE(sauce, nullptr);
        pot = worldOf(sauce->getPotSprite());
    }
    void SetUp() override {
        PopMakingMovesTest::SetUp();
        open();
    }
    engine::SoundEngine* sounds() { return engine::SoundEngine::getInstance(); }

    NCP_PrepareMakingJamScene* sauce = nullptr;
    engine::Point pot;
};

TEST_P(CakePopSauceMixingTest, TheThirdIngredientComesOnceAfterBothOthersInEitherOrder) {
    EXPECT_EQ(NCP_MaterialObj::getInstance()->sauceImage, "NewCakePop/zzjl_qkl_7.png");
    for (bool rightFirst : {false, true}) {
        SCOPED_TRACE(rightFirst ? "right first" : "left first");
        startOver();
        ASSERT_NO_FATAL_FAILURE(open());
        KRTouchableSprite* first = rightFirst ? sauce->getRightIngredient() : sauce->getLeftIngredient();
        KRTouchableSprite* second = rightFirst ? sauce->getLeftIngredient() : sauce->getRightIngredient();
        const engine::Point secondHome = worldOf(second);
        // Away from the pot: home again, with the small button sound.
        dropTool(second, pot + engine::Point(0, 70));
        EXPECT_EQ(worldOf(second), secondHome);
        EXPECT_EQ(plays("sub_button.wav"), 1);
        dropTool(first, pot);
        stepSeconds(1);
        EXPECT_EQ(sauce->getLastIngredient(), nullptr);
        dropTool(second, pot);
        EXPECT_EQ(plays("drag_up.mp3"), 2);
        ASSERT_TRUE(waitFor([&] { return sauce->getLastIngredient(); }, 1));
        EXPECT_EQ(sauce->getLastIngredient()->getTag(), NCP_PrepareMakingJamScene::kLastTag);
        // What went in shows over the pot as the player sees it, whatever the window.
        EXPECT_EQ(worldOf(sauce->getLeftInPot()), pot);
        EXPECT_EQ(worldOf(sauce->getRightInPot()), pot);
        // A second try with the same ingredient brings nothing more.
        dropTool(first, pot);
        stepSeconds(1);
        EXPECT_EQ(testing_support::findAllByPicture(runningRoot(), "NewCakePop/slxz_slxz_10.png").size(), 1u);
    }
}

TEST_P(CakePopSauceMixingTest, TheWhiskPausesAndResumesOneStirringSoundAndThe127thMoveEndsTheMixing) {
    ASSERT_NO_FATAL_FAILURE(addSauceIngredients(sauce));
    EXPECT_EQ(worldOf(sauce->getMixSprite()), pot);
    stirOver(sauce->getWhiskSprite(), pot, 9);
    const unsigned int id = sauce->getMixSoundId();
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(sounds()->isEffectPlaying(id));
    // Let go over the pot: back to its arrival point, the sound paused, the progress kept.
    const uint8_t progress = sauce->getMixSprite()->getOpacity();
    const int dragUps = plays("drag_up.mp3");
    release();
    EXPECT_EQ(plays("drag_up.mp3"), dragUps + 1);
    EXPECT_TRUE(sounds()->isEffectPaused(id));
    EXPECT_EQ(sauce->getMixSprite()->getOpacity(), progress);
    // Over the pot again: the same sound goes on.
    stirOver(sauce->getWhiskSprite(), pot, 1);
    EXPECT_EQ(sauce->getMixSoundId(), id);
    EXPECT_TRUE(sounds()->isEffectPlaying(id));
    EXPECT_EQ(plays("mix.mp3"), 1);
    // Away from it: paused, own picture, and let go there it rests higher than it came.
    moveFingerTo(pot + engine::Point(0, 80), 2);
    EXPECT_TRUE(sounds()->isEffectPaused(id));
    release();
    EXPECT_EQ(sauce->getWhiskSprite()->getPosition(), engine::Point(160, 0.82f * 480));

    // From full: 126 moves bring the mix to 3, the 127th ends the step.
    startOver();
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(addSauceIngredients(sauce));
    grab(sauce->getWhiskSprite());
    moveFingerTo(pot + engine::Point(0, 60), 4);
    ASSERT_EQ(sauce->getMixSprite()->getOpacity(), 255);
    moveFingerTo(pot, 1);
    wiggle(pot, 125);
    EXPECT_EQ(sauce->getMixSprite()->getOpacity(), 3);
    EXPECT_EQ(sauce->getSauceSprite()->getOpacity(), 252);
    EXPECT_FALSE(sauce->getNextItem()->isVisible());
    wiggle(pot, 1);
    EXPECT_TRUE(sauce->getNextItem()->isVisible());
    EXPECT_FALSE(sauce->getWhiskSprite()->isVisible());
    EXPECT_FALSE(sounds()->isEffectPlaying(sauce->getMixSoundId()));
    EXPECT_FALSE(sounds()->isEffectPaused(sauce->getMixSoundId()));
    release();
    tapNode(sauce->getNextItem());
    EXPECT_EQ(plays("main_button.wav"), 1);
    EXPECT_NE(stepUntilRunning<NCP_MakingJamScene>(2), nullptr);
}

TEST_P(CakePopSauceMixingTest, AfterACoverTheStirringIsHeardAgain) {
    ASSERT_NO_FATAL_FAILURE(addSauceIngredients(sauce));
    stirOver(sauce->getWhiskSprite(), pot, 10);
    release();
    const uint8_t progress = sauce->getMixSprite()->getOpacity();
    director().pushScene(StepStandInScene::sceneNamed("cover"));
    step(2);
    EXPECT_FALSE(sounds()->isEffectPlaying(sauce->getMixSoundId()));
    director().popScene();
    step(2);
    EXPECT_EQ(sauce->getMixSprite()->getOpacity(), progress);
    stirOver(sauce->getWhiskSprite(), pot, 2);
    EXPECT_TRUE(sounds()->isEffectPlaying(sauce->getMixSoundId()));
    EXPECT_EQ(plays("mix.mp3"), 2);
    release();
}

INSTANTIATE_TEST_SUITE_P(Windows, CakePopSauceMixingTest,
                         ::testing::ValuesIn(recipes_test::kWindows), recipes_test::windowName);

class CakePopCookingTest : public recipes_test::PopMakingMovesTest {
protected:
    void SetUp() override {
        PopMakingMovesTest::SetUp();
        NCP_MaterialObj::getInstance()->sauceImage = "NewCakePop/zzjl_qkl_7.png";
        cooking = openStep<NCP_MakingJamScene>(2);
        ASSERT_NE(cooking, nullptr);
    }
    NCP_MakingJamScene* cooking = nullptr;
};

TEST_F(CakePopCookingTest, TheKnobRunsOnceFlameCoatingAndNextOnTheirTimeline) {
    EXPECT_NE(testing_support::findByPicture(cooking, "NewCakePop/zzjl_qkl_7.png"), nullptr);
    tapNode(cooking->getKnobItem());
    tapNode(cooking->getKnobItem());  // a second tap does nothing
    const double tapped = director().getTotalTime();
    EXPECT_FALSE(cooking->getKnobItem()->isEnabled());
    stepSeconds(0.45);
    EXPECT_EQ(plays("switch.mp3"), 1);
    EXPECT_FLOAT_EQ(cooking->getKnobItem()->getRotation(), 90);
    EXPECT_EQ(cooking->getFlameSprite(), nullptr);
    stepSeconds(0.1);
    ASSERT_NE(cooking->getFlameSprite(), nullptr);
    stepSeconds(2.9);  // 3.45 s
    EXPECT_LT(cooking->getJamSprite()->getOpacity(), 255);
    EXPECT_TRUE(stepUntil([&] { return cooking->getJamSprite()->getOpacity() == 255; }, 0.1));
    EXPECT_NEAR(director().getTotalTime() - tapped, 3.5, 0.04);
    EXPECT_EQ(cooking->getSauceSprite()->getOpacity(), 0);
    EXPECT_NEAR(cooking->getJamSprite()->getRotation(), -30, 0.01);
    EXPECT_FALSE(cooking->getNextItem()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return cooking->getNextItem()->isVisible(); }, 1.5));
    EXPECT_NEAR(director().getTotalTime() - tapped, 4.4, 0.04);
    EXPECT_EQ(plays("switch.mp3"), 2);
    EXPECT_FLOAT_EQ(cooking->getKnobItem()->getRotation(), 0);
    EXPECT_FALSE(cooking->getKnobItem()->isSelected());
    tapNode(cooking->getKnobItem());
    stepSeconds(1);
    EXPECT_EQ(plays("switch.mp3"), 2);
    EXPECT_EQ(cooking->getFlameSprite()->getOpacity(), 0);

    tapNode(cooking->getNextItem());
    EXPECT_EQ(plays("sub_button.wav"), 1);
    auto* dip = stepUntilRunning<NCP_DipSauceScene>(2);
    EXPECT_NE(dip, nullptr);
}

}  // namespace
