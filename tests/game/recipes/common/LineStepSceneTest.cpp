// The skeleton of the chocolate, brownie and frozen-yogurt steps, on a probe step: the
// factory's order, the ad asked for by kind, the Next in the bottom-right corner at every
// window shape and pressed once, and a repeating sound that keeps the id it played last and
// is stopped by it, also when the step is left mid-way.
#include "StepPlay.h"

#include "engine/audio/SoundEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/common/LineStepScene.h"
#include "recipes/common/StepStandInScene.h"

#include <string>
#include <vector>

namespace {

using Order = std::array<StepLayer, 4>;
// Builds a small probe step through the shared scene factory and checks the scene tree, ad calls,
// Next button and repeating sound that result. Each test hands a StepSkeleton to open(), which
// stores it in the namespace-level probeSkeleton; the probe's skeleton() override then returns
// that object to the base class. The test moves time on itself, so sound times and call counts can
// be compared with fixed numbers.
constexpr Order kSceneFirst{StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top};
constexpr Order kSceneLast{StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene};

// Not const, because open() overwrites it and skeleton() returns a reference to it. The value
// outlives a test: a later open(probeSkeleton) in the same run reuses whatever the previous case
// stored.
StepSkeleton probeSkeleton{"Uicommon/bj_bj_1.jpg", kSceneFirst, &QBUtilities::scaleLayerToMiddleTop,
                           StepAd::Inmobi, true, &ChocolateLine::kNext};

class ProbeLineStep : public LineStepScene {
public:
    static engine::Scene* scene() { return sceneOf<ProbeLineStep>(); }

    // The selector named in hum, so each tick goes back through repeatSound with the same record
    // and refreshes its id.
    void soundHumSchedule(float) { repeatSound(hum); }
    void startHum() { startRepeating(hum); }
    void stopHum() { stopRepeating(hum); }
    const RepeatingSound& getHum() const { return hum; }
    using RecipeStepScene::showNextSceneButton;

protected:
    const StepSkeleton& skeleton() const override { return probeSkeleton; }
    // The name is what the Next test reads back to prove that this override supplied the scene.
    engine::Scene* nextStepScene() override { return StepStandInScene::sceneNamed("after the probe"); }

private:
    // The 4 is the gap in seconds between plays: a start at 0 plays again at 4 and 8.
    RepeatingSound hum{"mix.mp3", 4, engine::scheduleSelector(&ProbeLineStep::soundHumSchedule)};
};

class LineStepSceneTest : public recipes_test::StepPlayTest {
protected:
    // The skeleton must be stored before openStep runs the factory, or the scene would be built
    // from the previous case's values.
    ProbeLineStep* open(const StepSkeleton& skeleton) {
        probeSkeleton = skeleton;
        return openStep<ProbeLineStep>(3);
    }
    // The children of the running scene, by what they are.
    std::vector<std::string> sceneOrder(ProbeLineStep* step) {
        std::vector<std::string> names;
        for (const auto& child : runningScene()->getChildren()) {
            engine::Node* n = child.get();
            // The backdrop has no getter used here, so it is recognised by type; the others are
            // matched by pointer against the step's own getters.
            if (dynamic_cast<QBBgLayer*>(n)) names.push_back("backdrop");
            else if (n == step) names.push_back("step");
            else if (n == step->getTopLayer()) names.push_back("top");
            else if (n == step->getBottomLayer()) names.push_back("bottom");
            else if (n == step->getRightBottomLayer()) names.push_back("rightBottom");
            else if (n == step->getTopToolBar()) names.push_back("bar z" + std::to_string(n->getZOrder()));
            else names.push_back("other");
            // With the same z everywhere but on the bar, the order of the list reflects the order
            // of adding and not a z sort. The bar's z goes into its name instead, as in "bar z5".
            if (n != step->getTopToolBar()) EXPECT_EQ(n->getZOrder(), 0) << names.back();
        }
        return names;
    }
};

}  // namespace

TEST_F(LineStepSceneTest, TheFactoryAddsEverythingAtZeroInTheStepsOrderAndAsksForItsAd) {
    struct Row {
        const char* name;
        Order order;
        StepAd ad;
        std::vector<std::string> children;
        int inmobi, banner, chartBoost;  // after init and onEnter, 1 s in
    };
    const Row rows[] = {
        {"entry step, scene layer first", kSceneFirst, StepAd::Inmobi,
         {"backdrop", "step", "bottom", "rightBottom", "top", "bar z5"}, 2, 0, 0},
        {"oven, scene layer last", kSceneLast, StepAd::BannerAndChartBoost,
         {"backdrop", "bottom", "rightBottom", "top", "step", "bar z5"}, 0, 2, 1},
        {"a later step", kSceneFirst, StepAd::Banner,
         {"backdrop", "step", "bottom", "rightBottom", "top", "bar z5"}, 0, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        // Read after startOver and before open, so the differences below count this row's calls
        // alone.
        const int inmobi = bridgeCalls("showInmobi"), banner = bridgeCalls("showAD"),
                  chartBoost = bridgeCalls("loadChartBoost");
        ProbeLineStep* step = open({"Uicommon/bj_bj_1.jpg", row.order, &QBUtilities::scaleLayerToMiddleTop,
                                    row.ad, true, &ChocolateLine::kNext});
        ASSERT_NE(step, nullptr);
        stepSeconds(1);
        EXPECT_EQ(sceneOrder(step), row.children);
        EXPECT_EQ(bridgeCalls("showInmobi") - inmobi, row.inmobi);
        EXPECT_EQ(bridgeCalls("showAD") - banner, row.banner);
        EXPECT_EQ(bridgeCalls("loadChartBoost") - chartBoost, row.chartBoost);
        // Two separate buttons are checked: the tool bar's Next and the step's own, which stays
        // hidden until showNextSceneButton.
        EXPECT_FALSE(step->getTopToolBar()->getNextItem()->isVisible());
        EXPECT_FALSE(step->getNextItem()->isVisible());
        EXPECT_EQ(step->getDesignSize(), engine::Size(320, 480));
    }
}

TEST_F(LineStepSceneTest, NextStandsInTheBottomRightCornerAtEveryWindowShape) {
    // Height to width is 1.5, 1.775 and about 1.33: the design's own shape, a taller one and a
    // wider one.
    for (engine::Size frame : {engine::Size(320, 480), engine::Size(640, 1136), engine::Size(768, 1024)}) {
        SCOPED_TRACE(frame.width);
        startOver();
        // The frame is set before open so that the step is laid out for this window.
        setFrameSize(frame.width, frame.height);
        ProbeLineStep* step = open(probeSkeleton);
        ASSERT_NE(step, nullptr);
        step->showNextSceneButton();
        engine::MenuItemImage* next = step->getNextItem();
        // The direct parent is the menu holding the item; the layer is one level further up.
        EXPECT_EQ(next->getParent()->getParent(), step->getRightBottomLayer());
        EXPECT_EQ(next->getAnchorPoint(), engine::Point(0.95f, 0.05f));
        // The anchor point sits on the window's bottom-right corner.
        const engine::Size s = next->getContentSize();
        // convertToWorldSpace takes points measured from the node's lower-left corner, so the
        // anchor fraction is turned into content points first: a picture 100 wide gives x = 95.
        const engine::Point anchorInWorld =
            next->convertToWorldSpace(engine::Point(0.95f * s.width, 0.05f * s.height));
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        EXPECT_NEAR(anchorInWorld.x, win.width, 0.01);
        EXPECT_NEAR(anchorInWorld.y, 0, 0.01);
    }
}

TEST_F(LineStepSceneTest, NextPressedTwiceInOneFrameLeavesOnce) {
    ProbeLineStep* step = open(probeSkeleton);
    ASSERT_NE(step, nullptr);
    step->showNextSceneButton();
    // Called directly, with no frame between the two calls, so the step itself has to ignore the
    // second. One click sound shows that it did.
    step->nextMenuClick(nullptr);
    step->nextMenuClick(nullptr);
    EXPECT_EQ(plays("sub_button.wav"), 1);
    auto* standIn = stepUntilRunning<StepStandInScene>(2);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->getStepName(), "after the probe");
}

TEST_F(LineStepSceneTest, ARepeatingSoundKeepsItsLastIdAndIsStoppedByIt) {
    ProbeLineStep* step = open(probeSkeleton);
    ASSERT_NE(step, nullptr);
    const double started = engine::Director::getInstance()->getTotalTime();
    step->startHum();
    // 8.5 s covers the plays at 0, 4 and 8 and ends well before the one due at 12.
    stepSeconds(8.5);
    std::vector<double> at = playTimes("mix.mp3", started);
    ASSERT_EQ(at.size(), 3u);
    // A tick can land only on a frame, so a play may be up to one frame off; 1e-9 absorbs
    // rounding.
    EXPECT_NEAR(at[1], 4, testing_support::kFrame + 1e-9);
    EXPECT_NEAR(at[2], 8, testing_support::kFrame + 1e-9);
    const unsigned int last = step->getHum().id;
    EXPECT_EQ(last, sound().callsOf(engine::SoundCall::Kind::PlayEffect).back().id);
    EXPECT_TRUE(sound().isEffectPlaying(last));

    step->stopHum();
    EXPECT_FALSE(sound().isEffectPlaying(last));
    EXPECT_FALSE(step->getHum().on);
    // Reaches 13.5 s, past the play due at 12, so a repeat that was still scheduled would raise
    // the count to 4.
    stepSeconds(5);
    EXPECT_EQ(plays("mix.mp3"), 3);
}

TEST_F(LineStepSceneTest, LeavingMidSoundStopsItAndItsRepeat) {
    ProbeLineStep* step = open(probeSkeleton);
    ASSERT_NE(step, nullptr);
    step->startHum();
    // Plays at 0 and 4 have happened and the next is due at 8; the wait after leaving runs past
    // that, so the count must stay 2.
    stepSeconds(4.5);
    step->showNextSceneButton();
    tapNode(step->getNextItem());
    ASSERT_NE(stepUntilRunning<StepStandInScene>(2), nullptr);
    stepSeconds(5);
    EXPECT_EQ(plays("mix.mp3"), 2);
    // The button's click may still be sounding, so it is the one file allowed; an empty list
    // passes too.
    for (unsigned int id : sound().activeEffects()) EXPECT_EQ(sound().effectFile(id), "sub_button.wav");
}
