// A step still to come: named, with the tool bar above it, and Back to the hall.
#include "PlayTest.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/common/StepStandInScene.h"

#include <vector>

namespace {

// Opens the placeholder scene for a named step and checks its label, its tool bar and the way back
// to the hall. The fixture turns nodes into world-space boxes and compares them, which lets the
// second test check the layout at several window shapes. Both tests end by tapping Back and
// waiting for the hall scene to run.
class StepStandInTest : public testing_support::PlayTest {
protected:
    // The node's content box in world points.
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // Converting two opposite corners brings the scale of the node and its parents into the
        // box. The subtraction below gives a true width and height only for a node that is not
        // rotated or flipped.
        const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 40 and one starting at 40 give false.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
               a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
    }
};

TEST_F(StepStandInTest, NamesItsStepHidesNextAndGoesBackToTheHall) {
    setPlayer(100, 1);
    engine::Scene* scene = StepStandInScene::sceneNamed("CK_OrnamentCakeScene");
    runScene(scene);
    auto* layer = running<StepStandInScene>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getStepName(), "CK_OrnamentCakeScene");
    CH_CommonTopToolBarLayer* bar = layer->getToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getZOrder(), 5);
    EXPECT_FALSE(bar->getNextItem()->isVisible());
    ASSERT_NE(bar->getBackItem(), nullptr);

    tapNode(bar->getBackItem());
    EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(), nullptr);
}

TEST_F(StepStandInTest, TheBackArrowLeavesThePurseInSightAtEveryWindowShape) {
    const std::vector<engine::Size> windows = {{320, 480}, {480, 800}, {768, 1024}, {1080, 1920}};
    for (const engine::Size& window : windows) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        // Each window starts afresh, since the previous round ended in the hall.
        startOver();
        setFrameSize(window.width, window.height);
        setPlayer(80, 1);
        runScene(StepStandInScene::sceneNamed("HeatMilkScene"));
        CH_CommonTopToolBarLayer* bar = running<StepStandInScene>()->getToolBar();
        ASSERT_NE(bar->getBackItem(), nullptr);
        const engine::Rect back = worldBox(bar->getBackItem());
        EXPECT_FALSE(overlap(back, worldBox(bar->getCoinPanel()))) << "the arrow covers the purse";
        EXPECT_GE(back.origin.x, 0.0f);
        // World points keep a width of 320, so the top edge is 320 * height / width: 480 for
        // 320x480, about 427 for 768x1024. The half point allows for rounding.
        EXPECT_LE(back.origin.y + back.size.height, 320 * window.height / window.width + 0.5f);
        tapNode(bar->getBackItem());
        EXPECT_NE(stepUntilRunning<CH_CakeHallScene>(), nullptr);
    }
}

}  // namespace
