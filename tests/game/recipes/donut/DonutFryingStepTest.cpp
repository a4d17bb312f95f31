// The donut's frying step: the raw donut released in the pot or elsewhere (replaced from
// inside its own report), the slide into the oil, the cross-fade and the late pick-up, the
// fried donut released inside the oil box or anywhere else, the fry sound until Next.
#include "DonutPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "recipes/donut/DT_OrnamentDonutScene.h"
#include "recipes/donut/DT_FryDonutScene.h"

#include <cmath>

using Stage = DT_FryDonutScene::Stage;

namespace {

class DonutFryingStepTest : public recipes_test::DonutPlayTest {
protected:
    void SetUp() override {
        DonutPlayTest::SetUp();
        start();
    }
    void start() {
        frying = openStep<DT_FryDonutScene>(1);
        ASSERT_NE(frying, nullptr);
    }
    // A main-layer point in world points.
    engine::Point world(engine::Point p) { return frying->getMainLayer()->convertToWorldSpace(p); }
    // Drags the sprite's centre onto the main-layer point `to` and lets go.
    void dropAt(KRTouchableSprite* sprite, engine::Point to) {
        grab(sprite);
        moveFingerTo(finger + (world(to) - world(sprite->getPosition())));
        release();
    }
    // The raw donut into the oil, then waits until the fried donut can be picked up.
    void fry() {
        dropAt(frying->getRawDonut(), frying->oilPoint());
        ASSERT_TRUE(stepUntil([&] { return ready(frying->getFriedDonut()); }, 6)) << "the donut never fried";
    }

    DT_FryDonutScene* frying = nullptr;
};

TEST_F(DonutFryingStepTest, TheRawDonutReleasedOutsideThePotIsReplacedOnThePlate) {
    EXPECT_EQ(frying->getRect(), engine::Rect(0, 0, 320, 220));
    const engine::Point outside[] = {{160, 221 + 20}, {300, 420}, {10, 300}};
    for (const engine::Point& at : outside) {
        SCOPED_TRACE(at.y);
        // Dropped so that its centre lands at `at`, above the pot's box.
        dropAt(frying->getRawDonut(), at);
        KRTouchableSprite* raw = frying->getRawDonut();
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->getPosition(), frying->platePoint());
        EXPECT_FLOAT_EQ(raw->getScale(), 0.8f);
        EXPECT_EQ(raw->getZOrder(), 6);
        EXPECT_TRUE(raw->getTouchEnabled());
        EXPECT_EQ(frying->getStage(), Stage::RawOnPlate);
        EXPECT_EQ(testing_support::findAllByPicture(runningScene(), "Donut/dn_mj_mft_1.png").size(), 1u);
        step(2);
    }
    // The pot's box reaches its top edge.
    dropAt(frying->getRawDonut(), {160, 219});
    EXPECT_EQ(frying->getStage(), Stage::Frying);
}

TEST_F(DonutFryingStepTest, InTheOilTheDonutCrossFadesAndCanBePickedUpOnlyFourSecondsLater) {
    KRTouchableSprite* raw = frying->getRawDonut();
    KRTouchableSprite* fried = frying->getFriedDonut();
    EXPECT_EQ(fried->getPosition(), frying->oilPoint());
    EXPECT_EQ(fried->getOpacity(), 0);
    EXPECT_FALSE(fried->getTouchEnabled());
    EXPECT_LT(fried->getZOrder(), frying->getOilSprite()->getZOrder());
    EXPECT_LT(frying->getPotSprite()->getZOrder(), fried->getZOrder());

    const engine::Point releasedAt(160, 150);
    dropAt(raw, releasedAt);
    ASSERT_EQ(frying->getStage(), Stage::Frying);
    EXPECT_FALSE(raw->getTouchEnabled());
    // The slide takes its distance to the pot's position at 240 points a second.
    const double slide = std::hypot(releasedAt.x, releasedAt.y) / 240.0;
    stepSeconds(slide - 0.05);
    EXPECT_NE(raw->getPosition(), frying->oilPoint());
    stepSeconds(0.1);
    EXPECT_EQ(raw->getPosition(), frying->oilPoint());
    EXPECT_GT(fried->getOpacity(), 0);

    // Picked up during the cross-fade (1 s in) and in the second after it (3.8 s in): nothing moves.
    for (double wait : {1.0, 2.8}) {
        stepSeconds(wait);
        const engine::Point before = fried->getPosition();
        grab(fried);
        moveFingerTo(finger + engine::Point(0, 150), 4);
        release();
        EXPECT_NEAR(fried->getPositionY(), before.y, 0.01);
        EXPECT_FALSE(fried->getTouchEnabled());
        EXPECT_EQ(frying->getStage(), Stage::Frying);
    }
    ASSERT_TRUE(stepUntil([&] { return fried->getTouchEnabled(); }, 0.3));
    EXPECT_EQ(raw->getOpacity(), 0);
    EXPECT_EQ(fried->getOpacity(), 255);
    EXPECT_TRUE(shows(frying->getTipBubble(), "move_donut_to_plate"));
    // The jiggle: between 0.48w and 0.52w at the height it had.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 30; ++i) {
        step();
        left = std::min(left, fried->getPositionX());
        right = std::max(right, fried->getPositionX());
        EXPECT_EQ(fried->getPositionY(), frying->oilPoint().y);
    }
    EXPECT_NEAR(left, 0.48f * kW, 0.5);
    EXPECT_NEAR(right, 0.52f * kW, 0.5);
}

TEST_F(DonutFryingStepTest, TheFriedDonutReturnsToTheOilFromInsideTheOilBoxAndGoesToThePlateFromAnywhereElse) {
    struct Row {
        const char* name;
        engine::Point at;  // where its centre is let go, main-layer points
        bool toPlate;
    };
    const engine::Rect oil(64, 44, 192, 132);
    const Row rows[] = {
        {"inside the oil box", {100, 60}, false},
        {"on the oil box's edge", {oil.getMaxX(), oil.getMaxY()}, false},
        {"in the pot but outside the oil box", {20, 30}, true},
        {"on the plate", {160, 312}, true},
        {"off the plate, high up", {280, 440}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        start();
        EXPECT_EQ(frying->getStoveRect(), oil);
        fry();
        KRTouchableSprite* fried = frying->getFriedDonut();
        dropAt(fried, row.at);
        if (row.toPlate) {
            EXPECT_FALSE(fried->getTouchEnabled());
            ASSERT_TRUE(stepUntil([&] { return frying->getNextItem()->isVisible(); }, 3));
            EXPECT_EQ(fried->getPosition(), frying->platePoint());
            EXPECT_EQ(frying->getStage(), Stage::Done);
            stepSeconds(0.4);
            EXPECT_EQ(frying->getTipBubble()->getOpacity(), 0);
        } else {
            EXPECT_TRUE(fried->getTouchEnabled());
            stepSeconds(1.5);
            EXPECT_NEAR(fried->getPositionY(), frying->oilPoint().y, 0.01);
            EXPECT_NEAR(fried->getPositionX(), frying->oilPoint().x, 0.021f * kW);
            EXPECT_EQ(fried->getZOrder(), 4);
            EXPECT_FALSE(frying->getNextItem()->isVisible());
            // And it can be taken out again.
            dropAt(fried, frying->platePoint());
            EXPECT_TRUE(stepUntil([&] { return frying->getNextItem()->isVisible(); }, 3));
        }
    }
}

TEST_F(DonutFryingStepTest, TheFrySoundRepeatsEveryTwoSecondsUntilNextEvenAfterAPushedScene) {
    EXPECT_EQ(plays("fry.mp3"), 1);  // at once
    stepSeconds(2.01);
    EXPECT_EQ(plays("fry.mp3"), 2);
    director().pushScene(engine::Scene::create());
    step(2);
    director().popScene();
    step(2);
    ASSERT_EQ(running<DT_FryDonutScene>(), frying);
    fry();
    dropAt(frying->getFriedDonut(), frying->platePoint());
    ASSERT_TRUE(stepUntil([&] { return frying->getNextItem()->isVisible(); }, 3));
    const int onThePlate = plays("fry.mp3");
    stepSeconds(4.02);
    EXPECT_EQ(plays("fry.mp3"), onThePlate + 2);  // still repeating
    const std::vector<double> times = playTimes("fry.mp3");
    for (std::size_t i = 3; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.0, 0.02);

    ASSERT_TRUE(pressNext(frying));
    EXPECT_EQ(plays("sub_button.wav"), 1);
    const int atNext = plays("fry.mp3");
    EXPECT_NE(stepUntilRunning<DT_OrnamentDonutScene>(1.0), nullptr);
    stepSeconds(3);
    EXPECT_EQ(plays("fry.mp3"), atNext);
}

}  // namespace
