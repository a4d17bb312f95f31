// The cheesecake's mixing step: stages strictly in order, tools inert while they slide,
// the eggs and the cheese in any order, the stirring count and its sound, leaving mid-way.
#include "../common/StepPlay.h"

#include "engine/audio/SoundCall.h"
#include "engine/input/Accelerometer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"

#include <string>
#include <vector>

using Stage = CK_ChargingHandleScene::Stage;

namespace {

const engine::Point kBowl(160, 192);
// The whisk's centre that counts as the bowl's centre (0.7 of its height is the bowl's).
const engine::Point kWhiskOverBowl(160, 192 / 0.7f);

class MixingStepTest : public recipes_test::StepPlayTest {
protected:
    void SetUp() override {
        StepPlayTest::SetUp();
        mixing = openStep<CK_ChargingHandleScene>(1);
        ASSERT_NE(mixing, nullptr);
    }

    bool arrived(KRTouchableSprite* tool) { return tool && tool->getTouchEnabled(); }

    // Each stage as the player does it; each waits for its tool to arrive first.
    void addFlour() {
        ASSERT_TRUE(stepUntil([&] { return arrived(mixing->getFlourBag()); }, 2)) << "flour bag never arrived";
        dropOn(mixing->getFlourBag(), kBowl);
        ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::Milk; }, 5)) << "flour never poured";
    }
    void addMilk() {
        ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton()->isTouchEnabled(); }, 2));
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getStage() == Stage::Sugar; }, 6)) << "milk never poured";
    }
    void addSugar() {
        ASSERT_TRUE(stepUntil([&] { return mixing->getSugarShaker()->isTouchEnabled(); }, 2));
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == Stage::EggsAndCheese; }, 4))
            << "sugar never poured";
    }
    void addEggsAndCheese(const std::vector<int>& order) {
        for (int tag : order) {
            auto* item = dynamic_cast<KRTouchableSprite*>(mixing->getMainLayer()->getChildByTag(tag));
            ASSERT_NE(item, nullptr) << tag;
            ASSERT_TRUE(stepUntil([&] { return item->getTouchEnabled(); }, 2)) << "item " << tag << " stayed locked";
            dropOn(item, kBowl);
        }
        ASSERT_TRUE(stepUntil([&] { return arrived(mixing->getWhisk()); }, 3)) << "whisk never came";
    }
    void prepareBatter(const std::vector<int>& order = {100, 101, 103}) {
        addFlour();
        addMilk();
        addSugar();
        addEggsAndCheese(order);
    }

    CK_ChargingHandleScene* mixing = nullptr;
};

TEST_F(MixingStepTest, SceneHasTheStepLayersTheBarAtFiveAndNoNextUntilTheBatterIsMade) {
    engine::Scene* scene = runningScene();
    EXPECT_EQ(mixing->getParent(), scene);
    EXPECT_EQ(mixing->getZOrder(), 1);
    EXPECT_EQ(mixing->getMainLayer()->getParent(), scene);
    EXPECT_EQ(mixing->getMainLayer()->getZOrder(), 2);
    EXPECT_EQ(mixing->getAdLayer()->getZOrder(), 3);
    EXPECT_EQ(mixing->getButtonLayer()->getZOrder(), 3);
    EXPECT_GT(mixing->getButtonLayer()->getOrderOfArrival(), mixing->getAdLayer()->getOrderOfArrival());
    ASSERT_NE(mixing->getTopToolBar(), nullptr);
    EXPECT_EQ(mixing->getTopToolBar()->getZOrder(), 5);
    EXPECT_FALSE(mixing->getTopToolBar()->getNextItem()->isVisible());
    EXPECT_EQ(mixing->getNextItem(), nullptr);
    EXPECT_EQ(mixing->getTipBubble()->getParent(), mixing->getButtonLayer());
    EXPECT_EQ(mixing->getTipBubble()->getPosition(), engine::Point(160, 48));
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // init and entering
}

TEST_F(MixingStepTest, OverTheBowlMeansWithinNineTenthsOfItsHalfWidthTheWhiskCountingSevenTenths) {
    const float r = 0.45f * mixing->getMixingBowl()->getContentSize().width;
    engine::Sprite* probe = engine::Sprite::create();
    mixing->getMainLayer()->addChild(probe, 0, 9000);
    struct Row {
        const char* name;
        int tag;
        engine::Point at;
        bool over;
    };
    const Row rows[] = {
        {"bag on the rim", 9000, kBowl + engine::Point(r, 0), true},
        {"bag just outside", 9000, kBowl + engine::Point(r + 0.5f, 0), false},
        {"whisk at 0.571h", 104, kWhiskOverBowl, true},
        {"whisk up at 0.7 of its rest height", 104, engine::Point(160, 400), false},
        {"bag at the whisk's point", 9000, kWhiskOverBowl, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        probe->setTag(row.tag);
        probe->setPosition(row.at);
        EXPECT_EQ(mixing->checkToolAndSalverDistance(probe), row.over);
    }
}

TEST_F(MixingStepTest, StagesRefuseInputMeantForAnotherStage) {
    // Flour stage: tilting, shaking, the pour and shake reports do nothing.
    step(30);
    input().tilt(-0.5, 0, -0.8);
    input().tilt(1.8, 0, -1);
    mixing->startPourOut(nullptr);
    mixing->startOrResumeShakeOutFlour(nullptr);
    step();
    EXPECT_EQ(mixing->getStage(), Stage::Flour);
    EXPECT_EQ(plays("milk.mp3") + plays("shake_salt.mp3"), 0);

    addFlour();
    // Milk stage: shaking and a report from a shaker that is not the stage's do nothing.
    input().tilt(1.8, 0, -1);
    mixing->startOrResumeShakeOutFlour(nullptr);
    step();
    EXPECT_EQ(mixing->getStage(), Stage::Milk);
    EXPECT_EQ(mixing->getSugarShaker(), nullptr);

    addMilk();
    // Sugar stage: the carton's report again does nothing (it has left).
    mixing->startPourOut(nullptr);
    EXPECT_EQ(plays("milk.mp3"), 1);
    addSugar();
    EXPECT_EQ(mixing->getStage(), Stage::EggsAndCheese);
    EXPECT_EQ(mixing->getWhisk(), nullptr);
}

TEST_F(MixingStepTest, ToolsDoNotReactWhileTheySlideIn) {
    // The flour bag, mid-slide: a drag from where it is to the bowl pours nothing.
    step(5);
    KRTouchableSprite* bag = mixing->getFlourBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(bag->getTouchEnabled());
    dropOn(bag, kBowl);
    step();
    EXPECT_EQ(mixing->getFlourBag(), bag);
    EXPECT_EQ(mixing->getStage(), Stage::Flour);
    step(30);
    EXPECT_TRUE(bag->getTouchEnabled());
    EXPECT_EQ(bag->getPosition(), engine::Point(160, 384));

    // The carton, mid-slide: neither a tilt nor a touch pours.
    addFlour();
    KRPourOutAccelerateSprite* carton = mixing->getMilkCarton();
    step(5);
    EXPECT_FALSE(carton->isTouchEnabled());
    EXPECT_FALSE(carton->getAccelerometerStatu());
    input().tilt(-0.5, 0, -0.8);
    tapNode(carton);
    EXPECT_EQ(carton->getRotation(), -30);
    step(30);
    EXPECT_TRUE(carton->isTouchEnabled());
    EXPECT_EQ(plays("milk.mp3"), 0);
    // A touch alone pours: the carton turns itself, then the milk runs.
    tapNode(carton);
    ASSERT_TRUE(stepUntil([&] { return plays("milk.mp3") == 1; }, 2));
    ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::Sugar; }, 4));

    // The shaker, mid-slide: a shake does nothing; once there, a touch pours without shaking.
    KRShakeAccelerateSprite* shaker = mixing->getSugarShaker();
    step(5);
    EXPECT_FALSE(shaker->isTouchEnabled());
    input().tilt(1.8, 0, -1);
    step();
    EXPECT_EQ(plays("shake_salt.mp3"), 3);  // the flour's three only
    step(20);
    tapNode(shaker);
    ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::EggsAndCheese; }, 3));
    EXPECT_EQ(plays("shake_salt.mp3"), 6);

    // The eggs and the cheese, mid-slide: untouchable.
    step(5);
    for (KRTouchableSprite* item : {mixing->getFirstEgg(), mixing->getSecondEgg(), mixing->getCheeseSprite()})
        EXPECT_FALSE(item->getTouchEnabled());
    addEggsAndCheese({101, 103, 100});
}

TEST_F(MixingStepTest, FlourAndSugarSoundThreeTimesHalfASecondApart) {
    addFlour();
    const std::vector<double> times = playTimes("shake_salt.mp3");
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 0.5, 0.02);
    EXPECT_NEAR(times[2] - times[1], 0.5, 0.02);
    addMilk();
    addSugar();
    EXPECT_EQ(plays("shake_salt.mp3"), 6);
    EXPECT_EQ(plays("milk.mp3"), 1);
}

TEST_F(MixingStepTest, EggWhitesLandByOrderOfOpeningNotByWhichEgg) {
    struct Row {
        const char* name;
        std::vector<int> order;
    };
    const Row rows[] = {
        {"first egg first", {100, 101, 103}},
        {"second egg first", {101, 100, 103}},
        {"cheese first", {103, 101, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        mixing = openStep<CK_ChargingHandleScene>(1);
        addFlour();
        addMilk();
        addSugar();
        // The first item dragged and dropped outside keeps the other two locked.
        auto* first = dynamic_cast<KRTouchableSprite*>(mixing->getMainLayer()->getChildByTag(row.order[0]));
        ASSERT_TRUE(stepUntil([&] { return first->getTouchEnabled(); }, 2));
        grab(first);
        moveFingerTo(centreOf(first) + engine::Point(0, 80));
        release();
        for (int tag : {100, 101, 103}) {
            if (tag == row.order[0]) continue;
            EXPECT_FALSE(dynamic_cast<KRTouchableSprite*>(mixing->getMainLayer()->getChildByTag(tag))->getTouchEnabled())
                << tag;
        }
        EXPECT_TRUE(first->getTouchEnabled());  // dropped outside, it can be dragged again

        addEggsAndCheese(row.order);
        engine::Node* white1 = mixing->getMainLayer()->getChildByTag(105);
        engine::Node* white2 = mixing->getMainLayer()->getChildByTag(106);
        ASSERT_NE(white1, nullptr);
        ASSERT_NE(white2, nullptr);
        EXPECT_EQ(white1->getPosition(), engine::Point(0.52f * 320, 0.43f * 480));
        EXPECT_EQ(white2->getPosition(), engine::Point(0.48f * 320, 0.38f * 480));
        EXPECT_NE(mixing->getCheeseInBowl(), nullptr);
        EXPECT_EQ(mixing->getStage(), Stage::Stirring);
    }
}

TEST_F(MixingStepTest, StirringTakesOneMoveToStartAnd127ToFinishAndItsSoundStopsOnRelease) {
    prepareBatter();
    KRTouchableSprite* whisk = mixing->getWhisk();
    grab(whisk);
    moveFingerTo(kWhiskOverBowl, 4);
    // The moves on the way in may already count: start from what the swirls show.
    ASSERT_NE(mixing->getBatterSwirl1(), nullptr);
    EXPECT_FALSE(mixing->isMixSoundIdle());
    EXPECT_EQ(plays("mix.mp3"), 1);
    const int counted = mixing->getBatterSwirl2()->getOpacity() / 2;

    // Half-way, the finger lifts: the sound stops, the progress stays.
    wiggle(kWhiskOverBowl, 60 - counted);
    release();
    EXPECT_TRUE(mixing->isMixSoundIdle());
    EXPECT_TRUE(sound().activeEffects().empty());
    EXPECT_EQ(mixing->getBatterSwirl2()->getOpacity(), 120);
    stepSeconds(5);
    EXPECT_EQ(plays("mix.mp3"), 1);  // the 4 s repeat was unscheduled

    // Back over the bowl: the sound restarts at once; 66 more moves leave one to go.
    grab(whisk);
    wiggle(kWhiskOverBowl, 66);
    EXPECT_EQ(plays("mix.mp3"), 2);
    EXPECT_EQ(mixing->getStage(), Stage::Stirring);
    EXPECT_EQ(mixing->getNextItem(), nullptr);
    stepSeconds(4.05);
    EXPECT_EQ(plays("mix.mp3"), 3);  // the repeat while stirring

    // Away from the bowl stops the sound too.
    moveFingerTo(engine::Point(300, 450), 2);
    EXPECT_TRUE(mixing->isMixSoundIdle());
    moveFingerTo(kWhiskOverBowl, 2);
    const int before = mixing->getBatterSwirl2()->getOpacity();
    wiggle(kWhiskOverBowl, (254 - before) / 2 + 2);
    EXPECT_EQ(mixing->getStage(), Stage::Done);
    EXPECT_EQ(mixing->getFlourInBowl()->getOpacity(), 3);
    EXPECT_EQ(mixing->getBatterSwirl2()->getOpacity(), 254);
    EXPECT_EQ(mixing->getCheeseInBowl()->getOpacity(), 3);
    EXPECT_FALSE(whisk->getTouchEnabled());
    EXPECT_TRUE(sound().activeEffects().empty());
    ASSERT_NE(mixing->getNextItem(), nullptr);
    EXPECT_EQ(mixing->getNextItem()->getParent()->getPosition(), engine::Point(0.82f * 320, 0.04f * 480));
    release();
    EXPECT_FALSE(mixing->getTopToolBar()->getNextItem()->isVisible());

    // More moves change nothing; Next slides the mould step in.
    const int playsBefore = plays("mix.mp3");
    grab(whisk);
    wiggle(kWhiskOverBowl, 5);
    release();
    EXPECT_EQ(plays("mix.mp3"), playsBefore);
    ASSERT_TRUE(pressNext(mixing));
    EXPECT_EQ(plays("sub_button.wav"), 1);
    EXPECT_NE(stepUntilRunning<CK_FillingMoldScene>(1.0), nullptr);
}

TEST_F(MixingStepTest, LeavingMidStepLeavesNoSoundOrTimerRunning) {
    struct Row {
        const char* name;
        std::function<void()> reach;
    };
    const Row rows[] = {
        {"while the flour pours", [&] {
             ASSERT_TRUE(stepUntil([&] { return arrived(mixing->getFlourBag()); }, 2));
             dropOn(mixing->getFlourBag(), kBowl);
             stepSeconds(1.6);
         }},
        {"while the sugar pours", [&] {
             addFlour();
             addMilk();
             ASSERT_TRUE(stepUntil([&] { return mixing->getSugarShaker()->isTouchEnabled(); }, 2));
             tapNode(mixing->getSugarShaker());
             step(5);
         }},
        {"while stirring, finger down", [&] {
             prepareBatter();
             grab(mixing->getWhisk());
             moveFingerTo(kWhiskOverBowl, 4);
             wiggle(kWhiskOverBowl, 10);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        mixing = openStep<CK_ChargingHandleScene>(1);
        row.reach();
        ASSERT_FALSE(sound().activeEffects().empty());
        const std::size_t playsBefore = sound().callsOf(engine::SoundCall::Kind::PlayEffect).size();
        director().replaceScene(engine::Scene::create());
        step();
        mixing = nullptr;
        EXPECT_TRUE(sound().activeEffects().empty());
        stepSeconds(6);
        input().tilt(1.8, 0, -1);
        release();
        step();
        EXPECT_EQ(sound().callsOf(engine::SoundCall::Kind::PlayEffect).size(), playsBefore);
        EXPECT_EQ(director().getAccelerometer().getDelegate(), nullptr);
    }
}

}  // namespace
