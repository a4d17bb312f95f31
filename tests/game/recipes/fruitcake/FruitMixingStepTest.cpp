// The fruit-cake mixing step: the flavour stage after the eggs and the cheese, started once
// by whichever item lands last; juice (12, 13, 15) against green tea (14); the flavour's
// batter and its fade while stirring; Next to the fruit mould step.
#include "../common/StepPlay.h"

#include "engine/audio/SoundCall.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/KRShakeAccelerateSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBLanguages.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"

#include <string>
#include <vector>

using Stage = CK_ChargingHandleScene::Stage;
using testing_support::findAllByPicture;
using testing_support::findByPicture;

namespace {

// The middle of the 320 wide layer and 0.4 of its height of 480. Ingredients are dropped here, and
// the stirred batter is expected at the same point.
const engine::Point kBowl(160, 192);
// 192 / 0.7 is about 274, some 82 points above the bowl's own point; the finger is held there
// while the whisk stirs.
const engine::Point kWhiskOverBowl(160, 192 / 0.7f);

class FruitMixingStepTest : public recipes_test::StepPlayTest {
protected:
    // The cake type must be in the shared service before the scene is made. The result is also
    // kept in `mixing`, which the other helpers read, so each `startOver` has to be followed by a
    // new `open`.
    FR_ChargingHandleScene* open(int cakeType) {
        setPlayer(100, 15);
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(FR_ChargingHandleScene::scene());
        mixing = running<FR_ChargingHandleScene>();
        return mixing;
    }
    // Gives null both when no child has the tag and when the child is of another type, so callers
    // check it before use.
    KRTouchableSprite* item(int tag) {
        return dynamic_cast<KRTouchableSprite*>(mixing->getMainLayer()->getChildByTag(tag));
    }
    // Gives null until the flavour stage has made its container; `dropItems` relies on that to
    // notice the moment it appears.
    KRPourOutAccelerateSprite* flavourContainer() {
        return mixing->getCakeType() == FR_ChargingHandleScene::kGreenTeaCake ? mixing->getTeaContainer()
                                                                             : mixing->getJuiceBottle();
    }
    // Looks at the layer's direct children only, by type and not by picture, so a second container
    // would be counted whatever it shows.
    int pourContainersInLayer() {
        int n = 0;
        for (const auto& child : mixing->getMainLayer()->getChildren())
            if (dynamic_cast<KRPourOutAccelerateSprite*>(child.get())) ++n;
        return n;
    }
    std::string tipText() { return mixing->getTipBubble()->getLabel()->getString(); }

    // Flour, milk and sugar, as the player does them.
    void upToTheEggs() {
        // Each step waits until its item accepts touches before acting on it, as an item still on
        // its way in would ignore the drop or the tilt.
        ASSERT_TRUE(stepUntil([&] { return mixing->getFlourBag() && mixing->getFlourBag()->getTouchEnabled(); }, 2));
        dropOn(mixing->getFlourBag(), kBowl);
        ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 5));
        // Milk and sugar are judged by the stage that follows them, so the helper returns with the
        // eggs and the cheese as the current stage.
        ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getStage() == Stage::Sugar; }, 6)) << "milk never poured";
        ASSERT_TRUE(stepUntil([&] { return mixing->getSugarShaker()->isTouchEnabled(); }, 2));
        ASSERT_TRUE(shakeUntil([&] { return mixing->getStage() == Stage::EggsAndCheese; }, 4)) << "no sugar";
    }
    // Each item dropped on the bowl once it is free; the seconds from the last drop until
    // the flavour container appears.
    double dropItems(const std::vector<int>& order) {
        for (int tag : order) {
            KRTouchableSprite* it = item(tag);
            EXPECT_NE(it, nullptr) << tag;
            // The function returns a value, so the fatal checks of GoogleTest cannot be used in
            // it. It notes the failure and returns -1, which callers catch by asking for more than
            // 0 or for a set time.
            if (!it) return -1;
            EXPECT_TRUE(stepUntil([&] { return it->getTouchEnabled(); }, 2)) << "item " << tag << " stayed locked";
            dropOn(it, kBowl);
        }
        // Counting starts after the last drop, so the result is the delay from that drop to the
        // container. The wait is capped at 120 frames, two seconds.
        int frames = 0;
        while (!flavourContainer() && frames < 120) {
            step();
            ++frames;
        }
        return flavourContainer() ? frames * testing_support::kFrame : -1;
    }
    void stir() {
        // The whisk is held from the grab through the wiggling to the release; callers must first
        // wait until it exists and can be touched.
        grab(mixing->getWhisk());
        moveFingerTo(kWhiskOverBowl);
        wiggle(kWhiskOverBowl, 130);
        release();
    }

    FR_ChargingHandleScene* mixing = nullptr;
};

TEST_F(FruitMixingStepTest, TheFlavourStageRunsOnceWhicheverItemLandsLast) {
    // The tags 100 and 101 are the eggs and 103 is the cheese. The delay depends only on what was
    // dropped last: 0.3 s after the cheese, 0.7 s after an egg.
    struct Order {
        const char* name;
        std::vector<int> tags;
        double containerAfter;  // seconds from the last drop
    };
    // The cheese lands 0.3 s after it is dropped; an egg's white 0.7 s after it is opened.
    const Order orders[] = {
        {"cheese last", {100, 101, 103}, 0.3},
        {"an egg last", {103, 100, 101}, 0.7},
        {"cheese between the eggs", {101, 103, 100}, 0.7},
    };
    // What sets the flavours apart: the pictures of each stage and the sound of the pour. Type 14
    // keeps one picture while pouring and plays the salt sound three times; the juices change
    // picture and play the milk sound once.
    struct Flavour {
        int cakeType;
        const char* container;
        const char* pouring;  // the container's picture while it pours
        const char* inBowl;
        const char* swirl;
        int milkPlays, saltPlays;  // during the flavour's pour
    };
    const Flavour flavours[] = {
        {12, "CheeseCake/yl_cmz_1.png", "CheeseCake/yl_cmz_2.png", "CheeseCake/yl_cmz_5.png",
         "CheeseCake/yl_cmz_6.png", 1, 0},
        {13, "CheeseCake/yl_jzz_1.png", "CheeseCake/yl_jzz_2.png", "CheeseCake/yl_jzz_5.png",
         "CheeseCake/yl_jzz_6.png", 1, 0},
        {14, "CheeseCake/make_greentea.png", "CheeseCake/make_greentea.png", "CheeseCake/yl_lcz_5.png",
         "CheeseCake/yl_lcz_6.png", 0, 3},
        {15, "CheeseCake/yl_mggz_1.png", "CheeseCake/yl_mggz_2.png", "CheeseCake/yl_mggz_5.png",
         "CheeseCake/yl_mggz_6.png", 1, 0},
    };
    for (const Flavour& f : flavours) {
        for (const Order& order : orders) {
            SCOPED_TRACE(std::to_string(f.cakeType) + ", " + order.name);
            startOver();
            ASSERT_NE(open(f.cakeType), nullptr);
            upToTheEggs();
            // Taken after the milk and the sugar, so that sounds from those steps are not counted
            // as the flavour's.
            const int milkBefore = plays("milk.mp3"), saltBefore = plays("shake_salt.mp3");

            const double after = dropItems(order.tags);
            // The slack of two and a half frames is about 0.04 s, far less than the 0.4 s between
            // the two delays, so a wrong delay cannot pass for the right one.
            EXPECT_NEAR(after, order.containerAfter, 2.5 * testing_support::kFrame);
            KRPourOutAccelerateSprite* container = flavourContainer();
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(mixing->getStage(), Stage::Flavour);
            // Finding the same sprite by its picture ties the getter to what is really in the
            // layer.
            EXPECT_EQ(findByPicture(mixing->getMainLayer(), f.container), container);
            EXPECT_EQ(tipText(), QBSupports::QBLanguages::curLanguages()->valueForString("tilt_milk"));
            EXPECT_FALSE(container->isTouchEnabled());  // inert while it slides in
            ASSERT_TRUE(stepUntil([&] { return container->isTouchEnabled(); }, 1));
            // The whisk must not be there yet, or the player could stir before the flavour is in.
            EXPECT_EQ(mixing->getWhisk(), nullptr);

            // Either sound may mark the start of the pour, so the sum of both counts serves juice
            // and tea alike.
            ASSERT_TRUE(tiltLeftUntil([&] { return plays("milk.mp3") + plays("shake_salt.mp3") > milkBefore + saltBefore; }, 4))
                << "the flavour never poured";
            // The container that slid in is the one that pours: its picture is swapped, and no
            // second sprite takes its place.
            EXPECT_EQ(findByPicture(mixing->getMainLayer(), f.pouring), container);
            ASSERT_TRUE(stepUntil([&] { return mixing->getWhisk() && mixing->getWhisk()->getTouchEnabled(); }, 5))
                << "the whisk never came";
            EXPECT_EQ(plays("milk.mp3") - milkBefore, f.milkPlays);
            EXPECT_EQ(plays("shake_salt.mp3") - saltBefore, f.saltPlays);
            EXPECT_EQ(pourContainersInLayer(), 1);  // one container, left where it stopped
            // The layer is 320 wide, so the emptied container has gone past the right edge, yet it
            // remains a child and is still counted.
            EXPECT_GT(container->getPositionX(), 320);
            EXPECT_EQ(mixing->getWhisk()->getZOrder(), 4);
            engine::Sprite* inBowl = f.cakeType == 14 ? mixing->getTeaInBowl() : mixing->getJuiceInBowl();
            ASSERT_NE(inBowl, nullptr);
            EXPECT_EQ(findByPicture(mixing->getMainLayer(), f.inBowl), inBowl);
            // The flavour lies fully visible in the bowl until stirring fades it out; after `stir`
            // at most 3 of 255 may remain.
            EXPECT_EQ(inBowl->getOpacity(), 255);

            stir();
            EXPECT_EQ(mixing->getStage(), Stage::Done);
            EXPECT_LE(inBowl->getOpacity(), 3);
            EXPECT_EQ(mixing->getBatterSwirl1(), findByPicture(mixing->getMainLayer(), f.swirl));
            EXPECT_EQ(mixing->getBatterSwirl1()->getParent(), mixing->getMainLayer());
            // One layer below the whisk, which is at 4, so the whisk is drawn over the swirl.
            EXPECT_EQ(mixing->getBatterSwirl1()->getZOrder(), 3);
            EXPECT_EQ(mixing->getBatterSwirl1()->getPosition(), kBowl);
            EXPECT_EQ(pourContainersInLayer(), 1);
            // Two idle seconds show that no late landing starts the flavour stage again after the
            // mixing is done.
            stepSeconds(2);
            EXPECT_EQ(mixing->getStage(), Stage::Done);
        }
    }
}

TEST_F(FruitMixingStepTest, JuiceAndTeaPourInTheirOwnWay) {
    // Juice: "milk.mp3" once at the pour, the bottle out along its own height.
    ASSERT_NE(open(12), nullptr);
    upToTheEggs();
    ASSERT_GT(dropItems({100, 101, 103}), 0);
    KRPourOutAccelerateSprite* bottle = mixing->getJuiceBottle();
    ASSERT_TRUE(stepUntil([&] { return bottle->isTouchEnabled(); }, 1));
    // The flag is true while the juice is still to be poured and must be false by the time the
    // whisk is there.
    EXPECT_TRUE(mixing->isJuicePending());
    tapNode(bottle);  // a touch pours without a tilt
    ASSERT_TRUE(stepUntil([&] { return mixing->getJuiceInBowl() != nullptr; }, 2));
    // That is (150.4, 216), a little left of and above the bowl's point at (160, 192).
    EXPECT_EQ(mixing->getJuiceInBowl()->getPosition(), engine::Point(0.47f * 320, 0.45f * 480));
    ASSERT_TRUE(stepUntil([&] { return mixing->getWhisk() != nullptr; }, 4));
    EXPECT_FALSE(mixing->isJuicePending());
    // 0.7 * 480 = 336: the bottle leaves sideways without changing height. The tea jug below ends
    // at a different height.
    EXPECT_FLOAT_EQ(bottle->getPositionY(), 0.7f * 480);

    // Tea: "shake_salt.mp3" at 0.5, 1.0 and 1.5 s after the pour began; the jug out towards
    // the height of the tea in the bowl.
    startOver();
    ASSERT_NE(open(14), nullptr);
    upToTheEggs();
    ASSERT_GT(dropItems({103, 101, 100}), 0);
    KRPourOutAccelerateSprite* jug = mixing->getTeaContainer();
    // A tea cake makes no juice bottle at all, so code that handles both kinds has to choose the
    // getter by cake type.
    EXPECT_EQ(mixing->getJuiceBottle(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return jug->isTouchEnabled(); }, 1));
    const int saltBefore = plays("shake_salt.mp3"), milkBefore = plays("milk.mp3");
    tapNode(jug);
    ASSERT_TRUE(stepUntil([&] { return mixing->getTeaInBowl() != nullptr; }, 2));
    // The tea's appearance in the bowl marks the start of the pour, and the three sounds are timed
    // from here.
    const double began = director().getTotalTime();
    std::vector<double> times;
    ASSERT_TRUE(stepUntil([&] { return mixing->getWhisk() != nullptr; }, 4));
    // Calls from before the pour are left out by their time; the 0.01 s margin keeps one made at
    // the very start from being lost to rounding.
    for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
        if (c.file == "shake_salt.mp3" && c.time >= began - 0.01) times.push_back(c.time - began);
    EXPECT_EQ(plays("shake_salt.mp3") - saltBefore, 3);
    EXPECT_EQ(plays("milk.mp3"), milkBefore);
    ASSERT_EQ(times.size(), 3u);
    // For i = 0, 1, 2 the sounds are due at 0.5, 1.0 and 1.5 s, each within two frames.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 0.5 * (i + 1), 2.0 / 60) << i;
    EXPECT_EQ(mixing->getTeaInBowl()->getPosition(), engine::Point(0.47f * 320, 0.44f * 480));
    EXPECT_FLOAT_EQ(jug->getPositionY(), 0.44f * 480);
    // The jug stops beyond the right edge by the full width of the tea picture, at the tea's own
    // height of 0.44 * 480 = 211.2.
    EXPECT_FLOAT_EQ(jug->getPositionX(), 320 + mixing->getTeaInBowl()->getContentSize().width);
}

TEST_F(FruitMixingStepTest, TheFruitRowsAndTheSugarStreamSitWhereTheFruitStepPutsThem) {
    ASSERT_NE(open(13), nullptr);
    ASSERT_TRUE(stepUntil([&] { return mixing->getFlourBag() && mixing->getFlourBag()->getTouchEnabled(); }, 2));
    dropOn(mixing->getFlourBag(), kBowl);
    ASSERT_TRUE(stepUntil([&] { return mixing->getMilkCarton() && mixing->getMilkCarton()->isTouchEnabled(); }, 5));
    ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getStage() == Stage::Sugar; }, 6));
    KRShakeAccelerateSprite* shaker = mixing->getSugarShaker();
    ASSERT_TRUE(stepUntil([&] { return shaker->isTouchEnabled(); }, 2));
    // A touch starts the sugar as shaking does, and the stream is looked for at once, without a
    // frame in between.
    tapNode(shaker);
    engine::Sprite* stream = findByPicture(shaker, "Uicommon/cl_bt_1.png");
    ASSERT_NE(stream, nullptr);
    const engine::Size s = shaker->getContentSize();
    // The stream is a child of the shaker, so its place is a share of the shaker's size and not a
    // point in the layer.
    EXPECT_EQ(stream->getPosition(), engine::Point(0.53f * s.width, 0.9f * s.height));
    ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::EggsAndCheese; }, 3));
    // The items may not exist yet when the stage changes, so the null check comes before the
    // question whether the cheese can be touched.
    ASSERT_TRUE(stepUntil([&] { return item(103) && item(103)->getTouchEnabled(); }, 3));
    // Both eggs and the cheese stand in one row at 0.73 * 480 = 350.4.
    for (int tag : {100, 101, 103}) EXPECT_FLOAT_EQ(item(tag)->getPositionY(), 0.73f * 480) << tag;
}

TEST_F(FruitMixingStepTest, NextLeadsToTheFruitMould) {
    ASSERT_NE(open(15), nullptr);
    upToTheEggs();
    // Asking for more than 0 stops the test when no container came, before the next line uses it.
    ASSERT_GT(dropItems({100, 101, 103}), 0);
    ASSERT_TRUE(stepUntil([&] { return flavourContainer()->isTouchEnabled(); }, 1));
    ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getWhisk() && mixing->getWhisk()->getTouchEnabled(); }, 6));
    // The phone is laid flat before stirring, so the whisk is worked by touch alone.
    input().tilt(0, 0, -1);
    stir();
    ASSERT_TRUE(pressNext(mixing, 1));
    EXPECT_NE(stepUntilRunning<FR_FillingMoldScene>(2), nullptr);
}

}  // namespace
