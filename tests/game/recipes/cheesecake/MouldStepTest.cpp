// The mould-filling steps of the cheesecake, fruit and ice-cream lines: the bowl inert while
// it slides in, the pour by touch or tilt, the stream and the batter's rise relative to its
// own picture, Next only after the bowl has left, and where Next leads.
#include "../common/StepPlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBBgLayer.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/cheesecake/CK_BakeCakeScene.h"
#include "recipes/cheesecake/CK_FillingMoldScene.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"
#include "recipes/icecreamcake/IC_BakedCakeScene.h"
#include "recipes/icecreamcake/IC_FillingMoldScene.h"

#include <cmath>
#include <functional>
#include <string>

using Stage = MouldFillingStep::Stage;
using testing_support::findByPicture;

namespace {

// One row holds everything that differs between the recipe lines, so a single test body can run
// them all. Positions are fractions of the 320 by 480 screen.
struct Line {
    const char* name;
    int cakeType;
    // A function, not a scene, so that the scene is built only when its row is opened, after the
    // cake type has been set.
    std::function<engine::Scene*()> scene;
    const char* background;
    const char* batter;
    const char* bowlAtPour;  // the bowl's picture while it pours
    // For the cheesecake, 0.43 and 0.485 put the stream at 137.6, 232.8.
    engine::Point stream;
    // A share of the batter picture's own height, not of the screen: at 0.105 a picture 100 high
    // would rise by 10.5.
    float rise;
    const char* nextPicture;
    // Whether the scene Next leads to is the right one.
    std::function<bool(engine::Node*)> leadsTo;
};

bool isOven(engine::Node* root) { return testing_support::findNode<CK_BakeCakeScene>(root) != nullptr; }
bool isIceCreamOven(engine::Node* root) { return testing_support::findNode<IC_BakedCakeScene>(root) != nullptr; }

// The cheesecake must stay first, since the tilt test opens row 0. The ice-cream row shares its
// batter, bowl and stream position but has its own background, rise, Next picture and oven.
const Line kLines[] = {
    {"cheesecake", 1, &CK_FillingMoldScene::scene, "Uicommon/bj_bj_1.jpg", "CheeseCake/mj_mj3.png",
     "CheeseCake/mj_mj5.png", {0.43f, 0.485f}, 0.105f, "Uicommon/ui_button_next.png", &isOven},
    {"matcha", 14, &FR_FillingMoldScene::scene, "Uicommon/bj_bj_1.jpg", "CheeseCake/yl_lcz_10.png",
     "CheeseCake/qd_qd_3.png", {0.48f, 0.505f}, 0.09f, "Uicommon/ui_button_next.png", &isOven},
    {"ice-cream", 8, &IC_FillingMoldScene::scene, "Uicommon/bj_bj_3.jpg", "CheeseCake/mj_mj3.png",
     "CheeseCake/mj_mj5.png", {0.43f, 0.485f}, 0.111f, "IceCreamCake/ui_botton_an.png", &isIceCreamOven},
};

class MouldStepTest : public recipes_test::StepPlayTest {
protected:
    // The cake type goes in before the scene is created, because a step may choose its pictures
    // from it. The result is null if no mould step is running, so check it before use.
    MouldFillingStep* open(const Line& line) {
        GameSharedService::getGameInstance()->cakeType = line.cakeType;
        runScene(line.scene());
        return running<MouldFillingStep>();
    }
    // Compares texture identity, relying on the cache to hand back the same texture for the same
    // path. A missing sprite or texture counts as not showing the picture.
    static bool shows(engine::Sprite* sprite, const char* picture) {
        return sprite && sprite->getTexture() &&
               sprite->getTexture() == engine::TextureCache::instance().addImage(picture);
    }
};

TEST_F(MouldStepTest, EachLinePoursByTouchOnTheTimelineAndLeadsToItsOven) {
    for (const Line& line : kLines) {
        SCOPED_TRACE(line.name);
        startOver();
        setPlayer(100, 1);
        // Only the difference is checked below, so calls made before this row opened its scene do
        // not count.
        const int adsBefore = bridgeCalls("showAD");
        MouldFillingStep* mould = open(line);
        ASSERT_NE(mould, nullptr);
        EXPECT_NE(findByPicture(runningScene(), line.background), nullptr);
        EXPECT_EQ(mould->getTopToolBar()->getZOrder(), 5);
        EXPECT_FALSE(mould->getTopToolBar()->getNextItem()->isVisible());
        EXPECT_EQ(bridgeCalls("showAD") - adsBefore, 2);  // init and entering

        // Sliding in: neither a tilt nor a touch does anything.
        KRPourOutAccelerateSprite* bowl = mould->getBowlSprite();
        step(5);
        EXPECT_EQ(mould->getStage(), Stage::Entering);
        EXPECT_FALSE(bowl->isTouchEnabled());
        EXPECT_FALSE(bowl->getAccelerometerStatu());
        tapNode(bowl);
        input().tilt(-0.5, 0, -0.8);
        // One check covers both attempts above: had the touch or the tilt been accepted, the bowl
        // would have begun to turn.
        EXPECT_EQ(bowl->getRotation(), 0);
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == Stage::Waiting; }, 1));
        EXPECT_EQ(bowl->getPosition(), engine::Point(0.65f * 320, 0.7f * 480));
        EXPECT_NE(mould->getTipBubble(), nullptr);

        // A touch alone: the bowl turns itself to -60 degrees in 0.6 s, then pours.
        tapNode(bowl);
        // Zero point of the timeline: the times noted below add up the waits from here (0.3 + 2.0
        // = 2.3, then 2.55, 3.1 and 3.2). Another step in between would shift every later check.
        ASSERT_TRUE(stepUntil([&] { return mould->getStage() == Stage::Pouring; }, 1));
        EXPECT_EQ(bowl->getRotation(), -60);
        EXPECT_TRUE(shows(bowl, line.bowlAtPour));
        engine::Sprite* batter = mould->getBatterSprite();
        EXPECT_TRUE(shows(batter, line.batter));
        ASSERT_NE(mould->getStreamSprite(), nullptr);
        EXPECT_TRUE(mould->getStreamSprite()->isVisible());
        EXPECT_EQ(mould->getStreamSprite()->getPosition(), engine::Point(line.stream.x * 320, line.stream.y * 480));
        // Taken before the batter moves, as the rise is measured from this height.
        const float startY = batter->getPositionY();
        const float height = batter->getContentSize().height;

        stepSeconds(0.3);
        EXPECT_EQ(batter->getOpacity(), 255);
        stepSeconds(2.0);  // 2.3 s: risen by its share of its own height
        EXPECT_NEAR(batter->getPositionY() - startY, line.rise * height, 0.01);
        EXPECT_NE(mould->getStreamSprite(), nullptr);
        stepSeconds(0.25);  // 2.55 s: the stream has gone, the bowl turns back
        EXPECT_EQ(mould->getStreamSprite(), nullptr);
        EXPECT_EQ(mould->getStage(), Stage::Leaving);
        stepSeconds(0.55);  // 3.1 s: the bowl still on its way out, no Next yet
        // Together with the check 0.1 s later this brackets the moment Next appears, between 3.1
        // and 3.2 s.
        EXPECT_EQ(mould->getNextItem(), nullptr);
        stepSeconds(0.1);  // 3.2 s
        ASSERT_NE(mould->getNextItem(), nullptr);
        EXPECT_EQ(mould->getBowlSprite(), nullptr);
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(mould->getNextItem()->getNormalImage()), line.nextPicture));
        EXPECT_NEAR(mould->getNextItem()->convertToWorldSpace(engine::Point()).x +
                        mould->getNextItem()->getContentSize().width / 2,
                    line.nextPicture[0] == 'I' ? 0.8f * 320 : 0.82f * 320, 0.5);
        EXPECT_FALSE(mould->getTopToolBar()->getNextItem()->isVisible());

        ASSERT_TRUE(pressNext(mould));
        // The transition must be over before the tree is searched, so that the oven is found in
        // the scene that has settled.
        ASSERT_TRUE(stepUntil([&] { return !inTransition() && line.leadsTo(runningScene()); }, 1.5));
    }
}

TEST_F(MouldStepTest, TiltingLeftPoursOnceTheBowlHasArrived) {
    MouldFillingStep* mould = open(kLines[0]);
    // Tilting is ignored while the bowl slides in, so the wait comes first.
    ASSERT_TRUE(stepUntil([&] { return mould->getStage() == Stage::Waiting; }, 1));
    ASSERT_TRUE(tiltLeftUntil([&] { return mould->getStage() == Stage::Pouring; }, 2));
    // By tilt the pour starts at -58 degrees, not at the -60 of a touch, and the accelerometer is
    // already off by then.
    EXPECT_EQ(mould->getBowlSprite()->getRotation(), -58);
    EXPECT_FALSE(mould->getBowlSprite()->getAccelerometerStatu());
    // Next appears about 3.2 s after pouring begins, which fits within the 4 given here.
    ASSERT_TRUE(pressNext(mould, 4));
}

TEST_F(MouldStepTest, FruitPicturesFollowTheCakeType) {
    struct Row {
        int cakeType;
        const char* fruit;
    };
    // Each type selects one stem for three pictures: 14 gives CheeseCake/yl_lcz with _10 for the
    // batter, _13 for the stream and _11 on the bowl. The qd_qd_4 picture is common to all four.
    for (const Row& row : {Row{12, "cmz"}, Row{13, "jzz"}, Row{14, "lcz"}, Row{15, "mggz"}}) {
        SCOPED_TRACE(row.cakeType);
        startOver();
        GameSharedService::getGameInstance()->cakeType = row.cakeType;
        runScene(FR_FillingMoldScene::scene());
        auto* mould = running<FR_FillingMoldScene>();
        ASSERT_NE(mould, nullptr);
        EXPECT_EQ(mould->getCakeType(), row.cakeType);
        const std::string stem = std::string("CheeseCake/yl_") + row.fruit;
        EXPECT_TRUE(shows(mould->getBatterSprite(), (stem + "_10.png").c_str()));
        // The stream sprite already exists before any pouring, so its presence alone does not mean
        // that the bowl pours.
        EXPECT_TRUE(shows(mould->getStreamSprite(), (stem + "_13.png").c_str()));
        KRPourOutAccelerateSprite* bowl = mould->getBowlSprite();
        EXPECT_NE(findByPicture(bowl, stem + "_11.png"), nullptr);
        EXPECT_NE(findByPicture(bowl, "CheeseCake/qd_qd_4.png"), nullptr);
    }
}

}  // namespace
