// Clipping nodes: children show only where the stencil's alpha passes, or the reverse.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/ClipScratch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

#include <memory>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

class ClippingNodeTest : public EngineTest {
protected:
    // 10 x 10: the left half opaque, the right half at alpha 10 (below 0.05).
    Sprite* halfStencil() {
        std::vector<uint8_t> px(10 * 10 * 4);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                uint8_t a = x < 5 ? 255 : 10;
                for (int k = 0; k < 4; ++k) px[(y * 10 + x) * 4 + k] = a;
            }
        TextureCache::instance().putPictureForTests("half_mask.png",
                                                    Image::createWithPixels(10, 10, std::move(px)));
        return Sprite::create("half_mask.png");
    }
};

TEST_F(ClippingNodeTest, ChildrenShowOnlyWhereTheStencilPasses) {
    struct Case {
        bool inverted;
        Color4B opaqueHalf, faintHalf, outside;
    };
    const Case cases[] = {
        {false, kRed, kBlue, kBlue},
        {true, kBlue, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inverted ? "inverted" : "normal");
        RenderTexture* rt = RenderTexture::create(64, 64);
        rt->clear(0, 0, 1, 1);
        ClippingNode* clip = ClippingNode::create(halfStencil());
        ASSERT_NE(clip, nullptr);
        clip->setAlphaThreshold(0.05f);
        clip->setInverted(c.inverted);
        clip->setContentSize(Size(10, 10));
        clip->setAnchorPoint(Point(0.5f, 0.5f));
        clip->setPosition(20, 20);  // the stencil covers 15..24 x 15..24
        clip->getStencil()->setPosition(5, 5);
        Sprite* red = solidSprite(60, 60, kRed);
        red->setPosition(5, 5);
        clip->addChild(red);

        rt->begin();
        RenderTexture::visitNode(clip);
        rt->end();
        EXPECT_EQ(rgba(rt->pixelAt(15, 15)), rgba(c.opaqueHalf));
        EXPECT_EQ(rgba(rt->pixelAt(19, 24)), rgba(c.opaqueHalf));
        EXPECT_EQ(rgba(rt->pixelAt(20, 20)), rgba(c.faintHalf));
        EXPECT_EQ(rgba(rt->pixelAt(24, 15)), rgba(c.faintHalf));
        EXPECT_EQ(rgba(rt->pixelAt(14, 20)), rgba(c.outside));
        EXPECT_EQ(rgba(rt->pixelAt(40, 40)), rgba(c.outside));
        EXPECT_EQ(clip->getChildrenCount(), 1u);
    }
}

TEST_F(ClippingNodeTest, ChildrenBlendWithWhatIsBeneath) {
    // An eraser child inside the stencil cuts through to transparency, as on the target.
    RenderTexture* rt = RenderTexture::create(32, 32);
    rt->clear(0, 1, 0, 1);
    ClippingNode* clip = ClippingNode::create(solidSprite(8, 8, kRed));
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(10, 10);  // anchor (0, 0): the stencil centred at (10, 10) covers 6..13
    Sprite* eraser = solidSprite(32, 32, kRed);
    eraser->setBlendFunc(BlendFunc{kBlendZero, kBlendOneMinusSrcAlpha});
    clip->addChild(eraser);
    rt->begin();
    RenderTexture::visitNode(clip);
    rt->end();
    EXPECT_EQ(rgba(rt->pixelAt(10, 10)), rgba(kClear));
    EXPECT_EQ(rgba(rt->pixelAt(20, 20)), rgba(kGreen));
}

// Nested clipping nodes away from the origin: each draws into scratch of its own region
// only, and the scratch goes once a frame draws no clipping node.
TEST_F(ClippingNodeTest, NestedScratchCoversTheRegionOnlyAndIsFreedWhenNotDrawn) {
    setFrameSize(320, 480);  // scale 1
    auto renderer = std::make_unique<FrameRenderer>();
    FrameRenderer* frame = renderer.get();
    director().setSceneRenderer(std::move(renderer));
    Scene* scene = Scene::create();
    ClippingNode* outer = ClippingNode::create(solidSprite(40, 40, kRed));
    outer->setPosition(200, 300);  // the stencil covers 180..219 x 280..319
    ClippingNode* inner = ClippingNode::create(solidSprite(10, 10, kRed));
    inner->setPosition(10, 10);  // its stencil covers 205..214 x 305..314 on the frame
    inner->addChild(solidSprite(100, 100, kBlue));
    outer->addChild(solidSprite(100, 100, kGreen));
    outer->addChild(inner);
    scene->addChild(outer);
    director().runWithScene(scene);
    step(1, true);

    EXPECT_EQ(rgba(frame->pixelAt(181, 281)), rgba(kGreen));
    EXPECT_EQ(rgba(frame->pixelAt(218, 318)), rgba(kGreen));
    EXPECT_EQ(rgba(frame->pixelAt(179, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(220, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(205, 305)), rgba(kBlue));
    EXPECT_EQ(rgba(frame->pixelAt(214, 314)), rgba(kBlue));
    EXPECT_EQ(rgba(frame->pixelAt(215, 315)), rgba(kGreen));
    EXPECT_EQ(rgba(frame->pixelAt(204, 310)), rgba(kGreen));
    // Two pairs (one a depth) of about the regions, at most twice that when reused.
    const std::size_t regions = 2 * 4 * (42 * 42 + 12 * 12);
    EXPECT_GT(ClipScratch::instance().bytes(), 0u);
    EXPECT_LE(ClipScratch::instance().bytes(), 2 * regions);

    outer->setVisible(false);
    step(1, true);
    EXPECT_EQ(ClipScratch::instance().bytes(), 0u);
    EXPECT_EQ(rgba(frame->pixelAt(210, 310)), rgba(kOpaqueBlack));
}

}  // namespace
