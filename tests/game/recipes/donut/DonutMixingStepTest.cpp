// The donut's mixing step: the salt stage after the sugar shaker has left, one sound counter
// for both shakers, each egg locking the other two, the third egg white, the stirring fade
// with the salt, entering again after a pushed scene, and Next to the rolling step.
#include "DonutPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/KRMessageSprite.h"
#include "recipes/donut/DT_RollingPinScene.h"

using Stage = CK_ChargingHandleScene::Stage;

namespace {

// Tools are dropped at world point (160, 192), but the whisk is held higher, at y = 192 / 0.7,
// about 274.3.
const engine::Point kBowl(160, 192);
const engine::Point kWhiskOverBowl(160, 192 / 0.7f);

// Holds one mixing scene per run and the helpers that play it up to a given stage. Each helper
// starts from where start() leaves the scene, so they can't be called twice on the same one.
class DonutMixingStepTest : public recipes_test::DonutPlayTest {
protected:
    void SetUp() override {
        DonutPlayTest::SetUp();
        start();
    }
    // Assigns mixing afresh, so a test that calls startOver() must call this next, before any
    // helper reads the pointer.
    void start() {
        mixing = openStep<DT_ChargingHandleScene>(1);
        ASSERT_NE(mixing, nullptr);
    }
    // Looks the egg up by tag on each call instead of keeping a pointer. The result is null once
    // the egg has gone into the bowl, so wait with ready(), which accepts null, before using it.
    KRTouchableSprite* egg(int tag) {
        return dynamic_cast<KRTouchableSprite*>(mixing->getMainLayer()->getChildByTag(tag));
    }
    // Flour is dropped, then milk is tilted out until the sugar shaker accepts touches. The
    // getters are tested for null first because a tool may not have been created while its
    // predecessor is still in use.
    void upToTheSugar() {
        ASSERT_TRUE(stepUntil([&] { return ready(mixing->getFlourBag()); }, 2));
        dropOn(mixing->getFlourBag(), kBowl);
        ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 6));
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getSugarShaker() && mixing->getSugarShaker()->isTouchEnabled(); }, 6));
    }

    // Every stage up to the stirring: the three eggs first to last, the whisk arrived.
    void upToTheWhisk() {
        // A failed ASSERT in a helper leaves that helper alone, so the wrapper is what stops this
        // function from going on with a half-played scene.
        ASSERT_NO_FATAL_FAILURE(mixUpToTheEggs(mixing));
        for (int tag : {100, 101, 102}) {
            // Opening one egg locks the rest until its white lands, so each drop must wait for the
            // next egg to unlock.
            ASSERT_TRUE(stepUntil([&] { return ready(egg(tag)); }, 2)) << tag;
            dropOn(egg(tag), kBowl);
        }
        ASSERT_TRUE(stepUntil([&] { return ready(mixing->getWhisk()); }, 3));
    }

    DT_ChargingHandleScene* mixing = nullptr;
};

TEST_F(DonutMixingStepTest, TheMilkHintIsANewBubbleMadeWhenTheCartonHasArrived) {
    // Kept to tell the bubbles apart later: the stage turns to Milk before the hint is replaced,
    // so the two moments are checked separately.
    KRMessageSprite* first = mixing->getTipBubble();
    ASSERT_TRUE(stepUntil([&] { return ready(mixing->getFlourBag()); }, 2));
    dropOn(mixing->getFlourBag(), kBowl);
    ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::Milk; }, 6));
    EXPECT_EQ(mixing->getTipBubble(), first);  // the carton is still sliding in
    ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton()->isTouchEnabled(); }, 1));
    KRMessageSprite* milkHint = mixing->getTipBubble();
    EXPECT_NE(milkHint, first);
    EXPECT_EQ(milkHint->getParent(), mixing->getButtonLayer());
    EXPECT_EQ(milkHint->getPosition(), engine::Point(160, 48));
    EXPECT_TRUE(shows(milkHint, "tilt_milk"));
    EXPECT_EQ(first->getParent(), mixing->getButtonLayer());  // the faded one stays
    EXPECT_EQ(mixing->getAdLayer()->getZOrder(), 3);
}

TEST_F(DonutMixingStepTest, SaltComesOnlyAfterTheSugarShakerHasLeftAndEachShakerSoundsThreeTimes) {
    upToTheSugar();
    EXPECT_EQ(plays("shake_salt.mp3"), 3);  // the flour's
    // A tap is enough to make the sugar pour here, with no shaking.
    tapNode(mixing->getSugarShaker());
    ASSERT_TRUE(stepUntil([&] { return mixing->getSugarInBowl() != nullptr; }, 3)) << "sugar never poured";
    // Sliding out: no salt shaker yet, and shaking does nothing.
    EXPECT_EQ(mixing->getSaltShaker(), nullptr);
    // The condition is never true, so this shakes for the whole 0.2 s; its false result is
    // expected and ignored.
    shakeUntil([] { return false; }, 0.2);
    EXPECT_EQ(mixing->getSaltShaker(), nullptr);
    // Plays add up over the whole scene: 3 for the flour and 3 for the sugar make 6, and the salt
    // brings them to 9 below. The shaker counter is a separate number, 3 here and 5 after the
    // salt.
    EXPECT_EQ(plays("shake_salt.mp3"), 6);
    EXPECT_EQ(mixing->getShakerSoundCount(), 3);

    ASSERT_TRUE(stepUntil([&] { return mixing->getSaltShaker() != nullptr; }, 1));
    EXPECT_EQ(mixing->getSugarShaker(), nullptr);
    KRShakeAccelerateSprite* salt = mixing->getSaltShaker();
    EXPECT_EQ(salt->getRotation(), 180);
    EXPECT_FALSE(salt->isTouchEnabled());  // inert while it slides in
    ASSERT_TRUE(stepUntil([&] { return salt->isTouchEnabled(); }, 1));
    EXPECT_EQ(salt->getPosition(), engine::Point(160, 0.77f * 480));
    EXPECT_TRUE(shows(mixing->getTipBubble(), "shake_salt_bottle"));

    // Marks where the salt's own sounds begin in the list, so that the gaps measured below don't
    // include the pause after the sugar.
    const std::size_t before = playTimes("shake_salt.mp3").size();
    ASSERT_TRUE(shakeUntil([&] { return mixing->getSaltInBowl() != nullptr; }, 3)) << "salt never poured";
    // Shown at once, turned by 30 degrees.
    EXPECT_EQ(mixing->getSaltInBowl()->getOpacity(), 255);
    EXPECT_EQ(mixing->getSaltInBowl()->getRotation(), 30);
    EXPECT_EQ(mixing->getSaltInBowl()->getParent(), mixing->getMixingBowl());
    const std::vector<double> times = playTimes("shake_salt.mp3");
    ASSERT_EQ(times.size(), before + 3);
    EXPECT_NEAR(times[before + 1] - times[before], 0.5, 0.02);
    EXPECT_NEAR(times[before + 2] - times[before + 1], 0.5, 0.02);
    EXPECT_EQ(mixing->getShakerSoundCount(), 5);
    // Two seconds are four of the 0.5 s intervals, enough to show that the sound has stopped
    // repeating.
    stepSeconds(2);
    EXPECT_EQ(plays("shake_salt.mp3"), 9);
    EXPECT_EQ(mixing->getStage(), Stage::EggsAndCheese);
    EXPECT_EQ(mixing->getSaltShaker(), nullptr);
    EXPECT_TRUE(shows(mixing->getTipBubble(), "move_eggs"));
}

// Plays the egg stage in three orders, each on a fresh scene, since opened eggs don't come back.
TEST_F(DonutMixingStepTest, EachEggInHandLocksTheOtherTwoUntilAnEggWhiteHasLanded) {
    struct Row {
        const char* name;
        std::vector<int> order;
    };
    const Row rows[] = {
        {"left to right", {100, 101, 102}},
        {"right to left", {102, 101, 100}},
        {"middle first", {101, 102, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        start();
        upToTheSugar();
        // One long shake covers both shakers: it runs through the sugar and the salt until the
        // stage changes.
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == Stage::EggsAndCheese; }, 6));
        const float xs[] = {0.2f, 0.5f, 0.8f};
        for (int tag : {100, 101, 102}) {
            ASSERT_TRUE(stepUntil([&] { return ready(egg(tag)); }, 2)) << tag;
            // The tag picks the column: 100, 101 and 102 give x = 64, 160 and 256, all at y =
            // 350.4.
            EXPECT_EQ(egg(tag)->getPosition(), engine::Point(xs[tag - 100] * 320, 0.73f * 480)) << tag;
        }

        // Dropped outside the bowl, the egg in hand keeps the other two locked.
        KRTouchableSprite* first = egg(row.order[0]);
        grab(first);
        moveFingerTo(centreOf(first) + engine::Point(0, 40));
        release();
        EXPECT_TRUE(first->getTouchEnabled());
        for (int tag : {row.order[1], row.order[2]}) EXPECT_FALSE(egg(tag)->getTouchEnabled()) << tag;
        // The lock must not wear off with time while the first egg is still unopened.
        stepSeconds(1);
        for (int tag : {row.order[1], row.order[2]}) EXPECT_FALSE(egg(tag)->getTouchEnabled()) << tag;

        // Into the bowl: the others stay locked until its white has landed.
        dropOn(first, kBowl);
        // From here the pointer named first must not be used; the egg is no longer in the layer.
        EXPECT_EQ(egg(row.order[0]), nullptr);
        // Ten steps are short enough that the white is still on its way, which separates the drop
        // from the landing that unlocks the others.
        step(10);
        for (int tag : {row.order[1], row.order[2]}) EXPECT_FALSE(egg(tag)->getTouchEnabled()) << tag;
        ASSERT_TRUE(stepUntil([&] { return ready(egg(row.order[1])) && ready(egg(row.order[2])); }, 1));
        EXPECT_EQ(mixing->getWhisk(), nullptr);

        for (int tag : {row.order[1], row.order[2]}) {
            ASSERT_TRUE(stepUntil([&] { return ready(egg(tag)); }, 2)) << tag;
            dropOn(egg(tag), kBowl);
        }
        ASSERT_TRUE(stepUntil([&] { return ready(mixing->getWhisk()); }, 3)) << "whisk never came";
        // The whites land by order of opening, the third at (0.45w, 0.5h).
        const engine::Point landed[] = {{0.52f * 320, 0.43f * 480}, {0.48f * 320, 0.38f * 480}, {0.45f * 320, 0.5f * 480}};
        // The same table serves every row: tag 105 must lie at (166.4, 206.4) whether egg 100, 101
        // or 102 was opened first.
        for (int i = 0; i < 3; ++i) {
            engine::Node* white = mixing->getMainLayer()->getChildByTag(105 + i);
            ASSERT_NE(white, nullptr) << 105 + i;
            EXPECT_EQ(white->getPosition(), landed[i]) << 105 + i;
        }
        EXPECT_EQ(mixing->getStage(), Stage::Stirring);
    }
}

TEST_F(DonutMixingStepTest, StirringFadesTheThreeWhitesTheSugarTheSaltAndTheMilkThenNextLeadsToRolling) {
    ASSERT_NO_FATAL_FAILURE(upToTheWhisk());
    grab(mixing->getWhisk());
    moveFingerTo(kWhiskOverBowl, 4);
    wiggle(kWhiskOverBowl, 130);
    release();
    EXPECT_EQ(mixing->getStage(), Stage::Done);
    // The flour is checked along with the rest. The nodes are read after stirring has finished, so
    // they must still exist then, nearly transparent but not removed.
    std::vector<engine::Node*> faded = {mixing->getSugarInBowl(), mixing->getSaltInBowl(), mixing->getMilkInBowl(),
                                        mixing->getFlourInBowl()};
    for (int tag : {105, 106, 107}) faded.push_back(mixing->getMainLayer()->getChildByTag(tag));
    for (engine::Node* node : faded) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        ASSERT_NE(sprite, nullptr);
        // The figures fit 126 fading moves: the salt, starting at 255 and losing 2 a move, ends at
        // 255 - 252 = 3, and turning one degree a move takes it from 30 to 156.
        EXPECT_EQ(sprite->getOpacity(), 3);
    }
    EXPECT_EQ(mixing->getSaltInBowl()->getRotation(), 30 + 126);
    ASSERT_TRUE(pressNext(mixing));
    EXPECT_NE(stepUntilRunning<DT_RollingPinScene>(1.0), nullptr);
}

TEST_F(DonutMixingStepTest, EnteringAgainAfterAPushedSceneStopsTheStirringSoundUntilTheNextMove) {
    ASSERT_NO_FATAL_FAILURE(upToTheWhisk());
    grab(mixing->getWhisk());
    moveFingerTo(kWhiskOverBowl, 4);
    // A short wiggle, so that the stirring is under way but far from finished when the scene is
    // covered.
    wiggle(kWhiskOverBowl, 10);
    ASSERT_FALSE(mixing->isMixSoundIdle());
    EXPECT_EQ(plays("mix.mp3"), 1);

    // The finger is still down on the whisk here. Popping brings the same scene object back, so
    // mixing stays valid and the scene is entered a second time.
    director().pushScene(engine::Scene::create());
    step(2);
    director().popScene();
    step(2);
    ASSERT_EQ(running<DT_ChargingHandleScene>(), mixing);
    EXPECT_TRUE(mixing->isMixSoundIdle());
    EXPECT_TRUE(sound().activeEffects().empty());
    // Longer than one repeat interval, so a repeat left running would show up as a second play.
    stepSeconds(4.5);
    EXPECT_EQ(plays("mix.mp3"), 1);  // the 4 s repeat is off too

    // The next move over the bowl starts it again.
    release();
    grab(mixing->getWhisk());
    wiggle(kWhiskOverBowl, 2);
    EXPECT_EQ(plays("mix.mp3"), 2);
    EXPECT_FALSE(mixing->isMixSoundIdle());
}

}  // namespace
