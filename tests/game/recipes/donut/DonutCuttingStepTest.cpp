// The donut's cutting step: the dough's 30 % hit box while dragging and on release, a mould
// released outside replaced by a fresh one (from inside its own report), the cut's timing
// and its end, and Next to the frying step.
#include "DonutPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "recipes/donut/DT_FryDonutScene.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"

#include <cmath>

using Stage = DT_MakeDonutShapeScene::Stage;
using testing_support::findAllByPicture;

namespace {

// Drives the donut cutting scene with a simulated finger and checks its stages, from
// WaitingForMould through Cutting to Done. SetUp starts the scene and keeps it in cutting;
// moveMouldTo then grabs the mould, shifts the finger and may lift it. Where the mould is when
// lifted decides the path: outside the centre box a new mould replaces it and the stage stays,
// inside it the cut begins. Because of that replacement, the mould sprite has to be fetched from
// the scene again after a release outside.
class DonutCuttingStepTest : public recipes_test::DonutPlayTest {
protected:
    void SetUp() override {
        DonutPlayTest::SetUp();
        start();
    }
    void start() {
        setPlayer(100, 1);
        // Deliberately not zero and set before the scene is created, so a test that finds 0
        // afterwards knows the scene reset it.
        GameSharedService::getGameInstance()->donutMouldIndex = 3;
        runScene(DT_MakeDonutShapeScene::scene());
        cutting = running<DT_MakeDonutShapeScene>();
        ASSERT_NE(cutting, nullptr);
    }
    engine::Point dough() { return cutting->getDoughSheet()->getPosition(); }
    engine::Size doughSize() { return cutting->getDoughSheet()->getContentSize(); }
    // The mould's centre moved by the finger to `to` (main-layer points), then lifted or not.
    void moveMouldTo(engine::Point to, bool lift) {
        grab(cutting->getMouldSprite());
        // The finger moves by the distance the mould still has to go, which keeps the offset at
        // which it was grabbed. Mould at (160, 360), finger at (165, 362), target (200, 200): the
        // finger goes to (205, 202).
        moveFingerTo(finger + (to - cutting->getMouldSprite()->getPosition()));
        if (lift) release();
    }

    DT_MakeDonutShapeScene* cutting = nullptr;
};

TEST_F(DonutCuttingStepTest, TheMouldIndexStartsAtZeroSoEveryPictureCarriesOne) {
    EXPECT_EQ(GameSharedService::getGameInstance()->donutMouldIndex, 0);
    // File numbers are the index plus one, so index 0 gives picture 1.
    EXPECT_EQ(DT_MakeDonutShapeScene::getMouldName(), "Donut/dn_mj_mj_1.png");
    EXPECT_EQ(DT_MakeDonutShapeScene::getDonutName(), "Donut/dn_mj_mft_1.png");
    KRTouchableSprite* mould = cutting->getMouldSprite();
    EXPECT_EQ(findAllByPicture(runningScene(), "Donut/dn_mj_mj_1.png").size(), 1u);
    EXPECT_EQ(mould->getPosition(), engine::Point(0.5f * kW, 0.76f * kH));
    EXPECT_FLOAT_EQ(mould->getScale(), 0.7f);
    EXPECT_EQ(cutting->getNextItem()->getParent()->getParent(), cutting->getMainLayer());
    EXPECT_FALSE(cutting->getNextItem()->isVisible());
    EXPECT_EQ(cutting->getTipBubble()->getParent(), cutting->getCornerLayer());
    EXPECT_EQ(cutting->getTipBubble()->getZOrder(), 8);
    const engine::Rect box = cutting->getRect();
    EXPECT_FLOAT_EQ(box.size.width, 0.3f * doughSize().width);
    EXPECT_FLOAT_EQ(box.getMidX(), dough().x);
    EXPECT_FLOAT_EQ(box.getMidY(), dough().y);
}

TEST_F(DonutCuttingStepTest, HeldOverTheCentreBoxTheMouldGrowsAndTheTipFadesOnce) {
    // The box is 0.3 of the dough's width and centred on it, so its side lies 0.15 from the
    // centre. For a width of 200 that is 30: the mould is first held at 60, then moved back 32 to
    // 28, just inside.
    const float edge = 0.15f * doughSize().width;
    moveMouldTo(dough() + engine::Point(edge + 30, 0), false);
    EXPECT_FLOAT_EQ(cutting->getMouldSprite()->getScale(), 0.7f);
    stepSeconds(0.4);
    EXPECT_EQ(cutting->getTipBubble()->getOpacity(), 255);
    moveFingerTo(finger - engine::Point(32, 0), 4);  // just inside
    EXPECT_FLOAT_EQ(cutting->getMouldSprite()->getScale(), 1.0f);
    stepSeconds(0.4);
    EXPECT_EQ(cutting->getTipBubble()->getOpacity(), 0);
    moveFingerTo(finger + engine::Point(0, 0.15f * doughSize().height + 5), 2);  // out again
    EXPECT_FLOAT_EQ(cutting->getMouldSprite()->getScale(), 0.7f);
    // Passing over the box while held only changes the scale; the cut needs a release inside.
    EXPECT_EQ(cutting->getStage(), Stage::WaitingForMould);
    release();
}

TEST_F(DonutCuttingStepTest, AMouldReleasedOutsideTheBoxIsReplacedAtItsStartAnyNumberOfTimes) {
    const float edge = 0.15f * doughSize().width;
    const engine::Point outside[] = {dough() + engine::Point(edge + 2, 0), dough() + engine::Point(0, -edge - 2),
                                     engine::Point(40, 420)};
    for (const engine::Point& at : outside) {
        SCOPED_TRACE(at.x);
        moveMouldTo(at, true);
        KRTouchableSprite* mould = cutting->getMouldSprite();
        ASSERT_NE(mould, nullptr);
        // Exactly one match means the old mould is gone and not merely covered by the new one.
        EXPECT_EQ(findAllByPicture(runningScene(), "Donut/dn_mj_mj_1.png").size(), 1u);
        EXPECT_EQ(mould->getPosition(), engine::Point(0.5f * kW, 0.76f * kH));
        EXPECT_FLOAT_EQ(mould->getScale(), 0.7f);
        EXPECT_TRUE(mould->getTouchEnabled());
        EXPECT_EQ(cutting->getStage(), Stage::WaitingForMould);
        step(2);
    }
    // The last fresh mould still cuts.
    moveMouldTo(dough(), true);
    EXPECT_EQ(cutting->getStage(), Stage::Cutting);
}

TEST_F(DonutCuttingStepTest, ReleasedInsideTheMouldMovesAtEightyPointsASecondThenCutsFadesAndShowsNext) {
    struct Row {
        const char* name;
        engine::Point offset;  // from the dough's centre
    };
    const float edge = 0.15f * doughSize().width;
    // The travel time is the distance over 80. From the centre it is 0; with an edge of 30 the
    // corner is hypot(29, 29) = 41 points away, about 0.51 s.
    const Row rows[] = {{"on the dough's centre", {0, 0}}, {"at the box's corner", {edge - 1, edge - 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a new run: the wait below looks for exactly one cut.mp3, so the sound
        // count has to begin at zero again.
        startOver();
        start();
        moveMouldTo(dough() + row.offset, true);
        KRTouchableSprite* mould = cutting->getMouldSprite();
        ASSERT_EQ(cutting->getStage(), Stage::Cutting);
        EXPECT_FALSE(mould->getTouchEnabled());
        ASSERT_NE(cutting->getCutDonut(), nullptr);
        // The cut donut already exists on release but stays hidden until the mould reaches the
        // centre.
        EXPECT_FALSE(cutting->getCutDonut()->isVisible());
        EXPECT_EQ(cutting->getCutDonut()->getZOrder(), 2);

        double elapsed = 0;  // frames waited, in seconds
        auto waitFor = [&](const std::function<bool()>& done, double seconds) {
            // The comma expression adds a frame for each unsuccessful look and yields false so
            // that waiting goes on. Since elapsed is shared by both waits, the second check also
            // measures from the release: travel time plus one second.
            return stepUntil([&] { return done() || (elapsed += 1.0 / 60, false); }, seconds);
        };
        const double moveSeconds = std::hypot(row.offset.x, row.offset.y) / 80.0;
        ASSERT_TRUE(waitFor([&] { return plays("cut.mp3") == 1; }, 1));
        EXPECT_NEAR(elapsed, moveSeconds, 1.5 / 60);
        EXPECT_EQ(mould->getPosition(), dough());
        EXPECT_TRUE(cutting->getCutDonut()->isVisible());
        // A touch on the mould now does nothing.
        tapNode(mould);
        EXPECT_EQ(cutting->getMouldSprite(), mould);
        ASSERT_TRUE(waitFor([&] { return cutting->getNextItem()->isVisible(); }, 2));
        EXPECT_NEAR(elapsed, moveSeconds + 1.0, 2.0 / 60);
        EXPECT_EQ(cutting->getStage(), Stage::Done);
        // Next appears before the fades are checked; this wait gives dough and mould time to reach
        // zero opacity.
        stepSeconds(0.5);
        EXPECT_EQ(cutting->getDoughSheet()->getOpacity(), 0);
        EXPECT_EQ(mould->getOpacity(), 0);
    }
    // Continues with the scene of the last row, which is Done and therefore shows Next.
    ASSERT_TRUE(pressNext(cutting));
    EXPECT_NE(stepUntilRunning<DT_FryDonutScene>(1.0), nullptr);
}

}  // namespace
