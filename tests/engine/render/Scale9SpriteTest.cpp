// Nine-slice sprites: original size, stretching by thirds, frames and child icons.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

// Builds the patch picture in memory and renders single nodes off screen, so the tests compare
// pixels without needing asset files.
class Scale9SpriteTest : public EngineTest {
protected:
    // 30 x 30 in thirds: red corners, green edges, a blue centre.
    void putNinePatch() {
        std::vector<uint8_t> px(30 * 30 * 4);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                // Counts in how many directions the pixel lies outside the middle third: (5, 5)
                // gives 2 and is red, (15, 5) gives 1 and is green, (15, 15) gives 0 and is blue.
                int edges = (x / 10 == 1 ? 0 : 1) + (y / 10 == 1 ? 0 : 1);
                Color4B c = edges == 2 ? kRed : edges == 1 ? kGreen : kBlue;
                uint8_t* p = &px[(y * 30 + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        // Must run before a test asks for "nine.png", since no such file is written. The move
        // leaves px unusable afterwards.
        TextureCache::instance().putPictureForTests("nine.png", Image::createWithPixels(30, 30, std::move(px)));
    }
    // Draws the node alone on an 80 x 80 target, larger than any sprite here, so pixels beyond the
    // sprite can be probed too. Read pixels only after this returns, once end() has closed the
    // pass.
    RenderTexture* drawn(Node* node) {
        RenderTexture* rt = RenderTexture::create(80, 80);
        rt->begin();
        RenderTexture::visitNode(node);
        rt->end();
        return rt;
    }
};

TEST_F(Scale9SpriteTest, KeepsCornersAndStretchesEdgesAndCentre) {
    putNinePatch();
    Scale9Sprite* nine = Scale9Sprite::create("nine.png");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(nine->getContentSize(), Size(30, 30));
    EXPECT_EQ(nine->getAnchorPoint(), Point(0.5f, 0.5f));

    // With the anchor at the centre, half the size as position puts the lower-left corner at the
    // origin.
    nine->setPosition(15, 15);
    RenderTexture* same = drawn(nine);
    // Columns 9 and 10 lie on either side of the first cut, so a cut that is off by one pixel
    // changes a colour.
    EXPECT_EQ(rgba(same->pixelAt(9, 9)), rgba(kRed));
    EXPECT_EQ(rgba(same->pixelAt(10, 9)), rgba(kGreen));
    EXPECT_EQ(rgba(same->pixelAt(15, 15)), rgba(kBlue));

    // Corners keep 10 pixels, so the middle column grows from 10 to 60 - 20 = 40 and the middle
    // row to 45 - 20 = 25.
    nine->setPreferredSize(Size(60, 45));
    nine->setPosition(30, 22.5f);  // lower-left corner at the origin
    EXPECT_EQ(nine->getContentSize(), Size(60, 45));
    RenderTexture* big = drawn(nine);
    struct Probe {
        int x, y;
        Color4B c;
    };
    // (15, 15) tells slicing from plain scaling: scaled evenly it would come from about (7.5, 10),
    // a green edge, but sliced it is in the blue centre. The two clear probes lie just past the 60
    // x 45 area.
    const Probe probes[] = {
        {2, 2, kRed},   {57, 42, kRed},  {8, 40, kRed},    // corners stay 10 x 10
        {30, 4, kGreen}, {4, 22, kGreen}, {55, 22, kGreen}, {30, 40, kGreen},
        {30, 22, kBlue}, {15, 15, kBlue}, {45, 30, kBlue},
        {61, 22, kClear}, {30, 46, kClear},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(rgba(big->pixelAt(p.x, p.y)), rgba(p.c));
    }
}

TEST_F(Scale9SpriteTest, FromAFrameNameWithItsIconAbove) {
    putNinePatch();
    Texture2D* texture = TextureCache::instance().addImage("nine.png");
    ASSERT_NE(texture, nullptr);
    // The frame is the picture's top-left 20 x 20: red, green and blue quarters.
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 20, 20)), "nine_frame");
    // An unknown frame or picture name gives null rather than an empty sprite.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing_frame"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);

    Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrameName("nine_frame");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getOriginalSize(), Size(20, 20));
    nine->setPosition(10, 10);
    Sprite* icon = solidSprite(2, 2, Color4B{255, 255, 255, 255});
    icon->setPosition(5, 5);
    nine->addChild(icon);
    RenderTexture* rt = drawn(nine);
    EXPECT_EQ(rgba(rt->pixelAt(2, 18)), rgba(kRed));     // the picture's top-left texel
    EXPECT_EQ(rgba(rt->pixelAt(15, 2)), rgba(kBlue));    // rows 10..19 from the top, columns 10..19
    // The patch alone would be green here (column 4, row 15 from the top), so white can come only
    // from the child drawn above it.
    EXPECT_EQ(rgba(rt->pixelAt(4, 4)), rgba(Color4B{255, 255, 255, 255}));
}

}  // namespace
