// The donut's rolling step: the rolling starts on the first pin move inside the lump's box
// and never again, its two timed stages and their strokes, the roll sound until the end,
// and Next to the cutting step.
#include "DonutPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/donut/DT_MakeDonutShapeScene.h"
#include "recipes/donut/DT_RollingPinScene.h"

using Stage = DT_RollingPinScene::Stage;

namespace {

class DonutRollingStepTest : public recipes_test::DonutPlayTest {
protected:
    void SetUp() override {
        DonutPlayTest::SetUp();
        start();
    }
    void start() {
        rolling = openStep<DT_RollingPinScene>(1);
        ASSERT_NE(rolling, nullptr);
        pin = rolling->getPinSprite();
    }
    // The lump's centre in world points.
    engine::Point lump() {
        return rolling->getBoardSprite()->convertToWorldSpace(rolling->getDoughLump()->getPosition());
    }

    DT_RollingPinScene* rolling = nullptr;
    KRTouchableSprite* pin = nullptr;
};

TEST_F(DonutRollingStepTest, TheSceneHasItsLayersInOrderAndNoVisibleNextUntilTheEnd) {
    engine::Scene* scene = runningScene();
    EXPECT_EQ(rolling->getParent(), scene);
    EXPECT_EQ(rolling->getMainLayer()->getParent(), scene);
    EXPECT_EQ(rolling->getCornerLayer()->getParent(), scene);
    EXPECT_GT(rolling->getCornerLayer()->getOrderOfArrival(), rolling->getMainLayer()->getOrderOfArrival());
    EXPECT_EQ(rolling->getTopToolBar()->getZOrder(), 5);
    EXPECT_FALSE(rolling->getTopToolBar()->getNextItem()->isVisible());
    ASSERT_NE(rolling->getNextItem(), nullptr);
    EXPECT_FALSE(rolling->getNextItem()->isVisible());
    EXPECT_EQ(rolling->getNextItem()->getParent()->getParent(), rolling->getCornerLayer());
    EXPECT_EQ(rolling->getNextItem()->getPosition(), engine::Point(0.82f * kW, 0.04f * kH));
    EXPECT_EQ(rolling->getTipBubble()->getParent(), rolling->getCornerLayer());
    EXPECT_TRUE(shows(rolling->getTipBubble(), "roll_dough"));
    EXPECT_EQ(pin->getRotation(), 90);
    EXPECT_EQ(pin->getPosition(), engine::Point(0.5f * kW, 0.73f * kH));
    EXPECT_EQ(rolling->getDoughSheet()->getScale(), 0.58f);
    EXPECT_EQ(bridgeCalls("showAD"), 2);  // init and entering
}

TEST_F(DonutRollingStepTest, RollingStartsOnTheFirstPinMoveInsideTheLumpsBox) {
    struct Row {
        const char* name;
        engine::Point offset;  // where the pin's centre is moved to, from the lump's centre
        bool release;          // lifted there, then nothing more
        bool starts;
    };
    const Row rows[] = {
        {"moved onto the lump's centre", {0, 0}, false, true},
        {"moved just inside the box's corner", {44, 34}, false, true},
        {"moved just outside the box", {0, 36}, true, false},
        {"moved beside the lump", {60, 0}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        start();
        // Sideways first, then down: the pin enters the box, if at all, on the last moves.
        grab(pin);
        moveFingerTo(finger + engine::Point(row.offset.x, 0));
        moveFingerTo(finger + (lump() + row.offset - pin->getPosition()));
        EXPECT_EQ(rolling->getStage() == Stage::VerticalStrokes, row.starts);
        EXPECT_EQ(plays("roll_flour.mp3"), row.starts ? 1 : 0);
        if (row.release) release();
        stepSeconds(1);
        EXPECT_EQ(rolling->getStage() == Stage::WaitingForPin, !row.starts);
        release();
    }

    // A pin put down without a move starts nothing.
    startOver();
    start();
    tapNode(pin);
    stepSeconds(5);
    EXPECT_EQ(rolling->getStage(), Stage::WaitingForPin);
    EXPECT_EQ(plays("roll_flour.mp3"), 0);
    EXPECT_FALSE(rolling->getNextItem()->isVisible());
}

TEST_F(DonutRollingStepTest, TwoTimedStagesOfStrokesThenNextAndNoRollSoundAfterTheEnd) {
    const engine::Point board = rolling->getBoardSprite()->getPosition();
    const engine::Size boardSize = rolling->getBoardSprite()->getContentSize();
    grab(pin);
    moveFingerTo(finger + (lump() - pin->getPosition()));
    release();
    ASSERT_EQ(rolling->getStage(), Stage::VerticalStrokes);
    // Further moves over the lump start nothing again.
    grab(pin);
    wiggle(centreOf(pin), 4);
    release();
    EXPECT_EQ(plays("roll_flour.mp3"), 1);

    // The first stage: the pin strokes up and down the board, the lump turns away, the sheet appears.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 100; ++i) {
        step();
        lowest = std::min(lowest, pin->getPositionY());
        highest = std::max(highest, pin->getPositionY());
        EXPECT_EQ(pin->getPositionX(), board.x);
    }
    EXPECT_NEAR(highest, board.y + boardSize.height / 2, 0.5);
    EXPECT_NEAR(lowest, board.y - boardSize.height / 2, 0.5);
    ASSERT_TRUE(stepUntil([&] { return rolling->getStage() == Stage::HorizontalStrokes; }, 0.5));
    EXPECT_EQ(rolling->getDoughLump()->getOpacity(), 0);
    EXPECT_EQ(rolling->getDoughSheet()->getOpacity(), 255);
    EXPECT_EQ(pin->getRotation(), 0);

    // The second stage: strokes left and right while the sheet turns and grows to full size.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 100; ++i) {
        step();
        left = std::min(left, pin->getPositionX());
        right = std::max(right, pin->getPositionX());
        EXPECT_EQ(pin->getPositionY(), board.y);
    }
    EXPECT_NEAR(right, board.x + boardSize.width / 2, 0.5);
    EXPECT_NEAR(left, board.x - boardSize.width / 2, 0.5);
    ASSERT_TRUE(stepUntil([&] { return rolling->getStage() == Stage::Done; }, 0.5));
    EXPECT_FLOAT_EQ(rolling->getDoughSheet()->getScale(), 1.0f);
    EXPECT_TRUE(rolling->getNextItem()->isVisible());
    EXPECT_FALSE(pin->isVisible());
    stepSeconds(0.35);
    EXPECT_EQ(rolling->getTipBubble()->getOpacity(), 0);

    // The roll sound: at the start and every second, none after the end.
    const std::vector<double> times = playTimes("roll_flour.mp3");
    ASSERT_GE(times.size(), 4u);
    ASSERT_LE(times.size(), 5u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0, 0.02);
    EXPECT_TRUE(sound().activeEffects().empty());
    stepSeconds(3);
    EXPECT_EQ(playTimes("roll_flour.mp3").size(), times.size());

    ASSERT_TRUE(pressNext(rolling));
    EXPECT_EQ(plays("sub_button.wav"), 1);
    EXPECT_NE(stepUntilRunning<DT_MakeDonutShapeScene>(1.0), nullptr);
}

}  // namespace
