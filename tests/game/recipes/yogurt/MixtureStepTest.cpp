// The mixing step: either powder first, the other untouchable while a packet pours, the stick
// only after both, the stirring zone's clamp, the count of the swirl's loops, the tips, and
// the strawberry juice before the powders.
#include "YogurtPlay.h"

#include "foundation/GameSharedService.h"

#include <string>
#include <vector>

namespace {

using Stage = MakeMixtureScene::Stage;

// The tests drive the step through its stages with these helpers. The taste is set before the step
// is built, since with the strawberry taste the step begins with the juice instead of the choice
// of a powder.
class MixtureStepTest : public recipes_test::YogurtPlayTest {
protected:
    MakeMixtureScene* open(int taste = 0) {
        GameSharedService::getGameInstance()->yogurtTaste = taste;
        return openStep<MakeMixtureScene>(7);
    }
    // The step comes to this stage more than once: before the first powder, again between the two,
    // and with the strawberry taste only after the juice has been poured.
    bool choosing(MakeMixtureScene* mixing, double seconds = 1) {
        return stepUntil([&] { return mixing->getStage() == Stage::ChoosingItem; }, seconds);
    }
    // Both powders poured, the stick waiting.
    void pourBoth(MakeMixtureScene* mixing) {
        // True pours the starter and false the milk powder. These helpers stop at their own failed
        // ASSERT without ending the test, so each call is wrapped, and callers wrap pourBoth() in
        // the same way.
        ASSERT_NO_FATAL_FAILURE(pourPowder(mixing, true));
        ASSERT_NO_FATAL_FAILURE(pourPowder(mixing, false));
        ASSERT_EQ(mixing->getStage(), Stage::Stirring);
    }
    // A later play overwrites an earlier one, so the result is the id of the newest play of this
    // file, or 0 if it was never played.
    unsigned lastPlayed(const std::string& file) {
        unsigned id = 0;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
            if (c.file == file) id = c.id;
        return id;
    }
    engine::Point potWorld(MakeMixtureScene* mixing) { return world(mixing, mixing->getPotSprite()->getPosition()); }
};

// The zone is not centred on the pot's position: from (100, 100) it reaches 32 to the left, 44 to
// the right, 13 down and 12 up. Its far edges are 68 + 76 = 144 and 87 + 25 = 112.
TEST_F(MixtureStepTest, TheStirringZoneHoldsTheStickOnItsNearestEdge) {
    // A pot of 200 x 100 at (100, 100): the zone runs from (68, 87) over 76 x 25.
    const engine::Rect zone = MakeMixtureScene::stirZone({100, 100}, {200, 100});
    EXPECT_FLOAT_EQ(zone.origin.x, 68);
    EXPECT_FLOAT_EQ(zone.origin.y, 87);
    EXPECT_FLOAT_EQ(zone.size.width, 76);
    EXPECT_FLOAT_EQ(zone.size.height, 25);
    struct Case {
        engine::Point in;
        engine::Point out;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}},  // inside
        {{68, 87}, {68, 87}},      // the corner, edges included
        {{144, 112}, {144, 112}},  // the far corner
        {{0, 100}, {68, 100}},     // left
        {{300, 100}, {144, 100}},  // right
        {{100, -50}, {100, 87}},   // below
        {{100, 400}, {100, 112}},  // above
        {{-10, 500}, {68, 112}},   // beyond a corner
    };
    // Each axis is held by itself. For (-10, 500) the x rises to 68 and the y drops to 112, which
    // gives the nearest corner, while a point on an edge stays as it is.
    for (const Case& c : cases) {
        const engine::Point got = MakeMixtureScene::clampToZone(c.in, zone);
        EXPECT_FLOAT_EQ(got.x, c.out.x) << c.in.x << ", " << c.in.y;
        EXPECT_FLOAT_EQ(got.y, c.out.y) << c.in.x << ", " << c.in.y;
    }
}

// Both orders run through the same checks on a new step each, so the roles of first and second
// item are picked by the loop's flag.
TEST_F(MixtureStepTest, EitherPowderMayGoFirstAndTheStickComesOnlyAfterBoth) {
    for (const bool starterFirst : {true, false}) {
        SCOPED_TRACE(starterFirst ? "the starter first" : "the milk powder first");
        startOver();
        auto* mixing = open();
        ASSERT_NE(mixing, nullptr);
        ASSERT_TRUE(choosing(mixing));
        EXPECT_TRUE(tipReads(mixing->getTipBubble(), "tilt_yogurtOrmilk"));
        KRTouchableSprite* first = starterFirst ? mixing->getStarterItem() : mixing->getMilkPowderItem();
        KRTouchableSprite* second = starterFirst ? mixing->getMilkPowderItem() : mixing->getStarterItem();
        tapNode(first);
        // The item is gone at once, a larger packet over the pot instead, the other item inert.
        KRPourOutAccelerateSprite* packet = starterFirst ? mixing->getStarterPour() : mixing->getMilkPowderPour();
        ASSERT_NE(packet, nullptr);
        // The getter is asked again instead of using the pointer from before the tap, because the
        // tapped item has been removed.
        EXPECT_EQ(starterFirst ? mixing->getStarterItem() : mixing->getMilkPowderItem(), nullptr);
        EXPECT_FLOAT_EQ(packet->getScale(), 0.7f);
        EXPECT_EQ(packet->getPosition(), engine::Point(0.55f * kW, 0.65f * kH));
        EXPECT_TRUE(tipReads(mixing->getTipBubble(), starterFirst ? "tilt_yogurt" : "tilt_milkPower"));
        // The second item must sleep from the tap until the packet has left. Otherwise a second
        // packet could be opened while the first is still in use.
        EXPECT_FALSE(second->getTouchEnabled());
        tapNode(second);
        EXPECT_EQ(mixing->getStage(), Stage::PacketArmed) << "the other item takes no touch";

        tapNode(packet);  // a touch tips it as a tilt would
        ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::PacketPouring; }, 2));
        ASSERT_NE(mixing->getPowderStream(), nullptr);
        EXPECT_TRUE(shows(mixing->getPowderStream(), starterFirst ? "tjyl_rsj_2.png" : "tjyl_tznn_2.png"));
        EXPECT_FALSE(second->getTouchEnabled());
        ASSERT_TRUE(choosing(mixing, 3));
        EXPECT_TRUE(second->getTouchEnabled()) << "the other item wakes when the packet has left";
        EXPECT_EQ(mixing->getStirStick(), nullptr);
        // The sound is repeated during the pour, so the newest play is the one that could still be
        // running.
        EXPECT_FALSE(sound().isEffectPlaying(lastPlayed("shake_salt.mp3"))) << "the powder's sound ends with its stream";
        // Silence at this moment is not enough, as the repeat could start the sound again later.
        // The count must therefore stay the same for another second.
        const int shakes = plays("shake_salt.mp3");
        stepSeconds(1);
        EXPECT_EQ(plays("shake_salt.mp3"), shakes) << "and repeats no more";

        // The negated flag pours whichever powder was not chosen first.
        ASSERT_NO_FATAL_FAILURE(pourPowder(mixing, !starterFirst));
        ASSERT_EQ(mixing->getStage(), Stage::Stirring);
        ASSERT_NE(mixing->getStirStick(), nullptr);
        stepSeconds(0.3);
        EXPECT_TRUE(tipReads(mixing->getTipBubble(), "move_stir_stick"));
        EXPECT_GE(plays("shake_salt.mp3"), 2);
    }
}

TEST_F(MixtureStepTest, TheStickDraggedOutsideThePotStaysOnTheZonesEdge) {
    auto* mixing = open();
    ASSERT_NE(mixing, nullptr);
    ASSERT_NO_FATAL_FAILURE(pourBoth(mixing));
    KRTouchableSprite* stick = mixing->getStirStick();
    // The zone is built from the pot's position and compared directly with the stick's, so both
    // positions have to be in the same coordinates.
    const engine::Rect zone = MakeMixtureScene::stirZone(mixing->getPotSprite()->getPosition(),
                                                         mixing->getPotSprite()->getContentSize());
    grab(stick);
    // The finger goes to the design's upper right corner, beyond the zone on both axes, so the
    // stick must stop at the zone's far corner.
    moveFingerTo({kW, kH}, 4);
    EXPECT_FLOAT_EQ(stick->getPositionX(), zone.getMaxX());
    EXPECT_FLOAT_EQ(stick->getPositionY(), zone.getMaxY());
    EXPECT_EQ(mixing->getStirCount(), 0) << "a move put back on the edge does not stir";
    // The finger is still far outside the zone, yet this move stirs. The stick follows the
    // distance the finger moves and not its place, so 5 left and down from the far corner is
    // inside.
    moveFingerTo(finger + engine::Point(-5, -5), 1);
    // The count rises only when a frame has run after the stirring move.
    step();
    EXPECT_EQ(mixing->getStirCount(), 1) << "the next move, from the edge, stirs";
    EXPECT_FALSE(mixing->getTipBubble()->isVisible()) << "the tip vanishes at the first stirring move";
    release();
}

TEST_F(MixtureStepTest, StirringCountsEachLoopOfTheSwirlAndShowsNextOnTheFourth) {
    auto* mixing = open();
    ASSERT_NE(mixing, nullptr);
    ASSERT_NO_FATAL_FAILURE(pourBoth(mixing));
    grab(mixing->getStirStick());
    moveFingerTo(potWorld(mixing), 4);
    const double started = director().getTotalTime();
    step();
    ASSERT_EQ(mixing->getStirCount(), 1) << "the first stirring move counts in its frame";
    EXPECT_EQ(plays("mix.mp3"), 1);
    std::vector<double> counts = {0};
    // The time limit ends the loop if the swirl stops counting, and the check of the size after it
    // then reports the failure.
    while (counts.size() < 4 && director().getTotalTime() - started < 3) {
        const int before = mixing->getStirCount();
        // The stick is kept moving around the pot's middle, well inside the zone, so that no move
        // is put back on the edge.
        wiggle(potWorld(mixing), 1);
        step();
        if (mixing->getStirCount() > before) counts.push_back(director().getTotalTime() - started);
        // Next must stay hidden up to and including the third count.
        if (counts.size() < 4) EXPECT_FALSE(nextShown(mixing));
    }
    ASSERT_EQ(counts.size(), 4u);
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i], 0.6 * static_cast<double>(i), 0.05);
    EXPECT_TRUE(nextShown(mixing));

    // Lifted: the swirl and the sound stop; touched again, the count goes on at once.
    release();
    EXPECT_EQ(mixing->getMilkSprite()->numberOfRunningActions(), 0u);
    for (unsigned id : sound().activeEffects()) EXPECT_NE(sound().effectFile(id), "mix.mp3");
    // A second is longer than one loop of 0.6 s, so a swirl that went on after the release would
    // have raised the count.
    stepSeconds(1);
    EXPECT_EQ(mixing->getStirCount(), 4);
    grab(mixing->getStirStick());
    wiggle(finger, 1);
    step();
    // The first stirring move after a new grab starts a new loop and counts at once, from 4 to 5,
    // and also starts the sound for the second time.
    EXPECT_EQ(mixing->getStirCount(), 5);
    EXPECT_EQ(plays("mix.mp3"), 2);
    release();
    EXPECT_TRUE(nextShown(mixing)) << "Next stays once shown";
    ASSERT_TRUE(pressNext(mixing, 1));
    EXPECT_NE(stepUntilRunning<MakeYogurtMaterialScene>(2), nullptr);
}

TEST_F(MixtureStepTest, TheStrawberryJuiceTurnsTheMilkPinkBeforeThePowders) {
    auto* mixing = open(1);
    ASSERT_NE(mixing, nullptr);
    EXPECT_EQ(mixing->getStage(), Stage::JuiceArriving);
    // The powders are not there yet, so the juice cannot be skipped.
    EXPECT_EQ(mixing->getStarterItem(), nullptr);
    EXPECT_TRUE(tipReads(mixing->getTipBubble(), "tilt_strawberryJuice"));
    KRPourOutAccelerateSprite* carton = mixing->getJuiceCarton();
    ASSERT_NE(carton, nullptr);
    ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == Stage::JuiceArmed; }, 1));
    ASSERT_TRUE(tiltLeftUntil([&] { return mixing->getStage() == Stage::JuicePouring; }, 3));
    // The device is levelled as soon as the juice pours, so that the tilt does not carry over into
    // the powders.
    input().tilt(0, 0, -1);
    EXPECT_EQ(plays("pour_water.mp3"), 1);
    ASSERT_TRUE(choosing(mixing, 4));
    EXPECT_EQ(mixing->getJuiceCarton(), nullptr);
    // The plain and the pink milk are two sprites. After the juice the first is fully transparent
    // and the second fully opaque, and the later stirring runs on the pink one.
    EXPECT_EQ(mixing->getMilkSprite()->getOpacity(), 0);
    EXPECT_EQ(mixing->getStrawberryMilkSprite()->getOpacity(), 255);
    stepSeconds(0.3);
    EXPECT_TRUE(tipReads(mixing->getTipBubble(), "tilt_yogurtOrmilk"));

    ASSERT_NO_FATAL_FAILURE(pourBoth(mixing));
    // The pink milk swirls, and each loop counts at its end.
    grab(mixing->getStirStick());
    moveFingerTo(potWorld(mixing), 4);
    // The swirl is already running here but nothing has been counted, unlike the plain milk, which
    // counts in the first frame. The first count must come within the next second.
    EXPECT_EQ(mixing->getStirCount(), 0);
    EXPECT_GT(mixing->getStrawberryMilkSprite()->numberOfRunningActions(), 0u);
    ASSERT_TRUE(stepUntil([&] { return mixing->getStirCount() == 1; }, 1));
    // The release comes shortly after the counted loop's end, not in the same frame, and must
    // still leave no action running on the pink milk.
    stepSeconds(0.05);
    release();
    EXPECT_EQ(mixing->getStrawberryMilkSprite()->numberOfRunningActions(), 0u);
}

}  // namespace
