// Each brownie step's skeleton as its table says: the factory's order, the ad asked for, the
// top and bottom layers' anchoring (told apart on a 3:4 window) and where Next stands.
#include "BrowniePlay.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/QBBgLayer.h"
#include "hall/CH_CommonTopToolBarLayer.h"

#include <string>
#include <vector>

namespace {

// Runs a table of brownie steps through one loop: a row holds a scene factory and what the scene
// it builds must show. For each row the game is started over, the ad counters are read, the scene
// runs for a second, and then the children's order, the ad calls, the layers' offsets and the Next
// button are compared. The helper turns the scene's children into words, so that an order is
// compared as a plain list.
class BrownieSkeletonTest : public recipes_test::BrowniePlayTest {
protected:
    // Follows the order of getChildren(). A child that matches nothing becomes "other", so an
    // added layer fails the comparison instead of passing unseen. The bar's z order is part of its
    // name, so "bar z5" checks its place and its z at once.
    std::vector<std::string> sceneOrder(LineStepScene* step) {
        std::vector<std::string> names;
        for (const auto& child : runningScene()->getChildren()) {
            engine::Node* n = child.get();
            if (dynamic_cast<QBBgLayer*>(n)) names.push_back("backdrop");
            else if (n == step) names.push_back("step");
            else if (n == step->getTopLayer()) names.push_back("top");
            else if (n == step->getBottomLayer()) names.push_back("bottom");
            else if (n == step->getRightBottomLayer()) names.push_back("rightBottom");
            else if (n == step->getTopToolBar()) names.push_back("bar z" + std::to_string(n->getZOrder()));
            else names.push_back("other");
        }
        return names;
    }
};

TEST_F(BrownieSkeletonTest, EveryStepIsBuiltInItsOrderWithItsAdsLayersAndNext) {
    const std::vector<std::string> sceneFirst = {"backdrop", "step", "bottom", "rightBottom", "top", "bar z5"};
    struct Row {
        const char* name;
        engine::Scene* (*factory)();
        std::vector<std::string> children;
        int inmobi, banner, chartBoost;
        float topX, bottomX;  // on a 768 x 1024 window (320 x 426.67, fit scale 0.889)
        engine::Point nextAnchor;
    };
    // The fit scale shrinks the 320 points of width to 284.44, which leaves 35.56 over, so a
    // centred layer starts at 17.78.
    const float middle = (320 - 320 * (426.6667f / 480)) / 2;
    const Row rows[] = {
        {"melting", &Br_SelectTasteToBoilScene::scene,
         {"backdrop", "step", "rightBottom", "top", "bottom", "bar z5"}, 2, 0, 0, 0, middle, {0.95f, 0.05f}},
        {"batter", &Br_MakeMixtureScene::scene, sceneFirst, 0, 2, 0, 0, middle, {0.95f, 0.05f}},
        {"tin", &Br_FillContainerWithJamScene::scene, sceneFirst, 0, 2, 0, middle, middle, {0.95f, 0.05f}},
        {"oven", &Br_BakeBrowniesScene::scene, {"backdrop", "bottom", "rightBottom", "top", "step", "bar z5"}, 0, 2, 1,
         middle, middle, {0.95f, 0.05f}},
        {"slicing", &Br_SliceBrowniesScene::scene, sceneFirst, 0, 2, 0, middle, 2 * middle, {1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        setFrameSize(768, 1024);
        setPlayer(100, 5);
        GameSharedService::getGameInstance()->brownieTaste = 1;
        // Read before the factory runs, so that ads asked for while the scene is being built are
        // counted too; the checks below compare differences, not totals.
        const int inmobi = bridgeCalls("showInmobi"), banner = bridgeCalls("showAD"),
                  chartBoost = bridgeCalls("loadChartBoost");
        runScene(row.factory());
        auto* step = running<LineStepScene>();
        ASSERT_NE(step, nullptr);
        stepSeconds(1);
        EXPECT_EQ(sceneOrder(step), row.children);
        EXPECT_EQ(bridgeCalls("showInmobi") - inmobi, row.inmobi);
        EXPECT_EQ(bridgeCalls("showAD") - banner, row.banner);
        EXPECT_EQ(bridgeCalls("loadChartBoost") - chartBoost, row.chartBoost);
        EXPECT_NEAR(step->getTopLayer()->getPositionX(), row.topX, 0.05f);
        EXPECT_NEAR(step->getBottomLayer()->getPositionX(), row.bottomX, 0.05f);
        EXPECT_FALSE(step->getTopToolBar()->getNextItem()->isVisible());

        engine::MenuItemImage* next = step->getNextItem();
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->isVisible());
        EXPECT_EQ(next->getParent()->getParent(), step->getRightBottomLayer());
        const engine::Size s = next->getContentSize();
        // The anchor is a fraction of the button's size, and that point must fall on the window's
        // lower right corner. With {0.95, 0.05} a button 100 points wide reaches 5 points past the
        // right edge; with {1, 0} its own corner sits exactly there.
        const engine::Point anchor =
            next->convertToWorldSpace(engine::Point(row.nextAnchor.x * s.width, row.nextAnchor.y * s.height));
        EXPECT_NEAR(anchor.x, engine::Director::getInstance()->getWinSize().width, 0.05f);
        EXPECT_NEAR(anchor.y, 0, 0.05f);
    }
}

}  // namespace
