// The brownie line's batter step: the six orders of egg, vanilla and sugar, a container
// committed by its first touch, the drops and snap-backs measured on the bowl as drawn (on a
// 2:3 and a 9:16 window), the two tastes' roads to the stir, and the stirring count.
#include "BrowniePlay.h"

#include "engine/render/Sprite.h"
#include "recipes/brownie/Br_FillContainerWithJamScene.h"

#include <algorithm>
#include <string>

using testing_support::findByPicture;

namespace {

// The two openers call helpers whose fatal checks end only the helper itself, so they look at the
// step afterwards and return null if it did not get there. A test must check the pointer before
// using it.
class BatterStepTest : public recipes_test::BrowniePlayTest {
protected:
    // The step with its flour in, the row of three taking touches.
    Batter* openAtTheRow(int taste = 1) {
        Batter* step = openBrownieStep<Batter>(taste);
        if (!step) return nullptr;
        pourFlour(step);
        // rowReady skips items that are null and would be true with no row at all, so the egg is
        // asked for first to make sure the row exists.
        if (!stepUntil([&] { return step->getEggDrag() && rowReady(step); }, 3)) return nullptr;
        return step;
    }
    // The step at the stir, after the row and the chocolate (and the granules for taste 7).
    Batter* openAtTheStir(int taste) {
        Batter* step = openAtTheRow(taste);
        if (!step) return nullptr;
        for (char c : std::string("evs")) addByName(step, c);
        pourChocolate(step);
        if (step->getStage() == Batter::Stage::Granules) addGranules(step);
        return step->getStage() == Batter::Stage::Stirring ? step : nullptr;
    }
    static bool takesTouch(const KRTouchableSprite* item) { return item && item->getTouchEnabled(); }
};

TEST_F(BatterStepTest, EggVanillaAndSugarInAnyOfTheSixOrdersBringTheChocolateOnlyAfterTheLast) {
    std::string order = "esv";
    // next_permutation only walks forward and stops after the last order, so it must start from
    // the sorted one to pass through all 3 x 2 x 1 = 6.
    std::sort(order.begin(), order.end());
    int orders = 0;
    do {
        SCOPED_TRACE(order);
        startOver();
        Batter* step = openAtTheRow();
        ASSERT_NE(step, nullptr);
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(step->getStage(), Batter::Stage::ThreeMaterials);
            EXPECT_EQ(step->getChocolatePan(), nullptr) << "the pan came before " << order[i];
            // A fatal check inside the helper leaves only the helper; this wrapper ends the test
            // too, which would otherwise go on with an ingredient missing.
            ASSERT_NO_FATAL_FAILURE(addByName(step, order[i]));
        }
        EXPECT_EQ(step->getStage(), Batter::Stage::Chocolate);
        EXPECT_NE(step->getChocolatePan(), nullptr);
        EXPECT_NE(step->getEggInBowl(), nullptr);
        EXPECT_EQ(step->getVanillaInBowl()->getOpacity(), 255);
        EXPECT_EQ(step->getSugarInBowl()->getOpacity(), 255);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 6);
}

TEST_F(BatterStepTest, AVanillaOrSugarTouchedOnceIsCommittedAndTheOthersWaitUntilItsContainerHasLeft) {
    for (bool vanilla : {true, false}) {
        SCOPED_TRACE(vanilla ? "vanilla" : "sugar");
        startOver();
        Batter* step = openAtTheRow();
        ASSERT_NE(step, nullptr);
        // Fetched once, because this item survives the tap. The touched one does not, so its
        // getter is asked again after the tap and must give null.
        KRTouchableSprite* other = vanilla ? step->getSugarDrag() : step->getVanillaDrag();
        // A tap is enough: the draggable goes at once and its container stands over the bowl.
        tapNode(vanilla ? step->getVanillaDrag() : step->getSugarDrag());
        EXPECT_EQ(vanilla ? step->getVanillaDrag() : step->getSugarDrag(), nullptr);
        engine::Node* container = vanilla ? static_cast<engine::Node*>(step->getVanillaBottle())
                                          : static_cast<engine::Node*>(step->getSugarShaker());
        ASSERT_NE(container, nullptr);
        EXPECT_GT(worldOf(container).y, bowlPoint(step).y);
        EXPECT_FALSE(takesTouch(step->getEggDrag()));
        EXPECT_FALSE(takesTouch(other));
        // The egg dragged onto the bowl meanwhile does not move.
        const engine::Point eggAt = step->getEggDrag()->getPosition();
        dropOn(step->getEggDrag(), bowlPoint(step));
        EXPECT_EQ(step->getEggDrag()->getPosition(), eggAt);

        tapNode(container);
        // The getter turning null is the sign that the container is gone, and by then the rest of
        // the row must take touches again.
        ASSERT_TRUE(stepUntil([&] { return vanilla ? step->getVanillaBottle() == nullptr : step->getSugarShaker() == nullptr; },
                              6.0))
            << "the container never left";
        EXPECT_TRUE(takesTouch(step->getEggDrag()));
        EXPECT_TRUE(takesTouch(other));
    }
}

TEST_F(BatterStepTest, TheEggCracksOnlyOverTheBowlAndSnapsBackWhenLetGoBesideIt) {
    for (float height : {480.0f, 568.0f}) {
        SCOPED_TRACE(height);
        startOver();
        // The window is set before the step opens, so that the step is laid out for it: 320 x 480
        // is 2:3 and 320 x 568 is about 9:16.
        setFrameSize(320, height);
        Batter* step = openAtTheRow();
        ASSERT_NE(step, nullptr);
        KRTouchableSprite* egg = step->getEggDrag();
        const float r = step->dropRadius();
        grab(egg);
        // 0.9 and 1.1 of the drop radius lie just inside and just outside the edge. The picture
        // changes while the finger is still down, so the egg must be whole again on the way out,
        // before it is let go.
        moveFingerTo(bowlPoint(step) + engine::Point(0.9f * r, 0));
        EXPECT_NE(findByPicture(egg, "Uicommon/zzyl_jdk.png"), nullptr) << "not cracked over the bowl";
        moveFingerTo(bowlPoint(step) + engine::Point(1.1f * r, 0));
        EXPECT_NE(findByPicture(egg, "Uicommon/cl_jdt.png"), nullptr) << "still cracked beside the bowl";
        release();
        ASSERT_EQ(step->getEggDrag(), egg);
        // The position is in the parent's points, so the same numbers hold on both windows
        // although the world points may differ.
        EXPECT_EQ(egg->getPosition(), engine::Point(64, 336));
        EXPECT_TRUE(egg->getTouchEnabled());

        // This time the edge is approached from below, so the radius is tried in a second
        // direction.
        dropOn(egg, bowlPoint(step) + engine::Point(0, -0.9f * r));
        EXPECT_EQ(step->getEggDrag(), nullptr) << "dropped on the bowl as drawn, it did not land";
        ASSERT_NE(step->getEggInBowl(), nullptr);
        EXPECT_EQ(worldOf(step->getEggInBowl()), bowlPoint(step));
    }
}

TEST_F(BatterStepTest, TheContainersStandOverTheBowlAsDrawnOnEveryWindowShape) {
    engine::Point offsets[2][2];  // [window][vanilla, sugar]: container minus bowl, world points
    const float heights[] = {480.0f, 568.0f};
    for (int w = 0; w < 2; ++w) {
        for (int c = 0; c < 2; ++c) {
            startOver();
            setFrameSize(320, heights[w]);
            Batter* step = openAtTheRow();
            ASSERT_NE(step, nullptr);
            tapNode(c == 0 ? step->getVanillaDrag() : step->getSugarDrag());
            engine::Node* container = c == 0 ? static_cast<engine::Node*>(step->getVanillaBottle())
                                             : static_cast<engine::Node*>(step->getSugarShaker());
            ASSERT_NE(container, nullptr);
            // Taken relative to the bowl, because the window's shape may move the bowl itself; the
            // gap between the two is what must stay the same.
            offsets[w][c] = worldOf(container) - bowlPoint(step);
        }
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(offsets[1][c].x, offsets[0][c].x, 0.01f) << c;
        EXPECT_NEAR(offsets[1][c].y, offsets[0][c].y, 0.01f) << c;
    }
    // 0.7 x 320 - 0.5 x 320 = 224 - 160 = 64.
    EXPECT_NEAR(offsets[0][0].x, 64, 0.01f);  // the bottle at 0.7 W, the bowl at 0.5 W
}

TEST_F(BatterStepTest, TasteOneGoesStraightToTheStirAndTasteSevenAddsItsGranulesFirst) {
    {
        SCOPED_TRACE("taste 1");
        Batter* step = openAtTheRow(1);
        ASSERT_NE(step, nullptr);
        for (char c : std::string("evs")) ASSERT_NO_FATAL_FAILURE(addByName(step, c));
        ASSERT_NO_FATAL_FAILURE(pourChocolate(step));
        EXPECT_EQ(step->getStage(), Batter::Stage::Stirring);
        EXPECT_EQ(step->getGranuleDrag(), nullptr);
        EXPECT_NE(findByPicture(step->getBatterSprite(), "Brownie/zzyl_jamMixture_1.png"), nullptr);
        // Stirring starts from 160 and adds 1 a step, which is how 93 steps reach the 253 checked
        // in the next test.
        EXPECT_EQ(step->getBatterSprite()->getOpacity(), 160);
    }
    {
        SCOPED_TRACE("taste 7");
        startOver();
        Batter* step = openAtTheRow(7);
        ASSERT_NE(step, nullptr);
        for (char c : std::string("evs")) ASSERT_NO_FATAL_FAILURE(addByName(step, c));
        ASSERT_NO_FATAL_FAILURE(pourChocolate(step));
        ASSERT_EQ(step->getStage(), Batter::Stage::Granules);
        ASSERT_TRUE(stepUntil([&] { return step->getGranuleDrag() && step->getGranuleDrag()->getTouchEnabled(); }, 1));
        KRTouchableSprite* granules = step->getGranuleDrag();
        EXPECT_NE(findByPicture(granules, "Brownie/zzyl_zzyl_8.png"), nullptr);
        // Beside the bowl: back to the middle of the row.
        dropOn(granules, bowlPoint(step) + engine::Point(0, 1.2f * step->dropRadius()));
        ASSERT_EQ(step->getGranuleDrag(), granules);
        EXPECT_EQ(granules->getPosition(), engine::Point(160, 336));
        ASSERT_NO_FATAL_FAILURE(addGranules(step));
        EXPECT_EQ(step->getStage(), Batter::Stage::Stirring);
        // The granules' sprite takes the batter's place, so the old getter gives null and
        // stirredBatter() hands out the granules, which start from the same 160.
        EXPECT_EQ(step->getBatterSprite(), nullptr);
        ASSERT_NE(step->getGranulesInBowl(), nullptr);
        EXPECT_NE(findByPicture(step->getGranulesInBowl(), "Brownie/zzyl_qkltd_3.png"), nullptr);
        EXPECT_EQ(step->getGranulesInBowl()->getOpacity(), 160);
        EXPECT_EQ(step->stirredBatter(), step->getGranulesInBowl());
    }
}

TEST_F(BatterStepTest, NextShowsOnTheNinetyFourthStirringStepAndStays) {
    for (int taste : {1, 7}) {
        SCOPED_TRACE(taste);
        startOver();
        Batter* step = openAtTheStir(taste);
        ASSERT_NE(step, nullptr);
        // The first move onto the bowl counts as a step, so this makes exactly 93 and 160 + 93 =
        // 253. The finger stays down, which lets the wiggle below be the 94th step. That one shows
        // Next and leaves the opacity at 253.
        ASSERT_NO_FATAL_FAILURE(stir(step, 93));
        EXPECT_EQ(step->stirredBatter()->getOpacity(), 253);
        EXPECT_FALSE(step->getNextItem()->isVisible());
        wiggle(finger, 1);
        EXPECT_TRUE(step->getNextItem()->isVisible());
        EXPECT_EQ(step->getStage(), Batter::Stage::Done);
        wiggle(finger, 20);
        release();
        EXPECT_TRUE(step->getNextItem()->isVisible());
        EXPECT_EQ(step->stirredBatter()->getOpacity(), 253);
        tapNode(step->getNextItem());
        EXPECT_NE(stepUntilRunning<Br_FillContainerWithJamScene>(2), nullptr);
    }
}

TEST_F(BatterStepTest, StirringBesideTheBowlOnlyPausesTheSoundWhichStartsAgainOnlyAfterTheStickIsTakenUpAgain) {
    Batter* step = openAtTheStir(1);
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(stir(step, 10));
    EXPECT_EQ(plays("mix.mp3"), 1);
    const uint8_t opacity = step->stirredBatter()->getOpacity();
    const float r = step->dropRadius();
    // The finger holds the stick by its centre, but the stick's own position decides whether it
    // stirs, so the gap between the two is added to the target. That puts the position at 0.85 of
    // the drop radius, which is already too far out to stir. The single move keeps the way there
    // from adding steps.
    moveFingerTo(bowlPoint(step) + engine::Point(0.85f * r, 0) + (centreOf(step->getStirStick()) - worldOf(step->getStirStick())),
                 1);
    wiggle(finger, 10);
    EXPECT_EQ(step->stirredBatter()->getOpacity(), opacity);
    EXPECT_FLOAT_EQ(step->getStirStick()->getScale(), 0.8f);
    EXPECT_FALSE(sound().callsOf(engine::SoundCall::Kind::PauseEffect).empty());
    // Back over the bowl: it stirs again, silently.
    moveFingerTo(finger - engine::Point(0.85f * r, 0));
    wiggle(finger, 5);
    EXPECT_GT(step->stirredBatter()->getOpacity(), opacity);
    EXPECT_EQ(plays("mix.mp3"), 1);
    release();
    // stir() grabs the stick anew, and it is this new grab that brings the second play of the
    // sound.
    ASSERT_NO_FATAL_FAILURE(stir(step, 3));
    EXPECT_EQ(plays("mix.mp3"), 2);
}

}  // namespace
