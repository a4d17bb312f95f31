// The fruit juicer: its layers and pictures per fruit, the switch working once, the sounds
// and their stops, the juice rising in the clipped glass, and Next 6.5 s after the press.
#include "../common/StepPlay.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/fruitcake/BeverageContainerSprite.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

#include <string>
#include <vector>

namespace {

using testing_support::findByPicture;

// Plays the juicer step with tapped items and stepped time, then reads the results from the
// scene's getters and from the log of played sounds. Each test begins with open, which chooses the
// fruit through the shared cakeType and builds the scene. One tap on the switch starts the run:
// machine and pouring sounds, a masked glass whose juice rises, and finally Next. Later checks
// measure time from that tap, so the order of tap, steps and checks matters.
class JuicerStepTest : public recipes_test::StepPlayTest {
protected:
    FR_MakeStrawberryJuicerScene* open(int cakeType) {
        setPlayer(100, 15);
        // Must come before the scene is built, since the fruit, pulp and stream pictures are
        // already checked against this value right after opening, before anything is pressed.
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(FR_MakeStrawberryJuicerScene::scene());
        return running<FR_MakeStrawberryJuicerScene>();
    }
    // Looks at effects still sounding at this moment, matching each active id back to its file.
    // playTimes tells when a sound was started, so the two together show both that repeats ended
    // and that nothing is left running.
    bool playing(const std::string& file) {
        for (unsigned id : sound().activeEffects())
            if (sound().effectFile(id) == file) return true;
        return false;
    }
    // A Next item that does not exist counts as not shown, so this can be polled without a null
    // check.
    bool nextShown(FR_MakeStrawberryJuicerScene* juicer) {
        return juicer->getNextItem() && juicer->getNextItem()->isVisible();
    }
};

TEST_F(JuicerStepTest, TheSceneHoldsItsLayersTheBarAndAHiddenNext) {
    FR_MakeStrawberryJuicerScene* juicer = open(12);
    ASSERT_NE(juicer, nullptr);
    engine::Scene* scene = runningScene();
    EXPECT_EQ(juicer->getParent(), scene);
    // The three layers are siblings of the step layer under the scene, not its children, so parent
    // and arrival order are compared for each.
    for (engine::Layer* layer : {juicer->getMainLayer(), juicer->getButtonLayer(), juicer->getAdLayer()}) {
        EXPECT_EQ(layer->getParent(), scene);
        // Added before the step layer, as the factory builds them.
        EXPECT_LT(layer->getOrderOfArrival(), juicer->getOrderOfArrival());
    }
    ASSERT_NE(juicer->getTopToolBar(), nullptr);
    EXPECT_EQ(juicer->getTopToolBar()->getZOrder(), 5);
    EXPECT_FALSE(juicer->getTopToolBar()->getNextItem()->isVisible());
    ASSERT_NE(juicer->getNextItem(), nullptr);
    EXPECT_FALSE(juicer->getNextItem()->isVisible());
    EXPECT_EQ(juicer->getTipBubble(), nullptr);
    EXPECT_EQ(juicer->getJuicerSprite()->getPosition(), engine::Point(160, 240));
    EXPECT_EQ(juicer->getJuicerSprite()->getParent(), juicer->getMainLayer());
    EXPECT_EQ(bridgeCalls("showInmobi"), 2);  // init and entering
}

TEST_F(JuicerStepTest, EachFruitShowsItsOwnPictures) {
    struct Case {
        int cakeType;
        const char* fruit;
        const char* pulp;
        const char* stream;
        const char* juice;
    };
    const Case cases[] = {
        {12, "CheeseCake/make_cm_1.png", "CheeseCake/make_cm_2.png", "CheeseCake/make_cmz_1.png",
         "CheeseCake/make_cmz_4.png"},
        {13, "CheeseCake/make_jz_1.png", "CheeseCake/make_jz_2.png", "CheeseCake/make_jzz_1.png",
         "CheeseCake/make_jzz_4.png"},
        {15, "CheeseCake/make_mgg_1.png", "CheeseCake/make_mgg_2.png", "CheeseCake/make_mggz_1.png",
         "CheeseCake/make_mggz_4.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cakeType);
        // Begins afresh for each fruit, so that the previous fruit's pressed switch and filled
        // glass cannot satisfy the next case.
        startOver();
        FR_MakeStrawberryJuicerScene* juicer = open(c.cakeType);
        ASSERT_NE(juicer, nullptr);
        EXPECT_EQ(juicer->getJuiceCakeType(), c.cakeType);
        // Comparing the node found by picture with the getter's sprite checks two things at once:
        // the picture belongs to this fruit, and the getter returns the very node that shows it.
        EXPECT_EQ(findByPicture(juicer->getJuicerSprite(), c.fruit), juicer->getFruitSprite());
        EXPECT_EQ(findByPicture(juicer->getJuicerSprite(), c.pulp), juicer->getPulpSprite());
        EXPECT_EQ(findByPicture(juicer->getJuicerSprite(), c.stream), juicer->getJuiceStream());
        EXPECT_EQ(juicer->getPulpSprite()->getOpacity(), 0);
        EXPECT_EQ(juicer->getJuiceStream()->getOpacity(), 0);
        // The glass gets its juice through the press, so the fourth picture can be looked up only
        // from here on.
        tapNode(juicer->getSwitchItem());
        step();
        ASSERT_NE(juicer->getJuiceGlass()->getFirstLiquid(), nullptr);
        EXPECT_EQ(findByPicture(juicer->getJuiceGlass(), c.juice), juicer->getJuiceGlass()->getFirstLiquid());
    }
}

TEST_F(JuicerStepTest, TheSwitchRunsTheJuicerOnceAndNextComesAtSixAndAHalfSeconds) {
    FR_MakeStrawberryJuicerScene* juicer = open(12);
    ASSERT_NE(juicer, nullptr);
    // An idle second without a press shows that the machine does not start by itself.
    stepSeconds(1);
    EXPECT_TRUE(playTimes("icemaker.mp3", 0).empty());

    tapNode(juicer->getSwitchItem());
    const std::vector<double> first = playTimes("icemaker.mp3", 0);
    ASSERT_EQ(first.size(), 1u);
    // The moment of the first machine sound is the zero point for the times below; playTimes
    // counts from it and includes the sound at that moment.
    const double press = first[0];
    EXPECT_FALSE(juicer->getSwitchItem()->isEnabled());
    EXPECT_TRUE(juicer->getSwitchItem()->isSelected());
    step();
    tapNode(juicer->getSwitchItem());  // a second press does nothing
    EXPECT_EQ(playTimes("icemaker.mp3", press).size(), 1u);
    EXPECT_EQ(playTimes("pour_water.mp3", press).size(), 1u);

    // With the frame already stepped this is about 5.87 s after the press, just short of the 6 s
    // at which the machine stops.
    stepSeconds(5.85);  // a frame has passed since the press
    EXPECT_FALSE(nextShown(juicer));
    EXPECT_TRUE(juicer->getPulpSprite()->isVisible());
    // Waiting at most 0.3 s bounds the stop at about 6.2 s. The switch then springs back but stays
    // disabled, so the juicer cannot be run twice.
    ASSERT_TRUE(stepUntil([&] { return !juicer->getPulpSprite()->isVisible(); }, 0.3)) << "the pulp never went";
    EXPECT_FALSE(juicer->getSwitchItem()->isSelected());
    EXPECT_FALSE(juicer->getSwitchItem()->isEnabled());
    EXPECT_FALSE(nextShown(juicer));
    // Next must still be hidden when the pulp goes and must follow within 0.6 s, which leaves room
    // for the 6.5 s mark.
    ASSERT_TRUE(stepUntil([&] { return nextShown(juicer); }, 0.6));

    // The machine at 0, 2 and 4 s, the pouring at 0 and 4 s; nothing after 6 s.
    auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        if (got.size() != want.size()) return false;
        // Times may differ by two frames of 1/60 s, about 0.033 s: a sound at 2.03 s matches 2,
        // one at 2.04 s does not.
        for (std::size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[i]) > 2.0 / 60) return false;
        return true;
    };
    // Runs well past Next, so a repeat that outlived the stop would show up in the lists below.
    stepSeconds(5);
    std::vector<double> machine = playTimes("icemaker.mp3", press);
    // The repeat and the stop fall due at the same moment, so either may come first. A fourth
    // start is dropped only if it lies within two frames of 6 s; any other extra start still
    // fails.
    if (machine.size() == 4 && std::abs(machine[3] - 6) < 2.0 / 60) machine.pop_back();  // the repeat due at 6 s
    EXPECT_TRUE(near(machine, {0, 2, 4}));
    EXPECT_TRUE(near(playTimes("pour_water.mp3", press), {0, 4}));
    EXPECT_FALSE(playing("icemaker.mp3"));
    EXPECT_FALSE(playing("pour_water.mp3"));
}

TEST_F(JuicerStepTest, TheJuiceRisesInsideTheMaskFromBelowToFourTenthsOfItsHeight) {
    FR_MakeStrawberryJuicerScene* juicer = open(13);
    ASSERT_NE(juicer, nullptr);
    BeverageContainerSprite* glass = juicer->getJuiceGlass();
    EXPECT_EQ(glass->getClippingNode(), nullptr);  // the mask comes with the press
    EXPECT_FALSE(glass->getContainerSprite()->isVisible());
    tapNode(juicer->getSwitchItem());
    ASSERT_NE(glass->getClippingNode(), nullptr);
    EXPECT_EQ(findByPicture(glass->getClippingNode()->getStencil(), "CheeseCake/make_mask.png"),
              glass->getStencilSprite());
    engine::Sprite* juice = glass->getFirstLiquid();
    const float height = juice->getContentSize().height;
    EXPECT_EQ(glass->getContentSize().height, height);
    EXPECT_FLOAT_EQ(glass->fillHeight, 0.4f * height);
    EXPECT_EQ(juice->getPositionY(), -56);
    // One point a tick: 0.4 x height + 56 ticks of 0.04 s.
    const double fill = (0.4 * height + 56) * 0.04;
    // Stops 0.2 s, or five ticks, early to see the juice still below its level; the 0.4 s after it
    // ends as far beyond the computed time, where the juice must rest exactly at the level.
    stepSeconds(fill - 0.2);
    EXPECT_LT(juice->getPositionY(), 0.4f * height);
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(juice->getPositionY(), 0.4f * height);
    EXPECT_EQ(glass->getRise(), 0);
}

TEST_F(JuicerStepTest, NextLeadsToTheFruitMixingStep) {
    FR_MakeStrawberryJuicerScene* juicer = open(15);
    ASSERT_NE(juicer, nullptr);
    tapNode(juicer->getSwitchItem());
    // Seven seconds of waiting cover the 6.5 s before Next appears.
    ASSERT_TRUE(pressNext(juicer, 7));
    EXPECT_EQ(playTimes("sub_button.wav", 0).size(), 1u);
    EXPECT_NE(stepUntilRunning<FR_ChargingHandleScene>(2), nullptr);
}

TEST_F(JuicerStepTest, LeavingMidRunStopsItsRepeatedSounds) {
    FR_MakeStrawberryJuicerScene* juicer = open(12);
    ASSERT_NE(juicer, nullptr);
    tapNode(juicer->getSwitchItem());
    stepSeconds(1);
    // Leaves one second into the run, before the repeat due at 2 s. The five seconds after it pass
    // both the 2 s and 4 s marks, so a timer that survived the scene would raise the count above
    // one.
    director().replaceScene(engine::Scene::create());
    stepSeconds(5);
    EXPECT_EQ(playTimes("icemaker.mp3", 0).size(), 1u);
    EXPECT_FALSE(playing("icemaker.mp3"));
    EXPECT_FALSE(playing("pour_water.mp3"));
}

}  // namespace
