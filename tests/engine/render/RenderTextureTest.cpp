// Render textures: the visit transform, clearing, blending, nesting, export and display.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

// Draws solid generated pictures into render textures and compares single texels with the colours
// worked out by hand. What is visited between begin and end goes to the innermost open texture, so
// each begin in these tests has its matching end before the result is final. Texel row 0 is the
// bottom of the picture, while exported images count rows from the top. The last test goes one
// stage further: it puts a texture in a scene and reads the pixels of the rendered frame.
class RenderTextureTest : public EngineTest {};

TEST_F(RenderTextureTest, StartsTransparentAndVisitUsesTheNodesOwnTransformOnly) {
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rgba(rt->pixelAt(5, 5)), rgba(kClear));

    // The parent would move the sprite far away and double it; the texture ignores that.
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(200, 300);
    parent->setScale(2);
    scene->addChild(parent);
    // With the parent's transform applied, the sprite would cover 216..223 x 336..343 (200 + 2 *
    // 10 and 300 + 2 * 20, four either way), wholly off this 64 x 32 texture, and the red checks
    // would fail.
    Sprite* red = solidSprite(4, 4, kRed);
    red->setPosition(10, 20);  // covers texels 8..11 x 18..21
    parent->addChild(red);
    // Hangs over the right edge: clipped, not wrapped or refused.
    Sprite* edge = solidSprite(8, 8, kGreen);
    // The sprite covers columns 59..66, of which 59..63 exist. Wrapping would put the other three
    // in columns 0..2, which is why texel (0, 4) must stay clear.
    edge->setPosition(63, 4);

    rt->begin();
    RenderTexture::visitNode(red);
    RenderTexture::visitNode(edge);
    rt->end();

    EXPECT_EQ(rgba(rt->pixelAt(8, 18)), rgba(kRed));
    EXPECT_EQ(rgba(rt->pixelAt(11, 21)), rgba(kRed));
    // One texel past the right edge and, below, one before the left edge: together with the two
    // red corners these catch a shift by a single texel.
    EXPECT_EQ(rgba(rt->pixelAt(12, 21)), rgba(kClear));
    EXPECT_EQ(rgba(rt->pixelAt(7, 18)), rgba(kClear));
    EXPECT_EQ(rgba(rt->pixelAt(63, 4)), rgba(kGreen));
    EXPECT_EQ(rgba(rt->pixelAt(0, 4)), rgba(kClear));
    // Visiting only draws; the node stays where it was in its scene.
    EXPECT_EQ(red->getParent(), parent);
}

TEST_F(RenderTextureTest, BeginKeepsContentBeginWithClearAndClearReplaceIt) {
    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->clear(0, 0, 1, 1);  // outside a begin
    Sprite* red = solidSprite(2, 2, kRed);
    // A 2 x 2 sprite centred on (5, 5) covers texels 4..5 both ways, so (12, 12) still shows what
    // was there before begin.
    red->setPosition(5, 5);

    rt->begin();
    RenderTexture::visitNode(red);
    rt->end();
    EXPECT_EQ(rgba(rt->pixelAt(4, 4)), rgba(kRed));
    EXPECT_EQ(rgba(rt->pixelAt(12, 12)), rgba(kBlue));

    // Nothing is drawn before end, so the red can only have gone through the clear itself.
    rt->beginWithClear(0, 0, 0, 0);
    rt->end();
    EXPECT_EQ(rgba(rt->pixelAt(4, 4)), rgba(kClear));

    // A straight colour with alpha below 1 is stored premultiplied.
    rt->clear(1, 1, 1, 0.5f);
    // 0.5 * 255 = 127.5 rounds to 128, and white multiplied by that alpha gives 128 in each colour
    // channel too. Stored straight, it would read 255,255,255,128.
    EXPECT_EQ(rgba(rt->pixelAt(0, 0)), rgba(Color4B{128, 128, 128, 128}));
}

TEST_F(RenderTextureTest, BlendFunctionsActOnTheTexture) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B inside;
    };
    // The brush is opaque red, so its alpha is 1. The eraser keeps green * (1 - 1) = nothing, over
    // gives red + green * 0 = red, and the silhouette keeps green * 1 = green without adding any
    // red.
    const Case cases[] = {
        {"eraser cuts a hole", {kBlendZero, kBlendOneMinusSrcAlpha}, kClear},
        {"over paints", kBlendPremultipliedOver, kRed},
        {"silhouette keeps alpha", {kBlendZero, kBlendSrcAlpha}, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new texture for each case, so that no blend acts on the result of the one before.
        RenderTexture* rt = RenderTexture::create(16, 16);
        rt->clear(0, 1, 0, 1);
        Sprite* brush = solidSprite(4, 4, kRed);
        brush->setBlendFunc(c.blend);
        // The brush covers texels 6..9 both ways: (8, 8) lies under it and (1, 1) must keep the
        // green.
        brush->setPosition(8, 8);
        rt->begin();
        RenderTexture::visitNode(brush);
        rt->end();
        EXPECT_EQ(rgba(rt->pixelAt(8, 8)), rgba(c.inside));
        EXPECT_EQ(rgba(rt->pixelAt(1, 1)), rgba(kGreen));
    }
}

TEST_F(RenderTextureTest, NestedBeginsDrawIntoTheInnermostAndOneTextureIntoAnother) {
    RenderTexture* outer = RenderTexture::create(16, 16);
    RenderTexture* inner = RenderTexture::create(8, 8);
    Sprite* red = solidSprite(2, 2, kRed);
    red->setPosition(1, 1);

    outer->begin();
    inner->begin();
    // The inner begin suspends the outer texture rather than closing it: after the inner end, the
    // outer one is current again and takes the next visit.
    EXPECT_EQ(RenderTexture::current(), inner);
    RenderTexture::visitNode(red);
    inner->end();
    EXPECT_EQ(RenderTexture::current(), outer);
    // The red sprite sits at the same coordinates in both textures' space, so a visit that leaked
    // to the outer one would show here.
    EXPECT_EQ(rgba(outer->pixelAt(0, 0)), rgba(kClear));

    // The inner texture shows centred on its position: texel (0, 0) lands at (8, 8).
    inner->setPosition(12, 12);
    // The inner 8 x 8 texture covers 8..15 of the outer. Its red texels 0..1 land at 8..9, and its
    // clear texel (2, 2) at (10, 10).
    RenderTexture::visitNode(inner);
    outer->end();
    EXPECT_EQ(RenderTexture::current(), nullptr);
    EXPECT_EQ(rgba(inner->pixelAt(0, 0)), rgba(kRed));
    EXPECT_EQ(rgba(outer->pixelAt(8, 8)), rgba(kRed));
    EXPECT_EQ(rgba(outer->pixelAt(9, 9)), rgba(kRed));
    EXPECT_EQ(rgba(outer->pixelAt(10, 10)), rgba(kClear));

    // Outside every begin nothing is drawn.
    RenderTexture::visitNode(red);
    EXPECT_EQ(rgba(outer->pixelAt(0, 0)), rgba(kClear));
}

TEST_F(RenderTextureTest, ExportIsInFileOrderAndSavingWithoutAlphaKeepsTheRgb) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->clear(1, 0, 0, 0.5f);  // premultiplied (128, 0, 0, 128)
    Sprite* bottomRow = solidSprite(4, 1, kBlue);
    // One texel high and centred on y = 0.5, the strip fills exactly texel row 0, the bottom one.
    bottomRow->setPosition(2, 0.5f);
    rt->begin();
    RenderTexture::visitNode(bottomRow);
    rt->end();

    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(rgba(image->pixelAt(0, 3)), rgba(kBlue));  // last row of the file = bottom
    EXPECT_EQ(rgba(image->pixelAt(0, 0)), rgba(Color4B{128, 0, 0, 128}));

    // Dropping alpha sets it to 255 and leaves the stored red at 128; dividing by alpha first
    // would give 255 instead.
    ASSERT_TRUE(rt->saveToFile("shot.png", false));
    Image* back = Image::createWithFile(writablePath() + "shot.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(rgba(back->pixelAt(0, 0)), rgba(Color4B{128, 0, 0, 255}));
    EXPECT_EQ(rgba(back->pixelAt(3, 3)), rgba(kBlue));
}

TEST_F(RenderTextureTest, ShowsItsPictureThroughATintableSpriteAndKeepsItAcrossParents) {
    auto renderer = std::make_unique<FrameRenderer>();
    // The director takes ownership in the next line, so the plain pointer is taken first and
    // serves only while the director keeps the renderer.
    FrameRenderer* frame = renderer.get();
    director().setSceneRenderer(std::move(renderer));

    RenderTexture* rt = RenderTexture::create(20, 10);
    // The tint multiplies the picture, so white times red comes out as pure red.
    rt->clear(1, 1, 1, 1);
    ASSERT_NE(rt->getSprite(), nullptr);
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(20, 10));
    rt->getSprite()->setColor(Color3B{255, 0, 0});
    rt->setPosition(100, 50);  // covers 90..109 x 45..54

    Scene* first = Scene::create();
    first->addChild(rt);
    director().runWithScene(first);
    step(1, true);
    EXPECT_EQ(rgba(frame->pixelAt(90, 45)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(109, 54)), rgba(kRed));
    // One pixel past the right edge, where the frame's black background shows.
    EXPECT_EQ(rgba(frame->pixelAt(110, 54)), rgba(kOpaqueBlack));

    // Moved into another scene, the picture stays.
    RefPtr<RenderTexture> keep(rt);
    // The reference held by keep carries the texture through the time it has no parent.
    rt->removeFromParentAndCleanup(true);
    Scene* second = Scene::create();
    second->addChild(rt, 0);
    director().replaceScene(second);
    step(2, true);
    // Shows that the scene change has happened, so the pixel below comes from the second scene and
    // not the first.
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(rgba(frame->pixelAt(100, 50)), rgba(kRed));
}

}  // namespace
