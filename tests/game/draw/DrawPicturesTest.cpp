// The drawing module's placeholder pictures as a player reads them: brushes that paint the
// picked colour itself, and sheet frames that tell themselves apart.
#include "DrawTest.h"

#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <string>
#include <utility>

namespace {

using engine::Color4B;

engine::RefPtr<engine::Image> picture(const std::string& name) {
    return engine::Image::createWithFile(engine::FileUtils::instance().fullPathForFilename(name));
}

using DrawPicturesTest = draw_testing::DrawTest;

TEST_F(DrawPicturesTest, BrushesAreWhiteToTheirEdgeSoTheTintIsTheStrokesColour) {
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "DrawResources/brush/pen_brush_" + std::to_string(n) + ".png";
        SCOPED_TRACE(name);
        engine::RefPtr<engine::Image> brush = picture(name);
        ASSERT_TRUE(brush);
        int inked = 0;
        for (int y = 0; y < brush->getHeight(); ++y) {
            for (int x = 0; x < brush->getWidth(); ++x) {
                const Color4B p = brush->pixelAt(x, y);
                if (p.a == 0) continue;
                ++inked;
                // Premultiplied: white at any coverage has every channel equal to alpha.
                ASSERT_EQ(p.r, p.a) << x << "," << y;
                ASSERT_EQ(p.g, p.a) << x << "," << y;
                ASSERT_EQ(p.b, p.a) << x << "," << y;
            }
        }
        EXPECT_GT(inked, 0);
    }
}

TEST_F(DrawPicturesTest, AButtonsSelectedOrDisabledFrameLooksUnlikeItsNormalOne) {
    const std::pair<const char*, const char*> looks[] = {
        {"draw_xzd1.png", "draw_xzd.png"},   // a cell, normal and selected
        {"draw_uiz.png", "draw_uizd.png"},   // top-bar buttons
        {"draw_uiy.png", "draw_uiyd.png"},
        {"draw_qbic.png", "draw_ygbic.png"}, // two pen icons
    };
    engine::RefPtr<engine::Image> sheet = picture("DrawResources/ui/draw.png");
    ASSERT_TRUE(sheet);
    auto centre = [&](const char* frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        if (!frame) return Color4B{};
        const engine::Rect& r = frame->getRect();
        // A corner inside the frame, clear of its caption.
        return sheet->pixelAt(static_cast<int>(r.origin.x) + 2, static_cast<int>(r.origin.y) + 2);
    };
    for (const auto& [normal, other] : looks) {
        SCOPED_TRACE(std::string(normal) + " / " + other);
        const Color4B a = centre(normal), b = centre(other);
        EXPECT_EQ(a.a, 255);
        const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        EXPECT_GT(difference, 60);
    }
}

}  // namespace
