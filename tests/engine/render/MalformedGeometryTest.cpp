// Damaged frame lists and geometry gone to infinity: frames are refused at load, and the
// quad path draws nothing rather than cast such values to integers.
#include "EngineTest.h"
#include "MalformedInputs.h"
#include "RenderNodeFixtures.h"

#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

class MalformedGeometryTest : public EngineTest {
protected:
    // Draws `node` into a fresh 20 x 20 blue target; true when every pixel is still blue.
    bool drawsNothing(Node* node) {
        RenderTexture* rt = RenderTexture::create(20, 20);
        rt->clear(0, 0, 1, 1);
        rt->begin();
        RenderTexture::visitNode(node);
        rt->end();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (rgba(rt->pixelAt(x, y)) != rgba(kBlue)) return false;
        return true;
    }
};

TEST_F(MalformedGeometryTest, FrameListRectsThatAreNotFiniteOrLeaveTheTextureAreRefused) {
    const std::string list = writablePath() + "sheet.plist";
    std::filesystem::copy_file(malformedInputPath("frames/damaged-rects.plist"), list);
    putSolidPicture(writablePath() + "sheet.png", 16, 16, kRed);

    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(list));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_NE(cache.spriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("good.png")->getRect(), Rect(0, 0, 8, 8));
    for (const char* name :
         {"huge.png", "nan.png", "inf.png", "negative.png", "beyond.png", "offset.png", "source.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.spriteFrameByName(name), nullptr);
        EXPECT_TRUE(logs().contains(std::string("frame ") + name + " is malformed"));
    }
}

TEST_F(MalformedGeometryTest, QuadsWithNonFiniteOrAbsurdGeometryDrawNothing) {
    putSolidPicture("tile.png", 4, 4, kRed);
    Texture2D* texture = TextureCache::instance().addImage("tile.png");
    ASSERT_NE(texture, nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        const char* name;
        Rect frame;     // the texels a sprite shows (made without a frame list)
        Point position;
        float scale;
    };
    const Case cases[] = {
        {"frame of 1e30 texels", Rect(0, 0, 1, 1e30f), Point(10, 10), 1},
        {"frame at NaN", Rect(nan, 0, 4, 4), Point(10, 10), 1},
        {"frame of infinite width", Rect(0, 0, inf, 4), Point(10, 10), 1},
        {"position NaN", Rect(0, 0, 4, 4), Point(nan, 10), 1},
        {"position infinite", Rect(0, 0, 4, 4), Point(10, -inf), 1},
        {"scale 1e30", Rect(0, 0, 4, 4), Point(10, 10), 1e30f},
        {"scale NaN", Rect(0, 0, 4, 4), Point(10, 10), nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, c.frame));
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(c.position);
        sprite->setScale(c.scale);
        // Scaled by 1e30 the sprite is finite and may cover the target; it only must not
        // reach an integer cast. The others have nowhere to be drawn.
        const bool nothing = drawsNothing(sprite);
        if (c.scale != 1e30f) {
            EXPECT_TRUE(nothing);
        }
    }

    // The same for plain colour fills and their clip.
    LayerColor* fill = LayerColor::create(Color4B{255, 0, 0, 255}, nan, 10);
    EXPECT_TRUE(drawsNothing(fill));
    fill->setContentSize(Size(10, 10));
    fill->setPosition(Point(inf, -inf));
    EXPECT_TRUE(drawsNothing(fill));
}

}  // namespace
