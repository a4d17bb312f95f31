// The material board at the window sizes players have: every needed material's cell, with
// its owned and need counts and its check mark, stands inside the window's width.
#include "ShopTest.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <vector>

namespace {

struct WindowCase {
    float width;
    float height;
};

class BoardLayoutTest : public shop_testing::ShopTest {
protected:
    // The horizontal extent, in world points, of the node and everything on it.
    static void extend(const engine::Node* node, float& left, float& right) {
        const engine::Size size = node->getContentSize();
        for (const engine::Point corner : {engine::Point(0, 0), engine::Point(size.width, size.height)}) {
            const float x = node->convertToWorldSpace(corner).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        for (const auto& child : node->getChildren())
            if (child->isVisible()) extend(child.get(), left, right);
    }
};

TEST_F(BoardLayoutTest, EveryNeededCellAndItsCountsShowWithinTheWindowWidth) {
    const std::vector<WindowCase> windows = {{320, 480}, {480, 800}, {768, 1024}, {1080, 1920}, {640, 960}};
    for (const WindowCase& window : windows) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        startOver();
        setFrameSize(window.width, window.height);
        setPlayer(200, 3);
        // The cheesecake needs six materials (a full first row of four), all bought so that
        // the check marks show too.
        for (int number = 1; number <= 6; ++number) setOwned(number, 2);
        openShop(1);
        ASSERT_NE(shop(), nullptr);
        for (int number = 1; number <= 6; ++number) {
            float left = 1e9f, right = -1e9f;
            extend(boardCell(number), left, right);
            EXPECT_GE(left, 0.0f) << "material " << number;
            EXPECT_LE(right, 320.0f) << "material " << number;
        }
    }
}

}  // namespace
