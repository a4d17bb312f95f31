// The cake pop's batter step on a 2:3 and a 9:16 window: only the flour at first, the other
// ingredients in any order, the water once after the third, drops judged over the bowl the
// player sees, the stirring count and its sound, and the bowl handed to the mould step.
#include "PopMakingPlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "recipes/cakepop/NCP_FillMaterialScene.h"
#include "recipes/common/StepStandInScene.h"

#include <string>
#include <vector>

namespace {

using Stage = NCP_PrepareMakingScene::Stage;

// The suite runs on the window given as its parameter. The step is opened anew for each test, and
// tools are moved by world points, so the same drops and stirs hold whatever the window's shape.
class CakePopBatterTest : public recipes_test::PopMakingMovesTest, public ::testing::WithParamInterface<recipes_test::Window> {
protected:
    // The frame size has to be set before the step opens, because the bowl's world point is read
    // once here and reused for the drops and stirs. A null step ends SetUp before that read, and
    // the test body is then skipped.
    void SetUp() override {
        PopMakingMovesTest::SetUp();
        setFrameSize(GetParam().width, GetParam().height);
        batter = openStep<NCP_PrepareMakingScene>(2);
        ASSERT_NE(batter, nullptr);
        bowl = worldOf(batter->getBowlSprite());
    }
    // The tool's rest point in world points.
    engine::Point restOf(engine::Point fraction) {
        // Fractions of the 320 by 480 design space go through the tool layer's own transform, so
        // the result matches worldOf() on both windows. {0.5, 0.72} is design point (160, 345.6).
        return batter->getLayer(PopLayer::LeftTop)->convertToWorldSpace(
            engine::Point(fraction.x * 320, fraction.y * 480));
    }
    // Asks the sound engine about the id the step keeps for its stirring sound. The step's own
    // view of it is isMixSoundIdle(), which has to agree when the finger leaves the bowl.
    bool stirringSoundPlaying() {
        return engine::SoundEngine::getInstance()->isEffectPlaying(batter->getMixSoundId());
    }

    NCP_PrepareMakingScene* batter = nullptr;
    engine::Point bowl;
};

TEST_P(CakePopBatterTest, AtFirstOnlyTheFlourMovesAndADropBesideTheBowlSendsItHome) {
    EXPECT_EQ(batter->getSugarSprite(), nullptr);
    const engine::Point home = worldOf(batter->getFlourSprite());
    EXPECT_EQ(home, restOf({0.5f, 0.72f}));
    // Just outside the bowl's box, as the player sees it.
    const float halfWidth = batter->getBowlSprite()->getContentSize().width / 2;
    // Three points past the half width and, further down, three points short of it pin the edge of
    // the drop area to within six points.
    dropTool(batter->getFlourSprite(), bowl + engine::Point(halfWidth + 3, 0));
    EXPECT_EQ(plays("sub_button.wav"), 1);
    // drag_up.mp3 is the sign of an accepted drop, so it stays at zero here and reaches one with
    // the drop inside the box.
    EXPECT_EQ(plays("drag_up.mp3"), 0);
    EXPECT_EQ(worldOf(batter->getFlourSprite()), home);
    EXPECT_EQ(batter->getStage(), Stage::Flour);

    // Just inside it: the flour goes in, and the three others come to their places.
    dropTool(batter->getFlourSprite(), bowl + engine::Point(halfWidth - 3, 0));
    EXPECT_EQ(plays("drag_up.mp3"), 1);
    EXPECT_FALSE(batter->getFlourSprite()->isVisible());
    EXPECT_NE(testing_support::findByPicture(batter->getBowlSprite(), "Uicommon/cl_mf.png"), nullptr);
    // The egg stands for all three: sugar and butter are read right after it without a wait of
    // their own, so they must exist by the time the egg does.
    ASSERT_TRUE(waitFor([&] { return batter->getEggSprite(); }, 2));
    EXPECT_EQ(worldOf(batter->getSugarSprite()), restOf({0.25f, 0.72f}));
    EXPECT_EQ(worldOf(batter->getButterSprite()), restOf({0.6f, 0.72f}));
    EXPECT_EQ(worldOf(batter->getEggSprite()), restOf({0.85f, 0.72f}));
    // A held tool of the last stage answers no more.
    dropTool(batter->getFlourSprite(), bowl);
    EXPECT_EQ(plays("drag_up.mp3"), 1);
}

TEST_P(CakePopBatterTest, IngredientsGoInInAnyOrderAndTheWaterComesOnceAfterTheThird) {
    using Getter = KRTouchableSprite* (NCP_PrepareMakingScene::*)() const;
    // The getters are kept rather than the sprites, because a sprite is null until its stage has
    // made it. Each use asks the step again.
    const Getter egg = &NCP_PrepareMakingScene::getEggSprite;
    const Getter sugar = &NCP_PrepareMakingScene::getSugarSprite;
    const Getter butter = &NCP_PrepareMakingScene::getButterSprite;
    // Across the three orders each ingredient is dropped once as first, once as second and once as
    // third, so the water is set off by a different one each time.
    const std::vector<std::vector<Getter>> orders = {{egg, sugar, butter}, {butter, egg, sugar}, {sugar, butter, egg}};
    for (const auto& order : orders) {
        SCOPED_TRACE(&order - &orders[0]);
        // A new round needs the window set again and batter pointed at the newly opened step. The
        // bowl point from SetUp still holds, as the window and the layout are the same.
        startOver();
        setFrameSize(GetParam().width, GetParam().height);
        batter = openStep<NCP_PrepareMakingScene>(2);
        ASSERT_TRUE(waitFor([&] { return batter->getFlourSprite(); }, 1));
        dropTool(batter->getFlourSprite(), bowl);
        for (Getter getter : order) {
            // Checked before each of the three drops, so on the last pass it proves that two
            // ingredients do not yet bring the water.
            EXPECT_EQ(batter->getWaterSprite(), nullptr);
            ASSERT_TRUE(waitFor([&] { return (batter->*getter)(); }, 2));
            dropTool((batter->*getter)(), bowl);
            EXPECT_FALSE((batter->*getter)()->isVisible());
        }
        ASSERT_TRUE(waitFor([&] { return batter->getWaterSprite(); }, 1));
        EXPECT_EQ(worldOf(batter->getWaterSprite()), restOf({0.5f, 0.72f}));
        // Counting the picture over the whole running scene finds a second water sprite, which the
        // getter alone would not reveal.
        EXPECT_EQ(testing_support::findAllByPicture(runningRoot(), "NewCakePop/slxz_slxz_3.png").size(), 1u);
        // The water melts everything into one batter; the whisk comes a second later.
        dropTool(batter->getWaterSprite(), bowl);
        step();
        EXPECT_FALSE(batter->getWaterSprite()->isVisible());
        ASSERT_TRUE(waitFor([&] { return batter->getWhiskSprite(); }, 2));
        // Full opacity is where the stirring starts from: each counted move then takes 3 off this
        // picture.
        EXPECT_EQ(batter->getBatterSprite()->getOpacity(), 255);
    }
}

// Each half of the stirring takes 84 counted moves, 168 in all. A counted move fades one picture
// out by 3, fades the next in by 3 and turns it by 2 degrees, so the opacities give the exact
// count.
TEST_P(CakePopBatterTest, TheHundredAndSixtyEighthMoveOverTheBowlShowsNext) {
    ASSERT_NO_FATAL_FAILURE(addBatterIngredients(batter));
    grab(batter->getWhiskSprite());
    // The way to the bowl must not count, or the sums below would be off. An opacity of 0 shows
    // that these four moves added nothing.
    moveFingerTo(bowl + engine::Point(0, 80), 4);  // still outside the stirring circle
    ASSERT_EQ(batter->getStirredBatter1()->getOpacity(), 0);
    // Over the bowl: picture, sound and progress.
    moveFingerTo(bowl, 1);
    EXPECT_EQ(batter->getWhiskSprite()->getTexture(),
              testing_support::findByPicture(runningRoot(), "Uicommon/cl_jb.png")->getTexture());
    EXPECT_TRUE(stirringSoundPlaying());
    EXPECT_EQ(batter->getBatterSprite()->getOpacity(), 252);
    // With the move above this makes 84: the batter falls to 255 - 84 * 3 = 3, the first stirred
    // picture rises to 84 * 3 = 252 and its rotation to 84 * 2 = 168.
    wiggle(bowl, 83);  // 84 moves: stage one done
    EXPECT_EQ(batter->getBatterSprite()->getOpacity(), 3);
    EXPECT_EQ(batter->getStirredBatter1()->getOpacity(), 252);
    EXPECT_FLOAT_EQ(batter->getStirredBatter1()->getRotation(), 168);

    // Away from the bowl: the sound stops and nothing advances.
    moveFingerTo(bowl + engine::Point(0, 60), 1);
    EXPECT_FALSE(stirringSoundPlaying());
    EXPECT_TRUE(batter->isMixSoundIdle());
    EXPECT_EQ(batter->getStirredBatter1()->getOpacity(), 252);

    // Coming back over the bowl is itself a counted move. With the 82 that follow it makes 83, so
    // the first stirred picture is at 252 - 249 = 3 and the second at 249, one move short of the
    // end.
    moveFingerTo(bowl, 1);
    wiggle(bowl, 82);  // 83 moves of stage two
    EXPECT_EQ(batter->getStirredBatter1()->getOpacity(), 3);
    EXPECT_EQ(batter->getStirredBatter2()->getOpacity(), 249);
    EXPECT_FALSE(batter->getNextItem()->isVisible());
    wiggle(bowl, 1);
    EXPECT_TRUE(batter->getNextItem()->isVisible());
    EXPECT_FALSE(batter->getWhiskSprite()->isVisible());
    EXPECT_FALSE(stirringSoundPlaying());
    release();
    // The repeat of the stirring sound ended with the stirring.
    const int mixes = plays("mix.mp3");
    // Nine seconds cover two of the four-second repeats, so a repeat left scheduled would raise
    // the count.
    stepSeconds(9);
    EXPECT_EQ(plays("mix.mp3"), mixes);
}

TEST_P(CakePopBatterTest, TheWhiskLetGoOverTheBowlGoesHomeSilentlyKeepingTheProgress) {
    ASSERT_NO_FATAL_FAILURE(addBatterIngredients(batter));
    const engine::Point home = worldOf(batter->getWhiskSprite());
    const int dragUps = plays("drag_up.mp3");
    stirOver(batter->getWhiskSprite(), bowl, 20);
    // The sound repeats every four seconds while the player keeps stirring.
    stepSeconds(4.1);
    EXPECT_EQ(plays("mix.mp3"), 2);
    const uint8_t progress = batter->getStirredBatter1()->getOpacity();
    release();
    // Letting the whisk go over the bowl is not an accepted drop, unlike an ingredient, so this
    // sound must not be added.
    EXPECT_EQ(plays("drag_up.mp3"), dragUps);
    EXPECT_EQ(worldOf(batter->getWhiskSprite()), home);
    EXPECT_FALSE(stirringSoundPlaying());
    stepSeconds(8);
    EXPECT_EQ(plays("mix.mp3"), 2);
    EXPECT_EQ(batter->getStirredBatter1()->getOpacity(), progress);
    EXPECT_EQ(batter->getStage(), Stage::Stirring);
}

TEST_P(CakePopBatterTest, ACoverMidStirSilencesTheBowlAndTheStirringGoesOnWhereItStopped) {
    ASSERT_NO_FATAL_FAILURE(addBatterIngredients(batter));
    stirOver(batter->getWhiskSprite(), bowl, 30);
    release();
    const uint8_t progress = batter->getStirredBatter1()->getOpacity();
    // One more stir after progress was noted. The later check for a greater opacity thus shows
    // that this stir was kept and that the cover did not set the stirring back to zero.
    stirOver(batter->getWhiskSprite(), bowl, 1);
    release();
    // The cover is pushed, not swapped in, so the step stays alive beneath it and the same batter
    // pointer is running again after the pop.
    director().pushScene(StepStandInScene::sceneNamed("cover"));
    step(2);
    EXPECT_FALSE(stirringSoundPlaying());
    const int mixes = plays("mix.mp3");
    stepSeconds(5);
    EXPECT_EQ(plays("mix.mp3"), mixes);
    director().popScene();
    step(2);
    ASSERT_EQ(running<NCP_PrepareMakingScene>(), batter);
    EXPECT_GT(batter->getStirredBatter1()->getOpacity(), progress);
    stirOver(batter->getWhiskSprite(), bowl, 10);
    EXPECT_TRUE(stirringSoundPlaying());
    // The 10 and 170 moves exceed the 168 needed even without the earlier ones, so the end does
    // not hang on the exact count. The moves left over must not change the Done stage.
    wiggle(bowl, 170);
    release();
    EXPECT_EQ(batter->getStage(), Stage::Done);
}

TEST_P(CakePopBatterTest, NextPlaysTheMainButtonAndTheMouldGetsTheBowlAsItLooks) {
    ASSERT_NO_FATAL_FAILURE(addBatterIngredients(batter));
    ASSERT_NO_FATAL_FAILURE(stirBatter(batter));
    engine::Sprite* bowlSprite = batter->getBowlSprite();
    // Counted before Next, so that the same sprite arriving with the same number of children shows
    // that the bowl was moved whole and not built again.
    const std::size_t parts = bowlSprite->getChildrenCount();
    ASSERT_TRUE(pressNext(batter, 1));
    EXPECT_EQ(plays("main_button.wav"), 1);
    auto* mould = stepUntilRunning<NCP_FillMaterialScene>(2);
    ASSERT_NE(mould, nullptr);
    EXPECT_EQ(mould->getBowlSprite(), bowlSprite);
    EXPECT_EQ(bowlSprite->getParent(), mould->getBowlLayer());
    EXPECT_EQ(bowlSprite->getChildrenCount(), parts);
    // The mould step places the bowl itself, at 0.62 * 480 = 297.6 design points up.
    EXPECT_EQ(bowlSprite->getPosition(), engine::Point(160, 0.62f * 480));
    EXPECT_NE(testing_support::findByPicture(bowlSprite, "Uicommon/tool_mfh_4.png"), nullptr);
}

// Runs every test above once for each entry of kWindows, with windowName giving the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Windows, CakePopBatterTest,
                         ::testing::ValuesIn(recipes_test::kWindows), recipes_test::windowName);

}  // namespace
