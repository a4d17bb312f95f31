// The brownie line's tin and oven: the oil before the batter and Next after the bowl has
// left, the filled tin's picture by taste, the oil film under the batter; the oven's Next
// 0.3 s after the switch stops and its tick stopped before the bell.
#include "BrowniePlay.h"

#include "engine/render/Sprite.h"
#include "recipes/brownie/Br_SliceBrowniesScene.h"

#include <string>

using testing_support::findByPicture;

namespace {

class TinAndOvenStepTest : public recipes_test::BrowniePlayTest {};

TEST_F(TinAndOvenStepTest, TheBowlComesOnlyAfterTheOilBottleHasLeftAndNextOnlyAfterTheBowl) {
    Tin* step = openBrownieStep<Tin>(1);
    ASSERT_NE(step, nullptr);
    // Nothing pours before the bottle has arrived.
    tapNode(step->getOilBottle());
    stepSeconds(0.3);
    EXPECT_EQ(step->getStage(), Tin::Stage::OilArriving);
    ASSERT_NO_FATAL_FAILURE(oilTin(step));
    // The oiling (2.3 s) and the bottle's way out (1.2 s).
    stepSeconds(3.4);
    EXPECT_NE(step->getOilBottle(), nullptr);
    EXPECT_EQ(step->getBatterBowl(), nullptr);
    stepSeconds(0.2);
    EXPECT_EQ(step->getOilBottle(), nullptr);
    ASSERT_NE(step->getBatterBowl(), nullptr);
    EXPECT_EQ(step->getOilInTin()->getOpacity(), 255);

    ASSERT_NO_FATAL_FAILURE(fillTin(step));
    EXPECT_NE(findByPicture(step->getBatterInBowl(), "Brownie/tjyl_jam_pour_1.png"), nullptr);
    // The pour (0.3 s + 1.8 s), back upright, the bowl's picture again, the way out.
    stepSeconds(2.1 + 0.5);
    EXPECT_NE(findByPicture(step->getBatterInBowl(), "Brownie/tjyl_jamInPot_1.png"), nullptr);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return step->getNextItem()->isVisible(); }, 1));
    EXPECT_EQ(step->getBatterBowl(), nullptr);
    EXPECT_EQ(step->getFillingSprite()->getOpacity(), 255);
    // The oil film stays under the batter.
    EXPECT_EQ(step->getOilInTin()->getOpacity(), 50);
    EXPECT_TRUE(step->getOilInTin()->isVisible());
}

TEST_F(TinAndOvenStepTest, TheFilledTinShowsTheTastesPictureAndTheBowlItsNumber) {
    struct Case {
        int taste;
        const char* filling;
        int k;
    };
    const Case cases[] = {
        {1, "tjyl_nnqkl_5.png", 1}, {2, "tjyl_bsqkl_5.png", 2}, {3, "tjyl_cmqkl_5.png", 3},
        {4, "tjyl_jzqkl_5.png", 4}, {5, "tjyl_nnqhs.png", 1},   {6, "tjyl_nnqht.png", 1},
        {7, "tjyl_nnqdkl.png", 1},  {8, "tjyl_nnqlm.png", 1},   {0, "tjyl_nnqlm.png", 1},
        {9, "tjyl_nnqlm.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taste);
        startOver();
        Tin* step = openBrownieStep<Tin>(c.taste);
        ASSERT_NE(step, nullptr);
        ASSERT_NO_FATAL_FAILURE(oilTin(step));
        ASSERT_TRUE(stepUntil([&] { return step->getFillingSprite() != nullptr; }, 5));
        EXPECT_NE(findByPicture(step->getFillingSprite(), std::string("Brownie/") + c.filling), nullptr);
        const std::string k = std::to_string(c.k);
        EXPECT_NE(findByPicture(step->getBatterInBowl(), "Brownie/tjyl_jamInPot_" + k + ".png"), nullptr);
        EXPECT_NE(findByPicture(step->getBatterStream(), "Brownie/tjyl_jam_liquid_" + k + ".png"), nullptr);
    }
}

TEST_F(TinAndOvenStepTest, TheOvensNextShows0Point3SecondsAfterTheSwitchStopsNeverEarlier) {
    Oven* step = openBrownieStep<Oven>(1);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(bridgeCalls("showAD"), 2);
    turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
    ASSERT_EQ(step->getStage(), Oven::Stage::Baking);
    EXPECT_EQ(plays("oven_start.mp3"), 1);
    stepSeconds(2.2);
    EXPECT_EQ(step->getStage(), Oven::Stage::Baking);
    ASSERT_TRUE(stepUntil([&] { return step->getStage() == Oven::Stage::Done; }, 0.2));
    EXPECT_NEAR(step->getTimerSwitch()->getKnobSprite()->getRotation(), 0, 0.01f);
    stepSeconds(0.28);
    EXPECT_FALSE(step->getNextItem()->isVisible());
    stepSeconds(0.04);
    EXPECT_TRUE(step->getNextItem()->isVisible());

    tapNode(step->getNextItem());
    EXPECT_NE(stepUntilRunning<Br_SliceBrowniesScene>(2), nullptr);
}

TEST_F(TinAndOvenStepTest, TheOvenTicksEvery0Point3SecondsAndNoTickStartsAfterTheBell) {
    Oven* step = openBrownieStep<Oven>(7);
    ASSERT_NE(step, nullptr);
    const double lifted = director().getTotalTime();
    turnKnob(step->getTimerSwitch()->getKnobSprite(), -80, 30);
    stepSeconds(4);
    const std::vector<double> ticks = playTimes("time_count.mp3", lifted);
    const std::vector<double> bell = playTimes("oven_end.mp3", lifted);
    ASSERT_EQ(bell.size(), 1u);
    EXPECT_NEAR(bell[0], 2.25, 0.05);
    ASSERT_GE(ticks.size(), 7u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.3, 0.02);
    EXPECT_LE(ticks.back(), bell[0]);
    // The last tick was stopped by its id before the bell rang.
    unsigned lastTick = 0;
    bool stoppedBeforeBell = false;
    for (const engine::SoundCall& call : sound().calls()) {
        if (call.kind == engine::SoundCall::Kind::PlayEffect && call.file == "time_count.mp3") lastTick = call.id;
        if (call.kind == engine::SoundCall::Kind::StopEffect && call.id == lastTick && lastTick) stoppedBeforeBell = true;
        if (call.kind == engine::SoundCall::Kind::PlayEffect && call.file == "oven_end.mp3") break;
    }
    EXPECT_TRUE(stoppedBeforeBell);
    EXPECT_FALSE(sound().isEffectPlaying(lastTick));
}

}  // namespace
