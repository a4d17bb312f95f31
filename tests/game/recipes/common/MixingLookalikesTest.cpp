// The mixing steps that share the cheesecake's flow, side by side: each keeps its own flour
// row, pouring carton, sugar stream, egg row and cheese start, its own ad anchoring, and its
// own Next look; everything else plays the same.
#include "MixingPlay.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "foundation/QBUtilities.h"
#include "recipes/cheesecake/CK_ChargingHandleScene.h"
#include "recipes/cupcake/CUPC_ChargingHandleScene.h"
#include "recipes/icecreamcake/IC_ChargingHandleScene.h"

#include <vector>

using testing_support::findByPicture;

namespace {

struct Line {
    const char* name;
    engine::Scene* (*scene)();
    float flourY;
    engine::Point milkPour;
    engine::Point sugarStream;  // fractions of the shaker
    float eggRowY;
    float cheeseStartX;  // times w, plus the cheese's width
};

const Line kLines[] = {
    {"cheesecake", &CK_ChargingHandleScene::scene, 0.8f, {0.35f, 0.55f}, {0.53f, 0.91f}, 0.75f, 1.8f},
    {"cupcake", &CUPC_ChargingHandleScene::scene, 0.8f, {0.37f, 0.53f}, {0.53f, 0.91f}, 0.74f, 1.75f},
    {"ice-cream cake", &IC_ChargingHandleScene::scene, 0.77f, {0.35f, 0.55f}, {0.5f, 0.9f}, 0.735f, 1.8f},
};

class MixingLookalikesTest : public recipes_test::MixingPlayTest {
protected:
    CK_ChargingHandleScene* open(const Line& line, engine::Size frame = {320, 480}) {
        startOver();
        setFrameSize(frame.width, frame.height);
        setPlayer(100, 3);
        runScene(line.scene());
        return running<CK_ChargingHandleScene>();
    }
};

TEST_F(MixingLookalikesTest, EachLineKeepsItsOwnPositions) {
    for (const Line& line : kLines) {
        SCOPED_TRACE(line.name);
        CK_ChargingHandleScene* mixing = open(line);
        ASSERT_NE(mixing, nullptr);
        ASSERT_NE(toolWhenReady(mixing, CK_ChargingHandleScene::kFlourBagTag, 2), nullptr);
        EXPECT_EQ(mixing->getFlourBag()->getPosition(), engine::Point(160, line.flourY * 480));

        ASSERT_NO_FATAL_FAILURE(addFlour(mixing));
        engine::Sprite* pouring = findByPicture(mixing->getMainLayer(), "Uicommon/tool_gj_5.png");
        ASSERT_NE(pouring, nullptr);
        EXPECT_EQ(pouring->getPosition(), engine::Point(line.milkPour.x * 320, line.milkPour.y * 480));
        ASSERT_NO_FATAL_FAILURE(addMilk(mixing));

        // The stream hangs in the shaker while it runs.
        KRShakeAccelerateSprite* shaker = mixing->getSugarShaker();
        ASSERT_TRUE(stepUntil([&] { return shaker->isTouchEnabled(); }, 2));
        tapNode(shaker);
        ASSERT_TRUE(stepUntil([&] { return shaker->getChildrenCount() > 0 && findByPicture(shaker, "Uicommon/cl_bt_1.png"); }, 1));
        const engine::Size s = shaker->getContentSize();
        EXPECT_EQ(findByPicture(shaker, "Uicommon/cl_bt_1.png")->getPosition(),
                  engine::Point(line.sugarStream.x * s.width, line.sugarStream.y * s.height));
        ASSERT_TRUE(stepUntil([&] { return mixing->getStage() == MixingStage::EggsAndCheese; }, 3));

        // Mid-slide, the three have gone the same fraction of their way: the cheese's start
        // follows from the first egg's.
        step(3);
        KRTouchableSprite* egg = mixing->getFirstEgg();
        KRTouchableSprite* cheese = mixing->getCheeseSprite();
        for (KRTouchableSprite* item : {egg, mixing->getSecondEgg(), cheese})
            EXPECT_FLOAT_EQ(item->getPositionY(), line.eggRowY * 480);
        const float eggStart = 1.2f * 320 + egg->getContentSize().width, eggRest = 0.2f * 320;
        const float f = (eggStart - egg->getPositionX()) / (eggStart - eggRest);
        ASSERT_GT(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float cheeseStart = (cheese->getPositionX() - 0.8f * 320 * f) / (1 - f);
        EXPECT_NEAR(cheeseStart, line.cheeseStartX * 320 + cheese->getContentSize().width, 0.5f);
    }
}

TEST_F(MixingLookalikesTest, OnlyTheCupcakeAnchorsItsAdLayerAtTheTopLeft) {
    struct Row {
        const Line& line;
        bool leftTop;
    };
    for (const Row& row : {Row{kLines[0], false}, Row{kLines[1], true}, Row{kLines[2], false}}) {
        SCOPED_TRACE(row.line.name);
        // Wider than the design: the top left and the middle top differ.
        CK_ChargingHandleScene* mixing = open(row.line, {1024, 768});
        ASSERT_NE(mixing, nullptr);
        engine::RefPtr<engine::Node> leftTop(engine::Node::create());
        engine::RefPtr<engine::Node> middleTop(engine::Node::create());
        QBUtilities::scaleLayerToLeftTop(leftTop.get(), {320, 480});
        QBUtilities::scaleLayerToMiddleTop(middleTop.get(), {320, 480});
        ASSERT_NE(leftTop->getPosition(), middleTop->getPosition());
        EXPECT_EQ(mixing->getAdLayer()->getPosition(), (row.leftTop ? leftTop : middleTop)->getPosition());
        EXPECT_NE(findByPicture(mixing->getAdLayer(), "Uicommon/ui_ad.png"), nullptr);
    }
}

}  // namespace
