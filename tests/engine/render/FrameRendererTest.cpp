// The frame renderer: frame size, black clear, the design-to-frame scale and reuse of an
// unchanged frame.
#include "EngineTest.h"
#include "RenderNodeFixtures.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Surface.h"
#include "engine/scene/Scene.h"

#include <functional>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

class FrameRendererTest : public EngineTest {
protected:
    FrameRenderer* install() {
        auto renderer = std::make_unique<FrameRenderer>();
        // The pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // director owns the renderer, so the returned pointer is good only while the director
        // keeps it.
        FrameRenderer* raw = renderer.get();
        director().setSceneRenderer(std::move(renderer));
        return raw;
    }
};

TEST_F(FrameRendererTest, DrawsTheSceneScaledIntoTheFrame) {
    setFrameSize(480, 800);  // design 320 x 533.33, scale 1.5
    FrameRenderer* frame = install();
    Scene* scene = Scene::create();
    Sprite* red = solidSprite(10, 10, kRed);
    red->setPosition(100, 200);  // design 95..105 x 195..205 -> frame 142.5..157.5 x 292.5..307.5
    scene->addChild(red);
    director().runWithScene(scene);

    // A step with false advances without drawing, so the count of rendered frames must stay at
    // zero.
    step(1, false);
    EXPECT_EQ(frame->getRenderedFrames(), 0u);
    step(1, true);
    ASSERT_EQ(frame->getFrameWidth(), 480);
    ASSERT_EQ(frame->getFrameHeight(), 800);
    EXPECT_EQ(rgba(frame->pixelAt(150, 300)), rgba(kRed));
    // This pixel's centre is (143.5, 293.5), one pixel inside the sprite's corner at (142.5,
    // 292.5). Pixels whose centres fall right on the edge are left out, as their colour would hang
    // on rounding.
    EXPECT_EQ(rgba(frame->pixelAt(143, 293)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(156, 306)), rgba(kRed));
    EXPECT_EQ(rgba(frame->pixelAt(140, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(159, 300)), rgba(kOpaqueBlack));
    EXPECT_EQ(rgba(frame->pixelAt(150, 290)), rgba(kOpaqueBlack));

    // The next frame starts from black again.
    red->setPosition(20, 20);
    step(1, true);
    EXPECT_EQ(rgba(frame->pixelAt(150, 300)), rgba(kOpaqueBlack));
    // Design position (20, 20) times 1.5 is (30, 30), the new centre of the sprite.
    EXPECT_EQ(rgba(frame->pixelAt(30, 30)), rgba(kRed));

    // The screenshot is in file order: the bottom-left pixel is in the last row.
    Image* shot = frame->newImage();
    ASSERT_NE(shot, nullptr);
    // Frame coordinates count rows from the bottom and the image counts them from the top, so row
    // 30 of an 800-row frame is image row 799 - 30 = 769.
    EXPECT_EQ(rgba(shot->pixelAt(30, 799 - 30)), rgba(kRed));
    EXPECT_TRUE(frame->saveToFile(writablePath() + "frame.png"));
}

// The clear is left out only where the first draw replaces every pixel without reading
// them; anything else still starts from black, never from the frame before.
TEST_F(FrameRendererTest, FrameStartsBlackUnlessAnOpaqueDrawCoversIt) {
    setFrameSize(320, 480);  // design 320 x 480, scale 1
    FrameRenderer* frame = install();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    // The corner at x = 316 is what tells the cases apart: a cover 310 wide misses it, one 320
    // wide reaches it. The tint takes green from 255 to 128 but leaves alpha at 255, so that draw
    // still hides what is below. The translucent cover is premultiplied: over black it gives blue
    // 128 and alpha 255, while over a leftover red frame about half the red would show.
    const struct Case {
        const char* name;
        Color4B cover;
        Color3B tint;
        int width;
        Color4B corner;  // at (316, 4)
        Color4B centre;
    } cases[] = {
        {"opaque, the whole frame", kGreen, kWhite, 320, kGreen, kGreen},
        {"opaque and tinted, the whole frame", kGreen, {255, 128, 255}, 320, {0, 128, 0, 255}, {0, 128, 0, 255}},
        {"opaque, short of the right edge", kGreen, kWhite, 310, kOpaqueBlack, kGreen},
        {"translucent, the whole frame", {0, 0, 128, 128}, kWhite, 320, {0, 0, 128, 255}, {0, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // Fills the previous frame with red before each case, so that a skipped clear shows up as
        // red instead of passing for black.
        Sprite* red = solidSprite(320, 480, kRed);
        red->setPosition(160, 240);
        scene->addChild(red);
        step(1, true);
        ASSERT_EQ(rgba(frame->pixelAt(316, 4)), rgba(kRed));

        scene->removeAllChildren();
        Sprite* cover = solidSprite(c.width, 480, c.cover);
        // Anchoring at the bottom-left corner with the default position makes the cover start at x
        // = 0, so its width alone decides whether the right edge is reached.
        cover->setAnchorPoint(Point(0, 0));
        cover->setColor(c.tint);
        scene->addChild(cover);
        step(1, true);
        EXPECT_EQ(rgba(frame->pixelAt(316, 4)), rgba(c.corner));
        EXPECT_EQ(rgba(frame->pixelAt(160, 240)), rgba(c.centre));
    }
    // A scene that draws nothing is black.
    scene->removeAllChildren();
    step(1, true);
    // The last case left the frame blue, so black here can only come from a clear.
    EXPECT_EQ(rgba(frame->pixelAt(160, 240)), rgba(kOpaqueBlack));
}

// A frame whose scene draws what the last one drew keeps the last frame; any change that
// alters the pixels draws anew, exactly as a renderer drawing it from scratch would.
TEST_F(FrameRendererTest, UnchangedFrameIsKeptAndAnyChangeRedraws) {
    setFrameSize(320, 480);
    FrameRenderer* frame = install();
    Scene* scene = Scene::create();
    Sprite* sprite = solidSprite(30, 20, kRed);
    sprite->setPosition(60.5f, 80.25f);
    scene->addChild(sprite);
    Sprite* other = solidSprite(16, 16, kGreen);
    // Placed to overlap the first sprite, which spans 45.5 to 75.5 across while this one spans 56
    // to 72. Without the overlap, changing the drawing order would not alter a pixel.
    other->setPosition(64, 84);
    scene->addChild(other);
    Label* label = Label::create("12", "ArialMT", 14);
    label->setPosition(150, 300);
    scene->addChild(label);
    RenderTexture* canvas = RenderTexture::create(40, 40);
    canvas->clear(0, 0, 1, 1);
    canvas->setPosition(250, 100);
    scene->addChild(canvas);
    ClippingNode* clip = ClippingNode::create(solidSprite(20, 20, kRed));
    clip->setPosition(200, 400);
    // The child is larger than the 20 x 20 stencil on all sides, so the stencil alone shapes what
    // is seen, and moving it by 3 moves the visible square.
    clip->addChild(solidSprite(60, 60, kBlue));
    scene->addChild(clip);
    director().runWithScene(scene);
    // Draws the first frame, which the "nothing" case needs as something to keep.
    step(1, true);

    // The changes pile up on the same scene, so their order matters: "shown again" undoes
    // "hidden", and "removed" comes last because earlier cases still use that sprite.
    const struct Case {
        const char* name;
        std::function<void()> change;  // null: nothing changes
    } cases[] = {
        {"nothing", nullptr},
        {"moved by a fraction", [&] { sprite->setPosition(60.75f, 80.25f); }},
        {"opacity", [&] { sprite->setOpacity(128); }},
        {"colour", [&] { sprite->setColor({255, 0, 255}); }},
        {"hidden", [&] { other->setVisible(false); }},
        {"shown again", [&] { other->setVisible(true); }},
        {"drawn order", [&] { scene->reorderChild(sprite, 5); }},
        {"blend", [&] { other->setBlendFunc(BlendFunc{kBlendOne, kBlendOne}); }},
        {"texels", [&] {
             // The buffer has to match the 30 x 20 texture at four bytes a texel. Blue also
             // survives the tint set by the "colour" case, whose blue is 255.
             std::vector<uint8_t> blue(30 * 20 * 4);
             for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
             EXPECT_TRUE(sprite->getTexture()->updatePixels(30, 20, blue.data()));
         }},
        {"label text", [&] { label->setString("345"); }},
        {"drawn into a render texture", [&] {
             // Only the pixels inside the canvas change here; its position and other settings in
             // the scene stay as they were. The renderer therefore has to notice new texture
             // content as well as changed nodes.
             canvas->begin();
             Sprite* dab = solidSprite(8, 8, kGreen);
             dab->setPosition(20, 20);
             RenderTexture::visitNode(dab);
             canvas->end();
         }},
        {"stencil moved", [&] { clip->getStencil()->setPosition(3, 0); }},
        {"removed", [&] { scene->removeChild(other); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are read before the change is applied, so they describe the frame that would
        // be kept.
        const uint64_t stampBefore = frame->getFrame().stamp();
        const unsigned long reusedBefore = frame->getReusedFrames();
        if (c.change) c.change();
        step(1, true);
        if (!c.change) {
            EXPECT_EQ(frame->getReusedFrames(), reusedBefore + 1);
            // The stamp is checked besides the counter because a kept frame must be left
            // untouched, not drawn again with equal pixels.
            EXPECT_EQ(frame->getFrame().stamp(), stampBefore);
            continue;
        }
        EXPECT_EQ(frame->getReusedFrames(), reusedBefore);
        // A new renderer has no earlier frame to keep, so it has to draw the whole scene.
        // Comparing full frames also catches a redraw that leaves old pixels behind somewhere.
        FrameRenderer fresh;
        fresh.renderFrame(*scene);
        EXPECT_EQ(frame->getFrame().toRgba(), fresh.getFrame().toRgba());
        // And the frame after an unchanged one is kept.
        step(1, true);
        // The redraw did not raise the counter, so one kept frame makes it exactly one higher.
        // Drawing the scene through the second renderer in between must not count as a change.
        EXPECT_EQ(frame->getReusedFrames(), reusedBefore + 1);
    }
}

}  // namespace
